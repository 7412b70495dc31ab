#pragma once

#include <chrono>
#include <map>
#include <string>

namespace vellora::load {

/// What came back; a status of 0 when the connection failed, broke or took longer than it was given.
struct Answer {
    int Status = 0;
    std::string Body;
};

/// A connection of its own to 127.0.0.1, closed when it goes. Every wait on it is bounded.
class Socket {
public:
    Socket(int port, std::chrono::milliseconds patience);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool IsOpen() const { return handle >= 0; }
    /// False once the server has stopped taking bytes.
    bool Send(std::string_view bytes);
    /// Reads until the server closes the connection.
    Answer Receive();
    /// True when the server has closed its end or answered, without waiting.
    bool HasEnded() const;

private:
    int handle = -1;
};

/// One request, and its answer.
Answer Exchange(int port, const std::string& request, std::chrono::milliseconds patience);

/// The text of a request.
std::string Get(const std::string& path);
std::string Post(const std::string& path, const std::string& body, const std::map<std::string, std::string>& headers);

/// The text of a JSON field of the body, such as the ticket of a login; empty without it.
std::string TextField(const std::string& body, const std::string& name);

} // namespace vellora::load
