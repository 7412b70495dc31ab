#pragma once

#include "server/http/Message.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace vellora::server {

struct ListenerOptions {
    std::string Address = "127.0.0.1";
    /// 0 lets the system choose.
    int Port = 0;
    /// PEM files. With them the listener speaks TLS.
    std::filesystem::path Certificate;
    std::filesystem::path PrivateKey;
};

/// Serves HTTP on threads of its own for as long as it lives. It turns away oversized requests by itself.
class Listener {
public:
    /// Runs on many threads at once.
    using Handler = std::function<void(const Request&, httplib::Response&)>;

    static constexpr std::size_t MaxTargetLength = 2048;
    static constexpr std::size_t MaxBodySize = 1 << 20;

    /// Throws `std::runtime_error` when the port is taken or the certificate cannot be used.
    Listener(const ListenerOptions& options, Handler handler);
    ~Listener();

    /// Such as "http://127.0.0.1:8471".
    const std::string& Url() const { return url; }

    static void Write(const Response& response, httplib::Response& wire);

private:
    void AddRoutes();
    int Bind(const ListenerOptions& options);

    Handler handler;
    std::string scheme;
    std::string url;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

} // namespace vellora::server
