/*
 * Serves prepared HTTP answers from a background thread, so that tests can exercise real network
 * code without leaving the machine. The constructor opens the socket before it starts the thread,
 * which takes one connection per answer and records each request. RunUntil keeps the game's frames
 * going while such real-time work completes.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/Frames.h"

/// A web server on the loopback address that gives its prepared answers in order, one to each connection.
class LoopbackServer {
public:
    /// Keeps the connection open and says nothing.
    static constexpr const char* kSilence = "";

    /// With a larger `announced` length, the connection breaks off in the middle of the body.
    static std::string Answer(int status, const std::string& body, size_t announced = 0) {
        return "HTTP/1.1 " + std::to_string(status) +
               " Status\r\nConnection: close\r\nContent-Length: " + std::to_string(std::max(announced, body.size())) +
               "\r\n\r\n" + body;
    }

    explicit LoopbackServer(std::vector<std::string> answers) {
        // Keeps HTTP clients that honour this variable from sending loopback requests to a proxy.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port stays zero, so the system picks a free one; getsockname then reports which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, size) != 0 || listen(socket_, 4) != 0 || getsockname(socket_, generic, &size) != 0) {
            throw std::runtime_error("Cannot listen on the loopback address");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, answers = std::move(answers)] {
            for (const std::string& answer : answers) Serve(answer);
        });
    }

    ~LoopbackServer() {
        // Wakes a thread still waiting in accept when fewer connections came than answers. Only
        // after the join may the socket be closed and the silent connections be read without a
        // lock.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
        for (const int connection : silent_) close(connection);
    }

    std::string Url(const std::string& path = "file") const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
    }

    std::vector<std::string> Requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    // Complete once the blank line has come and, if a length is given, that many bytes after it.
    // With a length of 5, the request must reach 4 + 5 bytes past the start of the blank line.
    static bool IsWhole(const std::string& request) {
        const size_t body = request.find("\r\n\r\n");
        const size_t length = request.find("Content-Length: ");
        if (body == std::string::npos) return false;
        return length == std::string::npos || request.size() >= body + 4 + std::stoul(request.substr(length + 16));
    }

    void Serve(const std::string& answer) {
        const int connection = accept(socket_, nullptr, nullptr);
        if (connection < 0) return;
        std::string request;
        // Reading single bytes stops exactly at the request's end, where a further read would
        // block; a closed connection ends it too.
        for (char byte = 0; !IsWhole(request) && read(connection, &byte, 1) == 1;) request += byte;
        {
            // Recorded before the answer goes out, so a client that has its answer can already
            // find its request.
            const std::scoped_lock lock(mutex_);
            requests_.push_back(request);
        }
        if (answer.empty()) return silent_.push_back(connection);
        // Without this flag, a client that has hung up could end the whole process with SIGPIPE.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<int> silent_;
    std::thread thread_;
};

/// Runs frames until something that takes the machine's own time has happened; false when it never does.
inline bool RunUntil(const std::function<bool()>& happened) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!happened() && std::chrono::steady_clock::now() < deadline) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so that something happening just at the deadline still counts; the condition
    // must bear being called repeatedly.
    return happened();
}
