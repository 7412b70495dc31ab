#pragma once

#include "server/http/Admission.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace vellora::server::detail {

/// The socket under a TLS stream. While the handshake is under way, the bytes of each read wait for one of the
/// listener's handshake turns before the stream works on them, and the turn is kept until the stream next reads or
/// writes: it covers the crypto that the bytes call for, and never a wait for the client. Used on its connection's
/// strand alone.
class HandshakeSocket {
public:
    using Socket = boost::asio::ip::tcp::socket;
    using executor_type = Socket::executor_type;
    using next_layer_type = Socket;
    using lowest_layer_type = Socket::lowest_layer_type;

    explicit HandshakeSocket(Socket socket) : socket(std::move(socket)), wake(this->socket.get_executor()) {}

    executor_type get_executor() { return socket.get_executor(); }
    next_layer_type& next_layer() { return socket; }
    lowest_layer_type& lowest_layer() { return socket.lowest_layer(); }
    const lowest_layer_type& lowest_layer() const { return socket.lowest_layer(); }

    /// From now until `Shaken`, reads take turns of `admission` for the connection `id`. `onTurn` must come back to
    /// `HasTurn` on the strand, when a turn that was not free at once is given.
    void Shaking(Admission& admission, Admission::Id id, Admission::Ender onTurn) {
        turns = &admission;
        connection = id;
        this->onTurn = std::move(onTurn);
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
        GiveTurnBack();
        if (!turns || boost::asio::buffer_size(buffers) == 0) {
            socket.async_read_some(buffers, std::forward<Handler>(handler));
            return;
        }
        socket.async_read_some(buffers, [this, handler = std::forward<Handler>(handler)](
                                            boost::system::error_code error, std::size_t size) mutable {
            if (error || !turns || TakeTurn()) {
                handler(error, size);
                return;
            }
            wake.expires_at(boost::asio::steady_timer::time_point::max());
            wake.async_wait([this, handler = std::move(handler), size](boost::system::error_code) mutable {
                // Without a turn, the connection has closed: its bytes are not worth the work.
                handler(hasTurn ? boost::system::error_code() : boost::asio::error::operation_aborted, size);
            });
        });
    }

    template <typename Buffers, typename Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        GiveTurnBack();
        socket.async_write_some(buffers, std::forward<Handler>(handler));
    }

private:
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
    boost::asio::steady_timer wake;
    Admission* turns = nullptr;
    Admission::Id connection = 0;
    Admission::Ender onTurn;
    bool hasTurn = false;
};

} // namespace vellora::server::detail
