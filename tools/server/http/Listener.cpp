#include "server/http/Listener.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <stdexcept>

namespace vellora::server {
namespace {

constexpr int WorkerCount = 8;
constexpr const char* AnyPath = "[^]*";

std::unique_ptr<httplib::Server> CreateServer(const ListenerOptions& options) {
    if (options.Certificate.empty()) {
        return std::make_unique<httplib::Server>();
    }
    auto server = std::make_unique<httplib::SSLServer>(options.Certificate.c_str(), options.PrivateKey.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error(fmt::format("Cannot use the certificate {} with the key {}",
                                             options.Certificate.string(), options.PrivateKey.string()));
    }
    return server;
}

/// The library's default also shares the port, and two servers would then split the requests between them.
void ReuseAddressOnly(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// Answers are always whole. The library would cut them to the ranges asked for without checking their bounds.
void IgnoreRanges(const httplib::Request& request) {
    const_cast<httplib::Request&>(request).ranges.clear();
}

bool IsHostAndPort(const std::string& text) {
    const auto isAllowed = [](unsigned char c) {
        return std::isalnum(c) != 0 || std::string_view(".-_:[]").find(static_cast<char>(c)) != std::string_view::npos;
    };
    return !text.empty() && text.size() <= 261 && std::all_of(text.begin(), text.end(), isAllowed);
}

/// The status with which a request is turned away before its body is read, or 0.
int Screen(const httplib::Request& request) {
    if (request.target.size() > Listener::MaxTargetLength) {
        return Status::UriTooLong;
    }
    if (request.method != "GET" && request.method != "POST" && request.method != "PUT") {
        return Status::MethodNotAllowed;
    }
    if (request.is_multipart_form_data() || request.has_header("Content-Encoding")) {
        return Status::UnsupportedMediaType;
    }
    return IsHostAndPort(request.get_header_value("Host")) ? 0 : Status::BadRequest;
}

Request ToRequest(const httplib::Request& wire, const std::string& scheme, std::string body) {
    Request request{.Method = wire.method,
                    .Path = wire.path,
                    .Origin = scheme + "://" + wire.get_header_value("Host"),
                    .Body = std::move(body)};
    for (const auto& [name, value] : wire.headers) {
        std::string lowerCase = name;
        std::transform(name.begin(), name.end(), lowerCase.begin(), [](unsigned char c) { return std::tolower(c); });
        request.Headers.emplace(lowerCase, value);
    }
    httplib::Params fields = wire.params;
    if (request.Header("content-type").starts_with("application/x-www-form-urlencoded")) {
        httplib::detail::parse_query_text(request.Body, fields);
    }
    request.Fields.insert(fields.begin(), fields.end());
    return request;
}

/// Gives the status of the failure, or 0. The library's own limit does not cover chunked bodies.
int ReadBody(const httplib::Request& wire, const httplib::ContentReader& read, std::string& body) {
    if (!wire.has_header("Content-Length") && !wire.has_header("Transfer-Encoding")) {
        return 0;
    }
    const bool isComplete = read([&body](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= Listener::MaxBodySize;
    });
    if (isComplete) {
        return 0;
    }
    return body.size() > Listener::MaxBodySize ? Status::PayloadTooLarge : Status::BadRequest;
}

} // namespace

Listener::Listener(const ListenerOptions& options, Handler handler)
    : handler(std::move(handler)), scheme(options.Certificate.empty() ? "http" : "https"),
      server(CreateServer(options)) {
    server->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    // An idle connection would hold a worker, and hold up the server's end.
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    server->set_socket_options(ReuseAddressOnly);
    AddRoutes();

    const bool isVersion6 = options.Address.find(':') != std::string::npos;
    url = fmt::format("{}://{}:{}", scheme, isVersion6 ? "[" + options.Address + "]" : options.Address, Bind(options));
    thread = std::thread([this] { server->listen_after_bind(); });
    // Stopping has no effect until the server runs.
    while (!server->is_running()) {
        std::this_thread::yield();
    }
}

Listener::~Listener() {
    server->stop();
    thread.join();
}

void Listener::Write(const Response& response, httplib::Response& wire) {
    wire.status = response.Status;
    wire.set_content(response.Body, response.ContentType);
    wire.set_header("Cache-Control", "no-store");
    wire.set_header("X-Content-Type-Options", "nosniff");
}

void Listener::AddRoutes() {
    server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        IgnoreRanges(request);
        const int refusal = Screen(request);
        if (refusal == 0) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        response.status = refusal;
        return httplib::Server::HandlerResponse::Handled;
    });
    // The library's own refusals never reach the routing.
    server->set_error_handler(
        httplib::Server::Handler([](const httplib::Request& request, httplib::Response&) { IgnoreRanges(request); }));
    server->Get(AnyPath, [this](const httplib::Request& request, httplib::Response& response) {
        handler(ToRequest(request, scheme, ""), response);
    });
    const auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
        std::string body;
        if (const int failure = ReadBody(request, read, body)) {
            response.status = failure;
        } else {
            handler(ToRequest(request, scheme, std::move(body)), response);
        }
    };
    server->Post(AnyPath, withBody);
    server->Put(AnyPath, withBody);
}

int Listener::Bind(const ListenerOptions& options) {
    const char* address = options.Address.c_str();
    const int port = options.Port == 0                             ? server->bind_to_any_port(address)
                     : server->bind_to_port(address, options.Port) ? options.Port
                                                                   : -1;
    if (port < 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", options.Address, options.Port));
    }
    return port;
}

} // namespace vellora::server
