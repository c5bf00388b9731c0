/*
 * Runs http::Client against a small server on the loopback address and checks what its callbacks
 * receive. Send starts a request, and its answer waits until Poll hands it to the callback on the
 * polling thread, so the tests loop through PollUntilDone before looking at results. The server
 * runs on its own thread and answers one connection at a time. Failures of every kind tried here,
 * from a 404 to a refused URL, come back through the same callback as a Response whose Failed is
 * true.
 */
#include "engine/platform/http.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/temp_folder.h"
#include "support/loopback_listener.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A one-thread HTTP/1.0-style server on 127.0.0.1 that answers by path:
// /hello, /missing (404), /slow (answers after 1 s), /echo (method, the
// X-Test header and the body).
class TinyServer {
public:
    TinyServer() : m_Listener(8) {
        // Started in the body rather than the initialiser list, because m_Stopping and m_Requests
        // are declared after m_Thread and Serve uses both.
        m_Thread = std::thread([this] { Serve(); });
    }
    ~TinyServer() {
        // The flag is set first, then the listener is closed so that a waiting Accept can give up,
        // and only then is the thread joined. If an answer is being prepared the join waits for
        // it, up to a second for /slow.
        m_Stopping = true;
        m_Listener.Close();
        m_Thread.join();
    }

    std::string Url(const std::string& path) const { return m_Listener.Url(path); }
    int Requests() const { return m_Requests; }

private:
    void Serve() {
        while (!m_Stopping) {
            int client = m_Listener.Accept();
            if (client < 0) return;
            // Counted on accepting, before a byte is read, so a count of zero means that nobody
            // even connected.
            ++m_Requests;
            Answer(client, ReadRequest(client));
            ::close(client);
        }
    }

    // Reads until the blank line after the headers and the whole body have arrived, since recv may
    // return any part of a request. If the client hangs up or recv fails, what has come so far is
    // returned.
    static std::string ReadRequest(int client) {
        std::string data;
        char buffer[4096];
        for (;;) {
            size_t end = data.find("\r\n\r\n");
            if (end != std::string::npos) {
                size_t lengthAt = data.find("Content-Length: ");
                // "Content-Length: " is 16 characters long, so the number starts there. With a
                // length of 7, the request is complete at end + 4 + 7 bytes, the 4 being the blank
                // line's own characters. Without the header the body counts as empty.
                size_t body = lengthAt == std::string::npos ? 0 : std::stoul(data.substr(lengthAt + 16));
                if (data.size() >= end + 4 + body) return data;
            }
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return data;
            data.append(buffer, static_cast<size_t>(got));
        }
    }

    static std::string HeaderValue(const std::string& request, const std::string& name) {
        size_t at = request.find(name + ": ");
        if (at == std::string::npos) return "";
        // Skips the name, the colon and the space: "X-Test: abc 123" gives "abc 123".
        size_t start = at + name.size() + 2;
        return request.substr(start, request.find("\r\n", start) - start);
    }

