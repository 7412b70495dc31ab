#include "server/http/detail/Session.h"

#include "base/Console.h"
#include "server/http/detail/HandshakeSocket.h"
#include "server/http/detail/Reading.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <charconv>

namespace vellora::server::detail {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using boost::system::error_code;

/// After the answer, what the client still sends is read and dropped for a while, since closing a socket with unread
/// bytes would reset the connection, and the client might lose the answer.
constexpr std::chrono::seconds LingerTime{2};
constexpr std::size_t MaxLingerBytes = 64 * 1024;
/// Room in the read buffer beyond the head, for the start of the body that comes with it.
constexpr std::size_t ReadSlack = 8 * 1024;
/// The most that one read of a body takes, which is all that the parser reads at once. A read takes only the room that
/// the buffer has, and a head leaves it a few hundred bytes, so a body is given this room while it comes.
constexpr std::size_t BodyReadSize = 64 * 1024;

/// The longest that a connection told to wait is left unread: enough to slow a flood to a request a second, and
/// short, since a client may have other things to ask than what it must wait for.
constexpr std::chrono::seconds LongestRest{1};

/// How long a client was told to wait by a 503 or a 429: the seconds of its `Retry-After`, if it has them.
std::chrono::seconds WaitAsked(const Response& response) {
    if (response.Status != Status::ServiceUnavailable && response.Status != Status::TooManyRequests) {
        return {};
    }
    for (const auto& [name, value] : response.Headers) {
        if (name != "Retry-After") {
            continue;
        }
        int seconds = 0;
        const char* end = value.data() + value.size();
        if (const auto read = std::from_chars(value.data(), end, seconds);
            read.ec == std::errc() && read.ptr == end && seconds > 0) {
            return std::chrono::seconds(seconds);
        }
    }
    return {};
}

std::string AddressOf(const tcp::socket& socket) {
    error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    return error ? "" : peer.address().to_string();
}

/// An answer cut short announces a byte more than it has, so that even an empty one is incomplete.
http::response<http::string_body> Serialize(Response response, bool isHead, bool keepsAlive) {
    http::response<http::string_body> message(static_cast<http::status>(response.Status), 11);
    message.set(http::field::cache_control, "no-store");
    message.set("X-Content-Type-Options", "nosniff");
    if (!response.ContentType.empty()) {
        message.set(http::field::content_type, response.ContentType);
    }
    for (const auto& [name, value] : response.Headers) {
        message.insert(name, value);
    }
    message.keep_alive(keepsAlive && !response.CutAfter);
    message.content_length(response.Body.size() + (response.CutAfter ? 1 : 0));
    if (response.CutAfter) {
        response.Body.resize(std::min(*response.CutAfter, response.Body.size()));
    }
    if (!isHead) {
        message.body() = std::move(response.Body);
    }
    return message;
}

template <typename Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool IsTls = !std::is_same_v<Stream, tcp::socket>;

