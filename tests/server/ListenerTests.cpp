#include "server/http/Connection.h"
#include "server/http/Listener.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

namespace vellora::test {
namespace {

using namespace std::chrono_literals;
using server::Clock;
using server::RequestHead;

/// A socket of the test's own, closed when it goes.
struct Client {
    explicit Client(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        // A guard against a test that hangs, not a measure of anything.
        const timeval patience{.tv_sec = 20};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        isConnected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { close(socket); }

    bool Send(std::string_view bytes) const {
        return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    /// Everything until the server closes the connection.
    std::string Answer() const {
        std::string answer;
        char chunk[4096];
        for (ssize_t size = 0; (size = recv(socket, chunk, sizeof chunk, 0)) > 0;) {
            answer.append(chunk, static_cast<std::size_t>(size));
        }
        return answer;
    }

    int Status() const {
        const std::string answer = Answer();
        return answer.starts_with("HTTP/1.1 ") ? std::atoi(answer.c_str() + 9) : 0;
    }

    int socket;
    bool isConnected = false;
};

class Listening : public testing::Test {
protected:
    int Port() const { return std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1)); }

    /// Gives whether the listener's open connections came to `count` within the test's patience.
    bool AwaitConnections(int count) const {
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (listener.ConnectionCount() != count && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(1ms);
        }
        return listener.ConnectionCount() == count;
    }