    static void Answer(int client, const std::string& request) {
        // The request line reads like "POST /echo HTTP/1.1": the method ends at the first space
        // and the path at the second.
        std::string method = request.substr(0, request.find(' '));
        size_t pathStart = request.find(' ') + 1;
        std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        int status = 200;
        std::string body;
        if (path == "/hello") {
            body = "hello";
        } else if (path == "/echo") {
            body = method + "|" + HeaderValue(request, "X-Test") + "|" + HeaderValue(request, "Content-Type") + "|" +
                   request.substr(request.find("\r\n\r\n") + 4);
        } else if (path == "/slow") {
            std::this_thread::sleep_for(1s);
            body = "late";
        } else {
            status = 404;
            body = "no such page";
        }
        // Each connection carries one reply, and Content-Length tells the client where it ends.
        // MSG_NOSIGNAL matters when the client has already given up, as after a timeout: without
        // it the send could raise SIGPIPE and end the test program.
        std::string reply = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") +
                            "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                            body;
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    LoopbackListener m_Listener;
    std::thread m_Thread;
    // Atomic because the test's thread and the server's thread both use them.
    std::atomic<bool> m_Stopping{false};
    std::atomic<int> m_Requests{0};
};

// Polls until every request has been delivered, or a deadline passes.
bool PollUntilDone(http::Client& client, std::chrono::milliseconds limit = 5000ms) {
    // The deadline turns a request that never finishes into a failed test instead of a hang.
    // Callbacks run inside Poll, so they may touch the caller's variables without a lock.
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (client.Pending() > 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(Http, GetAndPostAnswerOnThePollingThread) {
    TinyServer server;
    http::Client client;
    std::vector<http::Response> responses;
    std::thread::id caller = std::this_thread::get_id();
    bool onCaller = true;
    auto keep = [&](const http::Response& response) {
        onCaller = onCaller && std::this_thread::get_id() == caller;
        responses.push_back(response);
    };
    client.Send({.url = server.Url("/hello")}, keep);
    http::Request post{.method = "POST", .url = server.Url("/echo")};
    post.headers = {{"X-Test", "abc 123"}, {"Content-Type", "application/json"}};
    post.body = "{\"a\":1}";
    client.Send(post, keep);
    client.Send({.method = "PUT", .url = server.Url("/echo"), .body = "put body"}, keep);

    // Long enough for the quick answers to arrive, so an empty list shows that they are held back
    // and not merely late.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(responses.empty()) << "nothing is delivered before Poll";
    ASSERT_TRUE(PollUntilDone(client));
    ASSERT_EQ(responses.size(), 3u);
    EXPECT_TRUE(onCaller);
    // Three requests may finish in any order, so each response is recognised by its body.
    for (const http::Response& response : responses) {
        EXPECT_FALSE(response.Failed()) << response.error;
        EXPECT_EQ(response.status, 200);
        if (response.body == "hello") continue;
        if (response.body.rfind("POST", 0) == 0) {
            EXPECT_EQ(response.body, "POST|abc 123|application/json|{\"a\":1}");
        } else {
            // No X-Test header was sent, so its field is empty. The Content-Type between the two
            // checked ends is left open. The 9 is the length of "|put body".
            EXPECT_EQ(response.body.substr(0, 5), "PUT||");
            EXPECT_EQ(response.body.substr(response.body.size() - 9), "|put body");
        }
    }
}

TEST(Http, FailuresAreReportedOnce) {
    TinyServer server;
    http::Client client;
    std::vector<http::Response> responses;
    auto keep = [&](const http::Response& response) { responses.push_back(response); };
    client.Send({.url = server.Url("/missing")}, keep);
    // The server takes 1 s to answer and the limit is 0.3 s, so this one must time out.
    client.Send({.url = server.Url("/slow"), .timeoutSeconds = 0.3}, keep);
    ASSERT_TRUE(PollUntilDone(client));
    ASSERT_EQ(responses.size(), 2u);
    for (const http::Response& response : responses) {
        EXPECT_TRUE(response.Failed());
        if (response.status == 404) {
            EXPECT_EQ(response.error, "HTTP 404");
            EXPECT_EQ(response.body, "no such page");
        } else {
            // Status 0 means no HTTP answer came at all, while a 404 keeps its status and its
            // body.
            EXPECT_EQ(response.status, 0);
            EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
        }
    }
    // One more Poll must not deliver anything a second time.
    client.Poll();
    EXPECT_EQ(responses.size(), 2u);
}

TEST(Http, UnsafeRequestsAreRefusedWithoutBeingSent) {
    TinyServer server;
    http::Client client;
    log::Capture capture;
    std::vector<http::Response> responses;
    auto keep = [&](const http::Response& response) { responses.push_back(response); };
    http::Request injected{.url = server.Url("/echo")};
    // The line break inside the value would end X-Test and start a second header, X-Admin, on the
    // wire.
    injected.headers = {{"X-Test", "a\r\nX-Admin: yes"}};
    client.Send(injected, keep);
    client.Send({.url = "file:///etc/passwd"}, keep);
    client.Send({.url = "ftp://127.0.0.1/"}, keep);
    client.Send({.method = "TRACE", .url = server.Url("/echo")}, keep);
    ASSERT_TRUE(PollUntilDone(client));
    // A refused request still gets its callback, so the caller is not left waiting. Each one also
    // logs one error.
    ASSERT_EQ(responses.size(), 4u);
    for (const http::Response& response : responses) EXPECT_TRUE(response.Failed());
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(capture.Count(log::Level::Error), 4u);
}

TEST(Http, NoServerAtTheAddress) {
    int port;
    {
        TinyServer gone;  // a port that was just free
        port = std::stoi(gone.Url("").substr(17));
    }
    http::Client client;
    http::Response response;
    client.Send({.url = "http://127.0.0.1:" + std::to_string(port) + "/", .connectTimeoutSeconds = 2},
                [&](const http::Response& r) { response = r; });
    ASSERT_TRUE(PollUntilDone(client));
    EXPECT_TRUE(response.Failed());
    EXPECT_EQ(response.status, 0);
}

TEST(Http, DestroyingTheClientWithRequestsInFlightIsSafe) {
    TinyServer server;
    bool called = false;
    {
        http::Client client;
        client.Send({.url = server.Url("/slow")}, [&](const http::Response&) { called = true; });
        // Gives the request time to get under way. The client then goes while the server still
        // sleeps, and its callback must not run afterwards.
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_FALSE(called);
}

// A server with a certificate nobody vouches for must be refused.
TEST(Http, CertificatesAreChecked) {
    testing::TempFolder temp;
    std::string key = temp.File("key.pem"), cert = temp.File("cert.pem");
    std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout '" + key +
                       "' -out '" + cert + "' >/dev/null 2>&1";
    // The certificate is signed with its own key, so no authority stands behind it. Without the
    // openssl tool the test is skipped.
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl could not make a certificate";
    int port;
    {
        TinyServer probe;
        port = std::stoi(probe.Url("").substr(17));
    }
    // The server runs in the background with its output discarded, so the process id printed by
    // echo is all the pipe carries.
    std::string serve = "openssl s_server -quiet -www -accept 127.0.0.1:" + std::to_string(port) + " -cert '" + cert +
                        "' -key '" + key + "' >/dev/null 2>&1 & echo $!";
    FILE* pipe = ::popen(serve.c_str(), "r");
    ASSERT_TRUE(pipe);
    int pid = 0;
    ASSERT_EQ(std::fscanf(pipe, "%d", &pid), 1);
    ::pclose(pipe);

    http::Client client;
    http::Response response;
    for (int attempt = 0; attempt < 50; ++attempt) {  // until s_server listens
        client.Send({.url = "https://127.0.0.1:" + std::to_string(port) + "/"},
                    [&](const http::Response& r) { response = r; });
        ASSERT_TRUE(PollUntilDone(client));
        // "onnect" matches both Connect and connect. Such an error means the server is not up yet,
        // so the request is tried again after 100 ms, and any other outcome ends the loop.
        if (response.error.find("onnect") == std::string::npos) break;
        std::this_thread::sleep_for(100ms);
    }
    ::kill(pid, SIGTERM);
    EXPECT_TRUE(response.Failed());
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

}  // namespace
}  // namespace engine
