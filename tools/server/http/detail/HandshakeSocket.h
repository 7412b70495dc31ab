#pragma once

#include "server/http/Admission.h"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

namespace vellora::server::detail {

/// The socket under a TLS stream. While the handshake is under way, the bytes of each read wait for one of the
/// listener's handshake turns, and the stream then works on them (the handshake's crypto) on one of the listener's
/// handshake threads, whose priority is below the I/O threads': so on a machine with no processor to spare, the
/// handshakes wait rather than the connections already open. The turn is kept until the stream next reads or writes:
/// it covers that crypto, and never a wait for the client.
///
/// The socket, the turns and the wake are touched on the connection's strand alone, since its session may close it
/// at any moment: a read or write that the stream starts from a handshake thread goes to the strand first. The SSL
/// object is touched only by the stream's operation under way, wherever that runs.
class HandshakeSocket {
public:
    using Socket = boost::asio::ip::tcp::socket;
    using executor_type = Socket::executor_type;
    using next_layer_type = Socket;
    using lowest_layer_type = Socket::lowest_layer_type;

    explicit HandshakeSocket(Socket socket)
        : socket(std::move(socket)), strand(this->socket.get_executor()), wake(strand) {}

    /// The connection's strand. Any thread may ask.
    executor_type get_executor() const { return strand; }
    next_layer_type& next_layer() { return socket; }
    lowest_layer_type& lowest_layer() { return socket.lowest_layer(); }
    const lowest_layer_type& lowest_layer() const { return socket.lowest_layer(); }

    /// From now until `Shaken`, reads take turns of `admission` for the connection `id`, and the stream works on what
    /// they bring on `crypto`. `onTurn` must come back to `HasTurn` on the strand, when a turn that was not free at
    /// once is given.
    void Shaking(Admission& admission, Admission::Id id, Admission::Ender onTurn, boost::asio::any_io_executor crypto) {
        turns = &admission;
        connection = id;
        this->onTurn = std::move(onTurn);
        this->crypto = std::move(crypto);
    }

    void HasTurn() {
        hasTurn = true;
        wake.cancel();
    }

    /// The handshake is over, or the connection is: gives back a turn, and ends a read that waits for one.
    void Shaken() {
        GiveTurnBack();
        turns = nullptr;
        onTurn = nullptr;
        wake.cancel();
    }

    template <typename Buffers, typename Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        boost::asio::dispatch(strand, [this, buffers, handler = std::forward<Handler>(handler)]() mutable {
            Read(buffers, std::move(handler));
        });
    }

    template <typename Buffers, typename Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        boost::asio::dispatch(strand, [this, buffers, handler = std::forward<Handler>(handler)]() mutable {
            GiveTurnBack();
            socket.async_write_some(buffers, std::move(handler));
        });
    }

private:
    template <typename Buffers, typename Handler>
    void Read(const Buffers& buffers, Handler&& handler) {
        GiveTurnBack();
        if (!turns || boost::asio::buffer_size(buffers) == 0) {
            socket.async_read_some(buffers, std::forward<Handler>(handler));
            return;
        }
        socket.async_read_some(buffers, [this, handler = std::forward<Handler>(handler)](
                                            boost::system::error_code error, std::size_t size) mutable {
            if (error || !turns) {
                handler(error, size);
            } else if (TakeTurn()) {
                Step(std::move(handler), size);
            } else {
                wake.expires_at(boost::asio::steady_timer::time_point::max());
                wake.async_wait([this, handler = std::move(handler), size](boost::system::error_code) mutable {
                    if (hasTurn) {
                        Step(std::move(handler), size);
                    } else {
                        // Without a turn, the connection has closed: its bytes are not worth the work.
                        handler(boost::asio::error::operation_aborted, size);
                    }
                });
            }
        });
    }

    /// Hands the read's completion, and with it the stream's work on its bytes, to a handshake thread. A plain
    /// function, so that it runs there rather than on an executor of the stream's operation.
    template <typename Handler>
    void Step(Handler&& handler, std::size_t size) {
        boost::asio::post(crypto, [handler = std::forward<Handler>(handler), size]() mutable {
            handler(boost::system::error_code(), size);
        });
    }

    bool TakeTurn() {
        hasTurn = turns->TakeTurn(connection, onTurn);
        return hasTurn;
    }

    void GiveTurnBack() {
        if (hasTurn && turns) {
            turns->GiveTurnBack(connection);
        }
        hasTurn = false;
    }

    Socket socket;
    const executor_type strand;
    boost::asio::steady_timer wake;
    Admission* turns = nullptr;
    Admission::Id connection = 0;
    Admission::Ender onTurn;
    boost::asio::any_io_executor crypto;
    bool hasTurn = false;
};

} // namespace vellora::server::detail
