/*
 * Sends HTTP requests through one shared client, made on first use and kept with its world in a
 * single static state. Get, Put and Post all go through Send, which builds the request and gives
 * the client a closure that picks the callback once an answer comes. A frame-start system in the
 * current world polls the client, and Reset drops client and system together.
 */
#include "game/core/network/web_request.h"

#include <cctype>
#include <memory>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Morvet::Network {
namespace {

struct State {
    std::unique_ptr<engine::http::Client> client;
    engine::World* world = nullptr;
    int system = 0;
};

State& S() {
    static State state;
    return state;
}

engine::http::Client& Client() {
    State& s = S();
    if (!s.client) s.client = std::make_unique<engine::http::Client>();
    // A world other than the remembered one needs its own poll system. With no current world none
    // is added, and a later request tries again.
    if (engine::World::HasCurrent() && s.world != &engine::World::Current()) {
        s.world = &engine::World::Current();
        s.system = s.world->AddSystem(engine::Phase::FrameStart, [] {
            // The client is looked up at each poll, not captured, so a poll after Reset finds null
            // and does nothing.
            if (S().client) S().client->Poll();
        });
    }
    return *s.client;
}

// "Level 7" passes, while "a-b" and an empty value fail; Send then leaves the header out but still
// sends the request.
bool SafeHeaderValue(const std::string& value) {
    if (value.empty()) return false;
    for (unsigned char c : value)
        if (!std::isalnum(c) && c != ' ') return false;
    return true;
}

void Send(std::string method, const std::string& url, std::string body, WebRequest::Callback onSuccess,
          WebRequest::Callback onError) {
    engine::http::Request request;
    request.method = std::move(method);
    request.url = url;
    request.body = std::move(body);
    if (request.method != "GET") request.headers.emplace_back("Content-Type", "application/json");
    const auto& [name, value] = WebRequest::requestHeader;
    if (!name.empty() && SafeHeaderValue(value)) request.headers.emplace_back(name, value);
    Client().Send(std::move(request), [onSuccess = std::move(onSuccess),
                                       onError = std::move(onError)](const engine::http::Response& response) {
        // Either callback may be empty, and calling an empty std::function would throw.
        if (!response.Failed()) {
            if (onSuccess) onSuccess(response);
            return;
        }
        engine::log::Error("Web request failed: {} {}\nError: {}", response.url, response.status, response.error);
        if (onError) onError(response);
    });
}

}  // namespace

void WebRequest::Get(const std::string& url, Callback onSuccess, Callback onError) {
    Send("GET", url, {}, std::move(onSuccess), std::move(onError));
}

void WebRequest::Put(const std::string& url, const std::string& content, Callback onSuccess, Callback onError) {
    Send("PUT", url, content, std::move(onSuccess), std::move(onError));
}

void WebRequest::Post(const std::string& url, const std::string& content, Callback onSuccess, Callback onError) {
    Send("POST", url, content, std::move(onSuccess), std::move(onError));
}

size_t WebRequest::Pending() { return S().client ? S().client->Pending() : 0; }

void WebRequest::Reset() {
    State& s = S();
    // The remembered pointer is only compared until it proves to be the current world, since that
    // world may be gone.
    if (s.system && s.world && engine::World::HasCurrent() && &engine::World::Current() == s.world)
        s.world->RemoveSystem(s.system);
    s = State();
}

}  // namespace Morvet::Network
