#pragma once

#include "server/http/Admission.h"
#include "server/http/detail/BodyBlocks.h"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <atomic>
#include <cstdint>

namespace vellora::server::detail {

/// Closed when the listener goes, after which a late reply does nothing.
struct Gate {
    std::mutex Mutex;
    bool IsOpen = true;
};

/// What every connection of a listener shares.
struct Shared {
    const ListenerOptions& Options;
    const Listener::Handler Handler;
    server::Admission& Admission;
    /// It outlives the connections.
    BodyBlocks& Blocks;
    /// None for plain HTTP.
    boost::asio::ssl::context* Tls;
    /// Where handshakes are worked on: threads below the I/O threads' priority.
    boost::asio::any_io_executor Handshakes;
    std::shared_ptr<detail::Gate> Gate;
    /// The reads of requests that the connections have made.
    std::atomic<std::uint64_t> Reads = 0;
};

/// Serves the connection until it ends. It must have a strand of its own as its executor.
void Serve(boost::asio::ip::tcp::socket socket, Shared& shared);

} // namespace vellora::server::detail
