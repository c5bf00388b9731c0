/*
 * Tests three helpers of the network code: a queue that drops its oldest entries, push ids that
 * sort by creation, and web requests answered over loopback. For the requests, OneShotServer
 * replies from its own thread while the test thread runs world frames in Settle, where the
 * callbacks are delivered. The callbacks write to locals of the test, so a test settles before it
 * checks them and before those locals go away.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "game/core/network/fixed_sized_queue.h"
#include "game/core/network/push_id_generator.h"
#include "game/core/network/web_request.h"
#include "support/loopback_listener.h"

namespace {

using Morvet::Network::WebRequest;

TEST(FixedSizedQueueTest, KeepsTheNewestEntries) {
    FixedSizedQueue<int> queue;
    queue.Enqueue(1);
    EXPECT_TRUE(queue.GetReadOnlyCollection().empty());  // limit 0 drops everything
    queue.SetLimit(3);
    // Five entries into a limit of three push out 1 and 2.
    for (int i = 1; i <= 5; ++i) queue.Enqueue(i);
    EXPECT_EQ(queue.GetReadOnlyCollection(), (std::vector<int>{3, 4, 5}));
    queue.Clear();
    EXPECT_TRUE(queue.GetReadOnlyCollection().empty());
}

TEST(PushIdTest, SameMillisecondCountsUpAndTheTimeReadsBack) {
    engine::clock::Set(engine::DateTime::FromUnixMilliseconds(1767000000123), true);
    const std::string first = PushIDGenerator::GeneratePushID();
    const std::string second = PushIDGenerator::GeneratePushID();
    // Reset before the assertions, since a failed ASSERT leaves the test at once and would leave
    // the clock set for later tests.
    engine::clock::Reset();
    ASSERT_EQ(first.size(), 20u);
    ASSERT_EQ(second.size(), 20u);
    EXPECT_LT(first, second);
    EXPECT_EQ(first.substr(0, 8), second.substr(0, 8));
    EXPECT_EQ(PushIDGenerator::ConvertPushID(first), 1767000000123);
    // The last random digit is one higher (the first one drawn is at most 62).
    const std::string chars = PushIDGenerator::PUSH_CHARS;
    EXPECT_EQ(first.substr(0, 19), second.substr(0, 19));
    // The position in PUSH_CHARS is the digit's value, so a last digit of 10 must be followed by
    // 11, with no carry into the 19 characters before it.
    EXPECT_EQ(chars.find(second[19]), chars.find(first[19]) + 1);
}

// Answers one connection with a fixed reply, on loopback.
class OneShotServer {
public:
    // The thread starts in the body, not in the initializer list: it writes m_Received, which is
    // declared after m_Thread and must be constructed first. The reply is captured by value
    // because the argument may be gone when the thread sends it.
    explicit OneShotServer(const std::string& reply) : m_Listener(1) {
        m_Thread = std::thread([this, reply] {
            const int client = m_Listener.Accept();
            if (client < 0) return;
            char buffer[4096];
            // A failed recv returns -1, which would become a huge length as size_t; it is raised
            // to 0 and leaves the text empty.
            m_Received.assign(buffer, size_t(std::max<ssize_t>(0, ::recv(client, buffer, sizeof buffer, 0))));
            ::send(client, reply.data(), reply.size(), 0);
            ::close(client);
        });
    }
    // The close comes before the join, because a thread still waiting in Accept has to leave it
    // for the join to return.
    ~OneShotServer() {
        m_Listener.Close();
        m_Thread.join();
    }
    std::string Url() const { return m_Listener.Url("/records"); }
    // Filled before the reply is sent, so read it after Settle has delivered the answer.
    const std::string& Received() const { return m_Received; }

private:
    LoopbackListener m_Listener;
    std::thread m_Thread;
    std::string m_Received;
};

class WebRequestTest : public testing::Test {
protected:
    void TearDown() override { WebRequest::Reset(); }
    // Frames until every answer has been delivered.
    void Settle() {
        // The limit of 500 rounds, at least 2.5 seconds of sleep, turns a lost answer into a
        // failed check instead of a hang. The sleep gives the other threads real time, which the
        // frame's 0.016 does not.
        for (int i = 0; i < 500 && WebRequest::Pending() > 0; ++i) {
            m_World.Frame(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    engine::World m_World;
};

TEST_F(WebRequestTest, AnAnswerRunsOnlyOnSuccess) {
    OneShotServer server("HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    int success = 0, error = 0;
    std::string body;
    WebRequest::Post(
        server.Url(), R"({"a":1})",
        [&](const engine::http::Response& response) {
            ++success;
            body = response.body;
        },
        [&](const engine::http::Response&) { ++error; });
    Settle();
    EXPECT_EQ(success, 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(body, "{}");
    EXPECT_NE(server.Received().find("Content-Type: application/json"), std::string::npos);
}

TEST_F(WebRequestTest, AnErrorRunsOnlyOnError) {
    // The exchange itself succeeds here; the status 500 alone sends the response to the error
    // callback.
    OneShotServer server("HTTP/1.0 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n");
    int success = 0, error = 0;
    WebRequest::Get(
        server.Url(), [&](const engine::http::Response&) { ++success; },
        [&](const engine::http::Response& response) {
            ++error;
            EXPECT_TRUE(WebRequest::HadErrors(response));
        });
    Settle();
    EXPECT_EQ(success, 0);
    EXPECT_EQ(error, 1);
}

}  // namespace
