#include "serverload/Wire.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace vellora::load {

Socket::Socket(int port, std::chrono::milliseconds patience) : handle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(patience).count();
    const timeval timeout{.tv_sec = microseconds / 1'000'000, .tv_usec = microseconds % 1'000'000};
    setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(handle);
        handle = -1;
    }
}

Socket::~Socket() {
    if (handle >= 0) {
        close(handle);
    }
}

bool Socket::Send(std::string_view bytes) {
    while (handle >= 0 && !bytes.empty()) {
        const ssize_t sent = send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return handle >= 0;
}

Answer Socket::Receive() {
    std::string text;
    char chunk[16 * 1024];
    ssize_t size = 0;
    while (handle >= 0 && (size = recv(handle, chunk, sizeof chunk, 0)) > 0) {
        text.append(chunk, static_cast<std::size_t>(size));
    }
    const std::size_t bodyStart = text.find("\r\n\r\n");
    if (size < 0 || !text.starts_with("HTTP/1.1 ") || bodyStart == std::string::npos) {
        return {};
    }
    return {std::atoi(text.c_str() + 9), text.substr(bodyStart + 4)};
}

bool Socket::HasEnded() const {
    pollfd ready{.fd = handle, .events = POLLIN};
    return handle < 0 || poll(&ready, 1, 0) != 0;
}

Answer Exchange(int port, const std::string& request, std::chrono::milliseconds patience) {
    Socket socket(port, patience);
    return socket.Send(request) ? socket.Receive() : Answer{};
}

std::string Get(const std::string& path) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
}

std::string Post(const std::string& path, const std::string& body, const std::map<std::string, std::string>& headers) {
    std::string request = fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                      "Content-Length: {}\r\n",
                                      path, body.size());
    for (const auto& [name, value] : headers) {
        request += fmt::format("{}: {}\r\n", name, value);
    }
    return request + "\r\n" + body;
}

std::string TextField(const std::string& body, const std::string& name) {
    const std::string opening = fmt::format("\"{}\":\"", name);
    const std::size_t start = body.find(opening);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t from = start + opening.size();
    return body.substr(from, body.find('"', from) - from);
}

} // namespace vellora::load
