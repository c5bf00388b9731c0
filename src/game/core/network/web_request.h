// GET, PUT and POST with JSON bodies on the engine's HTTP client. Callbacks
// run on the main thread, in the frame after the answer came: the first
// request puts a poll of the client into the current world's frame. A failed
// request (no answer, or a status of 400 or more) logs an error and runs
// onError; any other runs onSuccess. Certificates are always checked.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/platform/http.h"

namespace Morvet::Network {

class WebRequest {
public:
    using Callback = std::function<void(const engine::http::Response&)>;

    static void Get(const std::string& url, Callback onSuccess, Callback onError);
    static void Put(const std::string& url, const std::string& content, Callback onSuccess, Callback onError);
    static void Post(const std::string& url, const std::string& content, Callback onSuccess, Callback onError);
    static bool HadErrors(const engine::http::Response& response) { return response.Failed(); }

    // Sent with every request when its value holds only letters, digits and
    // spaces; nothing sets it by default.
    static inline std::pair<std::string, std::string> requestHeader;

    // Requests sent and not yet answered.
    static size_t Pending();
    // Forgets the client; unanswered callbacks never run.
    static void Reset();
};

}  // namespace Morvet::Network