    server::Listener listener{{}, [](const server::Request& request) {
                                  return server::Response{.ContentType = "text/plain", .Body = "hello " + request.Path};
                              }};
};

TEST(RequestHead, IsTurnedAwayWithTheStatusOfWhatIsWrong) {
    const auto head = [](const std::string& lines) { return "POST /a HTTP/1.1\r\nHost: h\r\n" + lines + "\r\n"; };
    std::string manyHeaders;
    for (std::size_t header = 0; header < RequestHead::MaxHeaderCount; ++header) {
        manyHeaders += fmt::format("X-{}: 1\r\n", header);
    }
    const std::pair<std::string, int> cases[] = {
        {head(""), 0},
        {head(manyHeaders.substr(manyHeaders.find('\n') + 1)), 0},
        {head(manyHeaders), 431},
        {head(" folded: line\r\n"), 400},
        {head("Host: other\r\n"), 400},
        {head("Content-Length: 3\r\nContent-Length: 4\r\n"), 400},
        {head("Content-Length: -1\r\n"), 400},
        {head("Content-Length:\r\n"), 400},
        // A server in front that ends lines at a lone line feed would see a length here.
        {head("X-A: b\nContent-Length: 40\r\n"), 400},
        {head("X-A: b\x01\r\n"), 400},
        {head("X-A: b\tc \x80\r\n"), 0},
        {head("Transfer-Encoding: chunked\r\n"), 411},
        {head("Transfer-Encoding: chunked\r\nContent-Length: 3\r\n"), 400},
        {head(fmt::format("Content-Length: {}\r\n", RequestHead::MaxBodySize + 1)), 413},
        {head("Content-Length: 99999999999999999999999\r\n"), 413},
        {"GET /" + std::string(RequestHead::MaxTargetLength, 'a') + " HTTP/1.1\r\nHost: h\r\n\r\n", 414},
        {"GET /%zz HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a?b=%2 HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET a HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a\nb HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a b HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a\x7f HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"PATCH /a HTTP/1.1\r\nHost: h\r\n\r\n", 405},
    };
    for (const auto& [text, status] : cases) {
        const auto parsed = server::ParseHead(text);
        EXPECT_EQ(std::holds_alternative<int>(parsed) ? std::get<int>(parsed) : 0, status) << text.substr(0, 80);
    }
}

TEST(RequestHead, DecodesThePathAndTheQuery) {
    const auto head = std::get<RequestHead>(
        server::ParseHead("GET /a%20b/%2F?x=1+2&y=%26&x=3&flag HTTP/1.1\r\nHost: h:1\r\nContent-Length: 5\r\n"
                          "Expect: 100-Continue\r\n\r\n"));
    EXPECT_EQ(head.Request.Path, "/a b//");
    EXPECT_EQ(head.Request.Fields, (std::map<std::string, std::string>{{"flag", ""}, {"x", "1 2"}, {"y", "&"}}));
    EXPECT_EQ(head.BodySize, 5u);
    EXPECT_TRUE(head.ExpectsContinue);
}

TEST_F(Listening, AnswersA431ToAFloodOfHeadersAndLetsItGo) {
    for (const std::string& line : {std::string(8000, 'a'), std::string("b")}) {
        const Client flood(Port());
        std::string head = "GET /hello HTTP/1.1\r\nHost: h\r\n";
        while (head.size() < 4 * RequestHead::MaxSize) {
            head += "X-Flood: " + line + "\r\n";
        }
        flood.Send(head);
        EXPECT_EQ(flood.Status(), 431);
    }
    EXPECT_TRUE(AwaitConnections(0));
}

TEST_F(Listening, IdleAndSlowClientsHoldUpNoOther) {
    std::vector<std::unique_ptr<Client>> idle;
    for (int client = 0; client < 64; ++client) {
        idle.push_back(std::make_unique<Client>(Port()));
        idle.back()->Send("GET /hello HTTP/1.1\r\nX-Slow: ");
    }
    ASSERT_TRUE(AwaitConnections(64));
    // One byte to each now and then, as a client does that means to hold a server's threads.
    std::atomic<bool> isDone = false;
    std::thread trickle([&] {
        while (!isDone) {
            for (const auto& client : idle) {
                client->Send("a");
            }
            std::this_thread::sleep_for(200ms);
        }
    });
    for (int request = 0; request < 20; ++request) {
        const Client quick(Port());
        quick.Send("GET /hello HTTP/1.1\r\nHost: h\r\n\r\n");
        EXPECT_THAT(quick.Answer(), testing::EndsWith("hello /hello")) << request;
    }
    isDone = true;
    trickle.join();
}

TEST_F(Listening, SendsTheWholeAnswerWhateverRangeIsAsked) {
    const Client client(Port());
    client.Send("GET /abcdef HTTP/1.1\r\nHost: h\r\nRange: bytes=2-3,900-\r\n\r\n");
    const std::string answer = client.Answer();
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(answer, testing::EndsWith("\r\n\r\nhello /abcdef"));
}

TEST(Listener, EndsTheAnswersThatWaitLongestWhenSlowReadersHoldTooMany) {
    // More than the sockets of both ends hold, so that most of each answer waits in the listener.
    constexpr std::size_t AnswerSize = 16 << 20;
    server::Listener listener({.MaxUnsentBytes = AnswerSize}, [](const server::Request&) {
        return server::Response{.ContentType = "text/plain", .Body = std::string(AnswerSize, 'a')};
    });
    const int port = std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1));
    std::vector<std::unique_ptr<Client>> readers;
    for (int reader = 0; reader < 3; ++reader) {
        readers.push_back(std::make_unique<Client>(port));
        readers.back()->Send("GET /a HTTP/1.1\r\nHost: h\r\n\r\n");
        // Each answer in turn, so that which waits longest is known.
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_LT(readers[0]->Answer().size(), AnswerSize);
    EXPECT_LT(readers[1]->Answer().size(), AnswerSize);
    EXPECT_THAT(readers[2]->Answer(), testing::EndsWith("\r\n\r\n" + std::string(AnswerSize, 'a')));
}

TEST(Connection, AHeadOrBodyThatIsLateGets408) {
    const server::ListenerOptions options;
    for (const std::string& sent : {std::string("GET /hello HTTP/1.1\r\nHost: h\r\nX-Slow: a"),
                                    std::string("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: 10\r\n\r\nabc")}) {
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends), 0);
        const Clock::time_point start{};
        server::Connection connection(ends[0], nullptr, {}, options, start);
        EXPECT_EQ(send(ends[1], sent.data(), sent.size(), 0), std::ssize(sent));
        connection.Step(start + 1s);
        EXPECT_FALSE(connection.HasRequest());
        EXPECT_LE(connection.Deadline(), start + 1s + std::max(options.HeadTimeout, options.BodyTimeout));
        connection.Expire(connection.Deadline());
        char answer[16] = {};
        EXPECT_GT(recv(ends[1], answer, sizeof answer - 1, 0), 0);
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 408 ")) << sent;
        close(ends[1]);
    }
}

} // namespace
} // namespace vellora::test