    Session(tcp::socket socket, Shared& shared)
        : stream(MakeStream(std::move(socket), shared)), timer(stream.get_executor()), shared(shared),
          blocks(shared.Blocks), options(shared.Options), address(AddressOf(beast::get_lowest_layer(stream))),
          buffer(options.MaxHeadSize + ReadSlack) {}
    /// A session may outlive the listener's `Shared`, though not its blocks, which get back the room of a body that
    /// was cut short.
    ~Session() {
        if (parser) {
            try {
                blocks.Give(std::move(parser->get().body()));
            } catch (...) {
                // Short of memory: the room goes back to the system instead.
            }
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Counts the connection in, or closes it. Runs before the session has started, on the acceptor's strand.
    bool Admit() {
        std::optional<Admission::Id> admitted = shared.Admission.Open(
            address, [self = this->weak_from_this(), gate = shared.Gate] { Post(self, gate, &Session::Close); },
            Clock::now());
        if (!admitted) {
            error_code ignored;
            beast::get_lowest_layer(stream).close(ignored);
            phase = Phase::Over;
            return false;
        }
        id = *admitted;
        return true;
    }

    void Start() {
        if (phase != Phase::Reading) {
            return;
        }
        headDeadline = Clock::now() + options.HeadTimeout;
        if constexpr (IsTls) {
            Arm(headDeadline, Late::Close);
            stream.next_layer().Shaking(
                shared.Admission, id,
                [self = this->weak_from_this(), gate = shared.Gate] { Post(self, gate, &Session::OnTurn); },
                shared.Handshakes);
            // The handshake may end on a handshake thread, with the step that finished it.
            stream.async_handshake(
                asio::ssl::stream_base::server, [self = this->shared_from_this()](error_code error) mutable {
                    const auto strand = self->stream.next_layer().get_executor();
                    asio::dispatch(strand, [self = std::move(self), error] { self->OnHandshake(error); });
                });
        } else {
            ReadHead();
        }
    }

private:
    enum class Phase { Reading, Handling, Answering, Resting, Ending, Over };
    /// What a deadline that passes does.
    enum class Late { Nothing, Refuse, Close, Resume, ReadOn };

    static Stream MakeStream(tcp::socket socket, Shared& shared) {
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        if constexpr (IsTls) {
            return Stream(HandshakeSocket(std::move(socket)), *shared.Tls);
        } else {
            return socket;
        }
    }

    /// Runs `step` on the session's strand, if the session and the listener are still there.
    template <typename... Arguments>
    static void Post(const std::weak_ptr<Session>& weak, const std::shared_ptr<Gate>& gate,
                     void (Session::*step)(Arguments...), std::decay_t<Arguments>... arguments) {
        const std::lock_guard lock(gate->Mutex);
        // Once the listener has closed, the session may outlive its context only in a reference taken here.
        if (!gate->IsOpen) {
            return;
        }
        if (auto self = weak.lock()) {
            const auto executor = self->stream.get_executor();
            asio::post(executor, [self = std::move(self), step, ... arguments = std::move(arguments)]() mutable {
                ((*self).*step)(std::move(arguments)...);
            });
        }
    }

    void Arm(Clock::time_point deadline, Late late) {
        const std::uint64_t armed = ++generation;
        timer.expires_at(deadline);
        timer.async_wait([self = this->shared_from_this(), armed, late](error_code error) {
            if (!error && armed == self->generation) {
                self->OnLate(late);
            }
        });
    }

    void Disarm() {
        ++generation;
        timer.cancel();
    }

    void OnLate(Late late) {
        if (late == Late::ReadOn) {
            if (phase == Phase::Reading) {
                Arm(bodyDeadline, Late::Refuse);
                ReadSome();
            }
        } else if (late == Late::Resume) {
            if (phase == Phase::Resting) {
                headDeadline = Clock::now() + options.HeadTimeout;
                ReadHead();
            }
        } else if (late == Late::Refuse && !IsTls && phase == Phase::Reading) {
            // The read that is under way ends as cancelled, and its handler answers.
            isLate = true;
            error_code ignored;
            beast::get_lowest_layer(stream).cancel(ignored);
        } else if (late != Late::Nothing) {
            Close();
        }
    }

    void OnTurn() {
        if constexpr (IsTls) {
            stream.next_layer().HasTurn();
        }
    }

    void OnHandshake(error_code error) {
        if constexpr (IsTls) {
            stream.next_layer().Shaken();
        }
        if (error) {
            Close();
            return;
        }
        ReadHead();
    }

    void ReadHead() {
        phase = Phase::Reading;
        parser.emplace();
        Bound(*parser, options);
        isHeadRead = false;
        isLate = false;
        Arm(headDeadline, Late::Refuse);
        ReadSome();
    }

    void ReadSome() {
        shared.Reads.fetch_add(1, std::memory_order_relaxed);
        http::async_read_some(
            stream, buffer, *parser,
            [self = this->shared_from_this()](error_code error, std::size_t size) { self->OnRead(error, size); });
    }

    void OnRead(error_code error, std::size_t size) {
        if (phase != Phase::Reading) {
            return;
        }
        // A head counts from its start, since it comes whole in a moment unless it trickles; a body by its bytes.
        Clock::duration wait{};
        if (size > 0 && isHeadRead) {
            wait = shared.Admission.Received(id, size, Clock::now());
        }
        if (isLate) {
            Refuse(Status::RequestTimeout);
        } else if (error == http::error::end_of_stream || error == http::error::partial_message ||
                   (error && error.category() != http::make_error_code(http::error::need_more).category())) {
            Close();
        } else if (error) {
            Refuse(StatusOf(error));
        } else if (parser->is_header_done() && !isHeadRead) {
            OnHead();
        } else if (parser->is_done()) {
            OnRequest();
        } else if (wait > Clock::duration::zero()) {
            // Its address has sent more bodies than its share: the body waits, and its time-out with it.
            bodyDeadline += wait;
            Arm(Clock::now() + wait, Late::ReadOn);
        } else {
            ReadSome();
        }
    }

    void OnHead() {
        isHeadRead = true;
        shared.Admission.Heard(id, Clock::now());
        if (const int status = CheckHead(parser->get().base(), options); status != 0) {
            Refuse(status);
            return;
        }
        const std::size_t bodySize = parser->content_length().value_or(0);
        if (bodySize > 0 && !shared.Admission.Hold(id, bodySize, Clock::now())) {
            Refuse(Status::ServiceUnavailable, {{"Retry-After", "1"}});
            return;
        }
        if (parser->is_done()) {
            OnRequest();
            return;
        }
        // The parser makes room for the body as it starts to read it, on the read after the head, since it is not
        // eager: room kept from an earlier body is there by then.
        parser->get().body() = blocks.Take(bodySize);
        bodyDeadline = Clock::now() + options.BodyTimeout;
        Arm(bodyDeadline, Late::Refuse);
        // Room for as much of the body as one read takes, and no more than the body: the buffer goes back to the size
        // of a head with the request, and is given back once the answer is sent.
        buffer.max_size(options.MaxHeadSize + ReadSlack + BodyReadSize);
        buffer.reserve(buffer.size() + std::min(bodySize, BodyReadSize));
        if (!ExpectsContinue(*parser) || buffer.size() > 0) {
            ReadSome();
            return;
        }
        continued.emplace(http::status::continue_, 11);
        http::async_write(stream, *continued, [self = this->shared_from_this()](error_code error, std::size_t) {
            if (error) {
                self->Close();
            } else if (self->phase == Phase::Reading) {
                self->ReadSome();
            }
        });
    }

    void OnRequest() {
        Disarm();
        buffer.max_size(std::max(buffer.size(), options.MaxHeadSize + ReadSlack));
        isHead = parser->get().method() == http::verb::head;
        keepsAlive = parser->get().keep_alive();
        std::variant<Request, int> request = ToRequest(parser->release(), IsTls ? "https" : "http", address);
        parser.reset();
        if (const int* status = std::get_if<int>(&request)) {
            Refuse(*status);
            return;
        }
        phase = Phase::Handling;
        shared.Admission.Handling(id);
        // The answer may take its time; until it comes, this wait keeps the session.
        Arm(Clock::time_point::max(), Late::Nothing);
        Reply reply = [self = this->weak_from_this(), gate = shared.Gate](Response response) {
            Post(self, gate, &Session::Answer, std::move(response));
        };
        try {
            shared.Handler(std::move(std::get<Request>(request)), std::move(reply));
        } catch (...) {
            Console::ReportCurrentException("a request's handler");
            Answer({.Status = Status::InternalError, .ContentType = ""});
        }
    }

    void Refuse(int status, std::vector<std::pair<std::string, std::string>> headers = {}) {
        keepsAlive = false;
        isHead = false;
        phase = Phase::Handling;
        Answer({.Status = status, .ContentType = "", .Headers = std::move(headers)});
    }

    void Answer(Response response) {
        if (phase != Phase::Handling) {
            return;
        }
        phase = Phase::Answering;
        endsAbruptly = response.CutAfter.has_value();
        rest = std::min(WaitAsked(response), LongestRest);
        answer.emplace(Serialize(std::move(response), isHead, keepsAlive));
        shared.Admission.Answering(id, answer->body().size(), Clock::now());
        Arm(Clock::now() + options.AnswerTimeout, Late::Close);
        http::async_write(stream, *answer,
                          [self = this->shared_from_this()](error_code error, std::size_t) { self->OnWritten(error); });
    }

    void OnWritten(error_code error) {
        if (phase != Phase::Answering) {
            return;
        }
        const bool keepsOpen = answer->keep_alive();
        answer.reset();
        if (error || endsAbruptly) {
            Close();
            return;
        }
        const Clock::time_point now = Clock::now();
        shared.Admission.Sent(id, now);
        if (!keepsOpen) {
            End();
            return;
        }
        if (buffer.size() == 0) {
            buffer.shrink_to_fit();
        }
        if (rest > Clock::duration::zero()) {
            // A client told to come back later is heard again only once the time it was given has passed (or a
            // second), so that one which asks again at once, as a flood does, waits for it rather than taking the
            // workers' time from the others. Until then it is as quiet as one that sends nothing, and may make room
            // for another.
            phase = Phase::Resting;
            Arm(now + rest, Late::Resume);
            return;
        }
        headDeadline = now + options.HeadTimeout;
        ReadHead();
    }

    /// Says that nothing more is sent, and drops what the client still sends for a while.
    void End() {
        phase = Phase::Ending;
        Arm(Clock::now() + LingerTime, Late::Close);
        if constexpr (IsTls) {
            stream.async_shutdown([self = this->shared_from_this()](error_code) { self->Close(); });
        } else {
            error_code ignored;
            stream.shutdown(tcp::socket::shutdown_send, ignored);
            buffer.clear();
            Drain();
        }
    }

    void Drain() {
        stream.async_read_some(buffer.prepare(ReadSlack),
                               [self = this->shared_from_this()](error_code error, std::size_t size) {
                                   self->drained += size;
                                   if (error || self->drained > MaxLingerBytes) {
                                       self->Close();
                                   } else {
                                       self->Drain();
                                   }
                               });
    }

    void Close() {
        if (phase == Phase::Over) {
            return;
        }
        phase = Phase::Over;
        Disarm();
        error_code ignored;
        beast::get_lowest_layer(stream).close(ignored);
        if constexpr (IsTls) {
            stream.next_layer().Shaken();
        }
        shared.Admission.Close(id);
    }

    Stream stream;
    asio::steady_timer timer;
    Shared& shared;
    BodyBlocks& blocks;
    const ListenerOptions& options;
    const std::string address;
    Admission::Id id = 0;
    Phase phase = Phase::Reading;
    std::uint64_t generation = 0;
    Clock::time_point headDeadline;
    Clock::time_point bodyDeadline;
    beast::flat_buffer buffer;
    std::optional<Parser> parser;
    std::optional<http::response<http::empty_body>> continued;
    std::optional<http::response<http::string_body>> answer;
    bool isHeadRead = false;
    bool isLate = false;
    bool isHead = false;
    bool keepsAlive = false;
    bool endsAbruptly = false;
    Clock::duration rest{};
    std::size_t drained = 0;
};

} // namespace

void Serve(tcp::socket socket, Shared& shared) {
    const auto executor = socket.get_executor();
    const auto start = [&executor](auto session) {
        if (session->Admit()) {
            asio::post(executor, [session] { session->Start(); });
        }
    };
    if (shared.Tls) {
        start(std::make_shared<Session<asio::ssl::stream<HandshakeSocket>>>(std::move(socket), shared));
    } else {
        start(std::make_shared<Session<tcp::socket>>(std::move(socket), shared));
    }
}

} // namespace vellora::server::detail
