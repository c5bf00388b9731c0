// Web requests. They run on a worker thread so that a slow server never
// stalls a frame; their results wait until the main thread calls Poll, which
// runs the callbacks there. Certificates are always checked, and only http
// and https addresses are accepted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::http {

struct Request {
    std::string method = "GET";  // GET, POST, PUT or DELETE
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 30;  // the whole exchange
    double connectTimeoutSeconds = 10;
};

struct Response {
    std::string url;
    long status = 0;  // 0 when no answer came
    std::string body;
    // Empty when the server answered with a status below 400; otherwise what
    // went wrong ("HTTP 404", "Timeout was reached", ...).
    std::string error;
    bool Failed() const { return !error.empty(); }
};

using Callback = std::function<void(const Response&)>;

class Client {
public:
    Client();
    ~Client();  // stops the worker; callbacks of unfinished requests never run
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Starts a request; the callback runs in a later Poll, exactly once.
    void Send(Request request, Callback done);

    // Runs the callbacks of finished requests, on the calling thread.
    void Poll();

    // Sent and not yet delivered by Poll.
    size_t Pending() const;

    // Largest response body kept; a longer one fails the request.
    static constexpr size_t kMaxBodyBytes = 16u << 20;

private:
    struct Worker;
    std::unique_ptr<Worker> m_Worker;
};

}  // namespace engine::http
