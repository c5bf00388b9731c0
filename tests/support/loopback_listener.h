// A listening TCP socket on 127.0.0.1, at a port the system picks: the small
// servers that the tests of the game's HTTP clients talk to accept on it.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

class LoopbackListener {
public:
    explicit LoopbackListener(int backlog) {
        m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ADD_FAILURE() << "the loopback listener could not bind a port";
        socklen_t length = sizeof address;
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        ::listen(m_Socket, backlog);
    }
    ~LoopbackListener() { Close(); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // The next connection; negative once the listener is closed.
    int Accept() const { return ::accept(m_Socket, nullptr, nullptr); }
    // Stops listening and wakes a thread that waits in Accept.
    void Close() {
        if (m_Closed) return;
        m_Closed = true;
        ::shutdown(m_Socket, SHUT_RDWR);
        ::close(m_Socket);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

private:
    int m_Socket = -1;
    int m_Port = 0;
    bool m_Closed = false;
};
