#include "server/http/Listener.h"
#include "server/http/detail/Reading.h"
#include "support/TestFolders.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/conf.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace vellora::test {
namespace {

using namespace std::chrono_literals;
using server::ListenerOptions;

/// A socket of the test's own, closed when it goes. `from` binds it to a local address of its own.
struct Client {
    /// A socket that is not yet connected.
    Client() : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // A guard against a test that hangs, not a measure of anything.
        const timeval patience{.tv_sec = 20};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    explicit Client(int port, const char* from = nullptr) : Client() {
        if (from) {
            sockaddr_in local{.sin_family = AF_INET};
            inet_pton(AF_INET, from, &local.sin_addr);
            bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        }
        Connect(port);
    }
    ~Client() { close(socket); }

    void Connect(int port) {
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        isConnected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    bool Send(std::string_view bytes) const {
        return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    /// One answer, its head and as much of its body as its length says, or what came before the server closed.
    std::string Answer(bool hasBody = true) const {
        std::string answer;
        char byte = 0;
        // The head a byte at a time, so that nothing of a next answer is taken.
        while (!answer.ends_with("\r\n\r\n") && recv(socket, &byte, 1, 0) == 1) {
            answer += byte;
        }
        const std::size_t field = answer.find("Content-Length: ");
        std::size_t left = hasBody && field != std::string::npos ? std::stoul(answer.substr(field + 16)) : 0;
        std::vector<char> chunk(64 * 1024);
        for (ssize_t size = 0; left > 0 && (size = recv(socket, chunk.data(), std::min(left, chunk.size()), 0)) > 0;) {
            answer.append(chunk.data(), static_cast<std::size_t>(size));
            left -= static_cast<std::size_t>(size);
        }
        return answer;
    }

    /// What comes next, up to a few hundred bytes; none once the server has closed.
    std::string Some() const {
        char chunk[256];
        const ssize_t size = recv(socket, chunk, sizeof chunk, 0);
        return {chunk, static_cast<std::size_t>(std::max(size, ssize_t{0}))};
    }

    int Status() const {
        const std::string answer = Answer();
        return answer.starts_with("HTTP/1.1 ") ? std::atoi(answer.c_str() + 9) : 0;
    }

    /// True once the server has closed the connection.
    bool IsClosed() const {
        char byte = 0;
        return recv(socket, &byte, 1, 0) <= 0;
    }

    int socket;
    bool isConnected = false;
};

int PortOf(const server::Listener& listener) {
    return std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1));
}

/// Answers at once with the path, and with the body's size for a body.
void Echo(server::Request request, server::Reply reply) {
    const std::string body =
        request.Body.empty() ? "hello " + request.Path : fmt::format("{} bytes", request.Body.size());
    reply({.ContentType = "text/plain", .Body = body});
}

bool AwaitConnections(const server::Listener& listener, int count) {
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (listener.ConnectionCount() != count && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(1ms);
    }
    return listener.ConnectionCount() == count;
}

class Listening : public testing::Test {
protected:
    int Port() const { return PortOf(listener); }

    server::Listener listener{{}, Echo};
};

TEST(Request, IsTurnedAwayWithTheStatusOfWhatIsWrong) {
    const ListenerOptions options;
    const auto head = [](const std::string& lines) { return "POST /a HTTP/1.1\r\nHost: h\r\n" + lines + "\r\n"; };
    std::string manyHeaders;
    for (std::size_t header = 0; header < options.MaxHeaderCount; ++header) {
        manyHeaders += fmt::format("X-{}: 1\r\n", header);
    }
    const std::pair<std::string, int> cases[] = {
        {head(""), -1},
        {head(manyHeaders.substr(manyHeaders.find('\n') + 1)), -1},
        {head(manyHeaders), 431},
        {head(std::string(options.MaxHeadSize, 'a') + ": b\r\n"), 431},
        {head(" folded: line\r\n"), 400},
        {head("Host: other\r\n"), 400},
        {head("Content-Length: 3\r\nContent-Length: 4\r\n"), 400},
        {head("Content-Length: -1\r\n"), 400},
        {head("Content-Length:\r\n"), 400},
        // A server in front that ends lines at a lone line feed would see a length here.
        {head("X-A: b\nContent-Length: 40\r\n"), 400},
        {head("X-A: b\x01\r\n"), 400},
        {head("X-A: b\tc \x80\r\n"), -1},
        {head("Content-Encoding: gzip\r\n"), 415},
        {head("Transfer-Encoding: chunked\r\n"), 411},
        {head("Transfer-Encoding: chunked\r\nContent-Length: 3\r\n"), 400},
        {head(fmt::format("Content-Length: {}\r\n", options.MaxBodySize + 1)), 413},
        {head("Content-Length: 99999999999999999999999\r\n"), 400},
        {head("Content-Length: 5\r\n") + "abc", 0},
        {"GET /" + std::string(options.MaxTargetLength, 'a') + " HTTP/1.1\r\nHost: h\r\n\r\n", 414},
        {"GET /%zz HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a?b=%2 HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET a HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a\nb HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a b HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a\x7f HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a HTTP/2.0\r\nHost: h\r\n\r\n", 400},
        {"GET /a\r\n\r\n", 400},
        // The router answers what the listener does not know, with the methods that the path has.
        {"PATCH /a HTTP/1.1\r\nHost: h\r\n\r\n", -1},
    };
    for (const auto& [text, status] : cases) {
        const auto read = server::detail::ReadRequest(text, options);
        EXPECT_EQ(std::holds_alternative<int>(read) ? std::get<int>(read) : -1, status) << text.substr(0, 80);
    }
}

TEST(Request, DecodesThePathTheQueryAndAForm) {
    const auto read = server::detail::ReadRequest(
        "HEAD /a%20b/%2F?x=1+2&y=%26&x=3&flag HTTP/1.1\r\nHost: h:1\r\nContent-Length: 5\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n\r\nz=%41",
        {});
    const auto& request = std::get<server::Request>(read);
    EXPECT_EQ(request.Method, "GET");
    EXPECT_EQ(request.Path, "/a b//");
    EXPECT_EQ(request.Fields, (std::map<std::string, std::string>{{"flag", ""}, {"x", "1 2"}, {"y", "&"}, {"z", "A"}}));
    EXPECT_EQ(request.Header("host"), "h:1");
}

TEST_F(Listening, AnswersA431ToAFloodOfHeadersAndLetsItGo) {
    for (const std::string& line : {std::string(8000, 'a'), std::string("b")}) {
        const Client flood(Port());
        std::string head = "GET /hello HTTP/1.1\r\nHost: h\r\n";
        while (head.size() < 4 * ListenerOptions{}.MaxHeadSize) {
            head += "X-Flood: " + line + "\r\n";
        }
        flood.Send(head);
        EXPECT_EQ(flood.Status(), 431);
    }
    EXPECT_TRUE(AwaitConnections(listener, 0));
}

TEST_F(Listening, IdleAndSlowClientsHoldUpNoOther) {
    std::vector<std::unique_ptr<Client>> idle;
    for (int client = 0; client < 64; ++client) {
        idle.push_back(std::make_unique<Client>(Port()));
        idle.back()->Send("GET /hello HTTP/1.1\r\nX-Slow: ");
    }
    ASSERT_TRUE(AwaitConnections(listener, 64));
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

TEST_F(Listening, AConnectionCarriesOneRequestAfterAnotherAndHeadHasNoBody) {
    const Client client(Port());
    client.Send("HEAD /first HTTP/1.1\r\nHost: h\r\n\r\nGET /second HTTP/1.1\r\nHost: h\r\n\r\n");
    const std::string head = client.Answer(false);
    EXPECT_THAT(head, testing::StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(head, testing::HasSubstr("Content-Length: 12\r\n"));
    const std::string second = client.Answer();
    EXPECT_THAT(second, testing::StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(second, testing::EndsWith("\r\n\r\nhello /second"));
    client.Send("GET /third HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(client.Answer(), testing::EndsWith("\r\n\r\nhello /third"));
    EXPECT_TRUE(client.IsClosed());
}

TEST(Listener, EndsWhileItsAcceptWaitsForAConnectionOfAnyOfItsThreads) {
    // The accept that waits holds the thread that its connection is to go to, one after another in turn: the listener
    // ends with each of them in that place.
    for (int served = 0; served < ListenerOptions{}.IoThreads; ++served) {
        const server::Listener listener({}, Echo);
        for (int client = 0; client < served; ++client) {
            const Client quick(PortOf(listener));
            quick.Send("GET /hello HTTP/1.1\r\nHost: h\r\n\r\n");
            EXPECT_THAT(quick.Answer(), testing::EndsWith("hello /hello")) << served;
        }
    }
}

TEST(Listener, HearsAClientToldToComeBackLaterOnlyOnceTheTimeItWasGivenHasPassed) {
    std::atomic<int> heard = 0;
    // "/503" and "/429" come back in a second, "/429-long" in an hour.
    const server::Listener listener({}, [&heard](server::Request request, server::Reply reply) {
        ++heard;
        if (request.Path == "/503" || request.Path.starts_with("/429")) {
            reply({.Status = std::stoi(request.Path.substr(1, 3)),
                   .Headers = {{"Retry-After", request.Path.ends_with("long") ? "3600" : "1"}}});
        } else {
            Echo(std::move(request), std::move(reply));
        }
    });
    for (const char* path : {"/503", "/429", "/429-long"}) {
        heard = 0;
        const Client client(PortOf(listener));
        // A flood asks again the moment it is answered.
        client.Send(fmt::format("GET {} HTTP/1.1\r\nHost: h\r\n\r\n", path));
        EXPECT_THAT(client.Answer(), testing::StartsWith(fmt::format("HTTP/1.1 {} ", std::string(path).substr(1, 3))));
        client.Send("GET /again HTTP/1.1\r\nHost: h\r\n\r\n");
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(heard, 1) << path;
        // A longer wait holds the connection for a second only: the client may have more to ask than that.
        EXPECT_THAT(client.Answer(), testing::EndsWith("\r\n\r\nhello /again")) << path;
        EXPECT_EQ(heard, 2) << path;
    }
}

TEST_F(Listening, ReadsABodyInReadsOfManyKilobytesAndTheRequestAfterItAsBefore) {
    const Client client(Port());
    const std::size_t size = ListenerOptions{}.MaxBodySize;
    const std::uint64_t before = listener.ReadCount();
    // The next request comes right behind the body, in the same reads.
    client.Send(fmt::format("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\n", size) +
                std::string(size, 'x') + "GET /next HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_THAT(client.Answer(), testing::EndsWith(fmt::format("{} bytes", size)));
    EXPECT_THAT(client.Answer(), testing::EndsWith("hello /next"));
    // Some 16 reads of 64 KiB, where reads of the few hundred bytes that a head leaves room for took 2,000.
    EXPECT_LE(listener.ReadCount() - before, 100u);
}

TEST(Listener, ReadsTheBodiesOfAnAddressPastItsBudgetLaterWithoutHoldingTheWaitAgainstThem) {
    // Half a second of waits for a body whose time-out is a fifth of one.
    const server::Listener listener({.AddressBodyRate = 1 << 20, .AddressBodyBurst = 64 << 10, .BodyTimeout = 200ms},
                                    Echo);
    const Client client(PortOf(listener), "127.0.0.3");
    const std::size_t size = 512 << 10;
    client.Send(fmt::format("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\n", size) +
                std::string(size, 'x') + "GET /next HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_THAT(client.Answer(), testing::EndsWith(fmt::format("{} bytes", size)));
    EXPECT_THAT(client.Answer(), testing::EndsWith("hello /next"));
}

TEST(Listener, BodiesThatWaitForTheirAddresssBudgetMakeRoomForAnothersBody) {
    constexpr std::size_t Body = 256 << 10;
    // Waits of some 15 s for the flood, longer than the test.
    const server::Listener listener(
        {.AddressBodyRate = 64 << 10, .AddressBodyBurst = 64 << 10, .MaxHeldRequestBytes = 4 * Body}, Echo);
    const std::string head = fmt::format("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\n", Body);
    std::vector<std::unique_ptr<Client>> flood;
    for (int holder = 0; holder < 4; ++holder) {
        flood.push_back(std::make_unique<Client>(PortOf(listener), "127.0.0.2"));
        flood.back()->Send(head + std::string(Body, 'a'));
    }
    // Time for the listener to read their heads and the bodies' first bytes.
    std::this_thread::sleep_for(300ms);
    const Client honest(PortOf(listener), "127.0.0.3");
    honest.Send(fmt::format("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\n", 48 << 10) +
                std::string(48 << 10, 'b'));
    EXPECT_THAT(honest.Answer(), testing::EndsWith(fmt::format("\r\n\r\n{} bytes", 48 << 10)));
    // One of the flood made room; the rest still wait, as the honest one stays open for its next request.
    EXPECT_TRUE(AwaitConnections(listener, 4));
}

TEST_F(Listening, SendsContinueBeforeTheBodyAndTheAnswerAfterIt) {
    const Client client(Port());
    client.Send("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n");
    EXPECT_EQ(client.Answer(false), "HTTP/1.1 100 Continue\r\n\r\n");
    client.Send("abcd");
    EXPECT_THAT(client.Answer(), testing::EndsWith("\r\n\r\n4 bytes"));
}

TEST(Listener, AHeadOrBodyThatIsLateGets408) {
    const server::Listener listener({.HeadTimeout = 200ms, .BodyTimeout = 200ms}, Echo);
    for (const std::string& sent :
         {std::string("GET /hello HTTP/1.1\r\nHost: h\r\nX-Slow: a"),
          std::string("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: 10\r\n\r\nabc"), std::string()}) {
        const Client client(PortOf(listener));
        client.Send(sent);
        EXPECT_EQ(client.Status(), 408) << sent;
    }
}

TEST(Listener, EndsTheAnswersThatWaitLongestWhenSlowReadersHoldTooMany) {
    // More than the sockets of both ends hold, so that most of each answer waits in the listener.
    constexpr std::size_t AnswerSize = 16 << 20;
    const server::Listener listener({.MaxUnsentBytes = AnswerSize}, [](server::Request, server::Reply reply) {
        reply({.ContentType = "text/plain", .Body = std::string(AnswerSize, 'a')});
    });
    std::vector<std::unique_ptr<Client>> readers;
    for (int reader = 0; reader < 3; ++reader) {
        readers.push_back(std::make_unique<Client>(PortOf(listener)));
        readers.back()->Send("GET /a HTTP/1.1\r\nHost: h\r\n\r\n");
        // Each answer in turn, so that which waits longest is known.
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_LT(readers[0]->Answer().size(), AnswerSize);
    EXPECT_LT(readers[1]->Answer().size(), AnswerSize);
    EXPECT_THAT(readers[2]->Answer(), testing::EndsWith("\r\n\r\n" + std::string(AnswerSize, 'a')));
}

TEST(Listener, HoldsNoMoreBodiesThanItsBoundAndTheQuietHoldersMakeRoom) {
    constexpr std::size_t Body = 1 << 20;
    const server::Listener listener({.EvictableSilence = 100ms, .MaxHeldRequestBytes = 4 * Body}, Echo);
    const std::string head = fmt::format("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\n", Body);
    // Each holds its body but the last byte, as long as the server lets it.
    std::vector<std::unique_ptr<Client>> holders;
    for (int holder = 0; holder < 10; ++holder) {
        holders.push_back(std::make_unique<Client>(PortOf(listener)));
        holders.back()->Send(head + std::string(Body - 1, 'a'));
        std::this_thread::sleep_for(150ms);
    }
    const int closed = static_cast<int>(
        std::count_if(holders.begin(), holders.end() - 4, [](const auto& holder) { return holder->IsClosed(); }));
    EXPECT_EQ(closed, 6);
    const Client honest(PortOf(listener));
    honest.Send(head + std::string(Body, 'b'));
    EXPECT_THAT(honest.Answer(), testing::EndsWith(fmt::format("\r\n\r\n{} bytes", Body)));
}

TEST(Listener, ASmallBodyIsTakenWhateverLargeOnesHold) {
    constexpr std::size_t Body = 1 << 20;
    const server::Listener listener({.EvictableSilence = 10s, .MaxHeldRequestBytes = 2 * Body}, Echo);
    const std::string head = fmt::format("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\n", Body);
    std::vector<std::unique_ptr<Client>> holders;
    for (int holder = 0; holder < 2; ++holder) {
        holders.push_back(std::make_unique<Client>(PortOf(listener)));
        holders.back()->Send(head + std::string(Body - 1, 'a'));
    }
    // Time for the listener to read their heads.
    std::this_thread::sleep_for(200ms);
    const Client large(PortOf(listener));
    large.Send(head);
    EXPECT_EQ(large.Status(), 503);
    const Client small(PortOf(listener));
    small.Send("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\n\r\nabcde");
    EXPECT_THAT(small.Answer(), testing::EndsWith("\r\n\r\n5 bytes"));
}

TEST(Listener, ABodyThatKeepsComingIsNotCutForQuietOnes) {
    const server::Listener listener({.MaxConnections = 16, .EvictableSilence = 200ms, .MinBodyRate = 4096}, Echo);
    const Client upload(PortOf(listener));
    constexpr int Pieces = 40;
    upload.Send(fmt::format("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\n", Pieces * 1000));
    std::vector<std::unique_ptr<Client>> quiet;
    for (int piece = 0; piece < Pieces; ++piece) {
        EXPECT_TRUE(upload.Send(std::string(1000, 'a'))) << piece;
        quiet.push_back(std::make_unique<Client>(PortOf(listener)));
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_THAT(upload.Answer(), testing::EndsWith(fmt::format("\r\n\r\n{} bytes", Pieces * 1000)));
    EXPECT_LE(listener.ConnectionCount(), 16);
}

TEST(Listener, HeadsAndBodiesThatTrickleMakeRoomForAFreshClient) {
    // A head that trickles is quiet from its start; a body that trickles keeps coming, but far slower than the least
    // rate, so it grows quiet all the same.
    for (const std::string_view start :
         {"GET /hello HTTP/1.1\r\nX-Slow: ", "POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: 9000\r\n\r\n"}) {
        // So that, without room made, the tricklers would hold their places for longer than the client waits.
        const server::Listener listener(
            {.MaxConnections = 16, .EvictableSilence = 200ms, .HeadTimeout = 60s, .BodyTimeout = 60s}, Echo);
        std::vector<std::unique_ptr<Client>> tricklers;
        for (int client = 0; client < 16; ++client) {
            tricklers.push_back(std::make_unique<Client>(PortOf(listener)));
            tricklers.back()->Send(start);
        }
        ASSERT_TRUE(AwaitConnections(listener, 16));
        std::atomic<bool> isDone = false;
        std::thread trickle([&] {
            while (!isDone) {
                for (const auto& client : tricklers) {
                    client->Send("a");
                }
                std::this_thread::sleep_for(50ms);
            }
        });
        const Client fresh(PortOf(listener));
        fresh.Send("GET /hello HTTP/1.1\r\nHost: h\r\n\r\n");
        EXPECT_THAT(fresh.Answer(), testing::EndsWith("hello /hello")) << start;
        isDone = true;
        trickle.join();
    }
}

TEST(Listener, ClientsPastItsConnectionsWaitTheirTurnRatherThanBeingCut) {
    const server::Listener listener({.MaxConnections = 32, .EvictableSilence = 10s}, Echo);
    constexpr int Count = 120;
    std::vector<std::unique_ptr<Client>> clients;
    for (int client = 0; client < Count; ++client) {
        clients.push_back(std::make_unique<Client>(PortOf(listener)));
    }
    std::vector<std::thread> threads;
    std::atomic<int> answered = 0;
    for (const auto& client : clients) {
        threads.emplace_back([&client = *client, &answered] {
            client.Send("GET /hello HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n");
            answered += client.Answer().ends_with("hello /hello") ? 1 : 0;
            shutdown(client.socket, SHUT_RDWR);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(answered, Count);
}

TEST(Listener, AnAddressPastItsShareTradesOnlyAQuietConnectionForANewOne) {
    const server::Listener listener({.MaxConnectionsPerAddress = 4, .EvictableSilence = 300ms}, Echo);
    std::vector<std::unique_ptr<Client>> crowd;
    for (int client = 0; client < 5; ++client) {
        crowd.push_back(std::make_unique<Client>(PortOf(listener), "127.0.0.2"));
    }
    EXPECT_TRUE(crowd[4]->IsClosed());
    std::this_thread::sleep_for(400ms);
    const Client late(PortOf(listener), "127.0.0.2");
    EXPECT_TRUE(crowd[0]->IsClosed());
    late.Send("GET /hello HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_THAT(late.Answer(), testing::EndsWith("hello /hello"));
    // The machine's own address has no share of its own.
    std::vector<std::unique_ptr<Client>> local;
    for (int client = 0; client < 8; ++client) {
        local.push_back(std::make_unique<Client>(PortOf(listener)));
    }
    EXPECT_TRUE(AwaitConnections(listener, 12));
}

/// The processor time that the whole process has taken.
std::chrono::microseconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](const timeval& value) { return value.tv_sec * 1'000'000 + value.tv_usec; };
    return std::chrono::microseconds(time(usage.ru_utime) + time(usage.ru_stime));
}

int OpenDescriptors() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST(Listener, WaitsWithoutSpinningWhileItHasNoDescriptorsAndAcceptsOnceItHas) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' runtime opens descriptors of its own to check memory, and finds none";
#endif
    // None of the clients that wait is quiet for long enough to give its place up.
    const server::Listener listener({.EvictableSilence = 10s}, Echo);
    // Their descriptors come first: connecting takes none.
    std::vector<std::unique_ptr<Client>> waiting;
    for (int client = 0; client < 16; ++client) {
        waiting.push_back(std::make_unique<Client>());
    }
    rlimit before{};
    getrlimit(RLIMIT_NOFILE, &before);
    rlimit scarce = before;
    scarce.rlim_cur = static_cast<rlim_t>(OpenDescriptors());
    setrlimit(RLIMIT_NOFILE, &scarce);
    for (const auto& client : waiting) {
        client->Connect(PortOf(listener));
    }
    const auto start = ProcessorTime();
    std::this_thread::sleep_for(1s);
    const auto spent = ProcessorTime() - start;
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_TRUE(std::all_of(waiting.begin(), waiting.end(), [](const auto& client) { return client->isConnected; }));
    EXPECT_LT(spent, 200ms);
    for (const auto& client : waiting) {
        client->Send("GET /hello HTTP/1.1\r\nHost: h\r\n\r\n");
        EXPECT_THAT(client->Answer(), testing::EndsWith("hello /hello"));
    }
}

/// A self-signed certificate and its key, in PEM files.
ListenerOptions WithCertificate(const std::filesystem::path& folder) {
    const ListenerOptions options{.Certificate = folder / "certificate.pem", .PrivateKey = folder / "key.pem"};
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(certificate.get()));
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const std::unique_ptr<FILE, decltype(&fclose)> certificateFile(fopen(options.Certificate.c_str(), "w"), fclose);
    const std::unique_ptr<FILE, decltype(&fclose)> keyFile(fopen(options.PrivateKey.c_str(), "w"), fclose);
    PEM_write_X509(certificateFile.get(), certificate.get());
    PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return options;
}

/// A TLS connection of the test's own.
struct TlsClient {
    TlsClient(int port, SSL_CTX* context) : client(port), tls(SSL_new(context), SSL_free) {
        SSL_set_fd(tls.get(), client.socket);
    }

    bool ShakeHands() { return SSL_connect(tls.get()) == 1; }

    /// The body of the answer to "GET /N", or none when the connection ended first.
    std::optional<std::string> Ask(int request) {
        const std::string text = fmt::format("GET /{} HTTP/1.1\r\nHost: h\r\n\r\n", request);
        SSL_write(tls.get(), text.data(), static_cast<int>(text.size()));
        std::string answer;
        char chunk[256];
        while (!answer.ends_with(fmt::format("hello /{}", request))) {
            const int size = SSL_read(tls.get(), chunk, sizeof chunk);
            if (size <= 0) {
                return std::nullopt;
            }
            answer.append(chunk, static_cast<std::size_t>(size));
        }
        return answer.substr(answer.find("\r\n\r\n") + 4);
    }

    Client client;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls;
};

/// Shakes hands over TLS, sends the requests one after another on the connection, and gives their answers' bodies.
std::vector<std::string> AskOverTls(int port, SSL_CTX* context, int requests) {
    TlsClient client(port, context);
    std::vector<std::string> bodies;
    if (!client.ShakeHands()) {
        return bodies;
    }
    for (int request = 0; request < requests; ++request) {
        std::optional<std::string> body = client.Ask(request);
        if (!body) {
            break;
        }
        bodies.push_back(std::move(*body));
    }
    return bodies;
}

/// The fields of /proc's stat of a thread, counted from 1 as in proc(5).
constexpr int NiceField = 19;

/// A field of the stat of each of the process's threads that has this name.
std::vector<long> ThreadFields(const std::string& name, std::initializer_list<int> summed) {
    std::vector<long> values;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        if (comm != name) {
            continue;
        }
        std::string stat;
        std::getline(std::ifstream(task.path() / "stat"), stat);
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string field;
        long value = 0;
        for (int index = 3; fields >> field; ++index) {
            value += std::find(summed.begin(), summed.end(), index) != summed.end() ? std::stol(field) : 0;
        }
        values.push_back(value);
    }
    return values;
}

/// The processor time of each of the process's threads that has this name.
std::vector<long> ThreadTimes(const std::string& name) {
    return ThreadFields(name, {14, 15});
}

std::optional<pid_t> ThreadNamed(const std::string& name) {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        if (comm == name) {
            return std::stoi(task.path().filename());
        }
    }
    return std::nullopt;
}

/// Until the condition holds, or a while has passed that only a hang would need.
template <typename Condition>
bool Await(Condition holds) {
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!holds() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(1ms);
    }
    return holds();
}

/// Holds a thread of the process up in a signal handler until it goes, so that a test sees what waits for that
/// thread. One at a time.
class HeldThread {
public:
    /// The first thread of that name, once there is one; none is held when there is none.
    explicit HeldThread(const std::string& name) {
        std::optional<pid_t> thread;
        if (!Await([&] { return (thread = ThreadNamed(name)).has_value(); })) {
            return;
        }
        struct sigaction hold {};
        hold.sa_handler = &Hold;
        sigemptyset(&hold.sa_mask);
        sigaction(SIGUSR1, &hold, &previous);
        isHolding = true;
        syscall(SYS_tgkill, getpid(), *thread, SIGUSR1);
        Await([] { return isHeld.load(); });
    }
    ~HeldThread() {
        Release();
        sigaction(SIGUSR1, &previous, nullptr);
    }
    HeldThread(const HeldThread&) = delete;
    HeldThread& operator=(const HeldThread&) = delete;

    bool IsHeld() const { return isHeld; }

    void Release() {
        isHolding = false;
        while (isHeld) {
            std::this_thread::sleep_for(1ms);
        }
    }

private:
    static void Hold(int) {
        const int error = errno;
        isHeld = true;
        while (isHolding) {
            const timespec wait{.tv_nsec = 1'000'000};
            nanosleep(&wait, nullptr);
        }
        isHeld = false;
        errno = error;
    }

    static inline std::atomic<bool> isHolding = false;
    static inline std::atomic<bool> isHeld = false;
    struct sigaction previous {};
};

/// A client whose connection the server has closed learns it from a failed write rather than dying of it.
[[maybe_unused]] const bool ignoresBrokenPipes = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;

using Context = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

Context ClientContext() {
    return Context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
}

TEST(Listener, ShakesHandsOnSeveralThreadsOfItsOwnAndKeepsTheConnection) {
    const TemporaryFolder folder;
    ListenerOptions options = WithCertificate(folder.Path());
    options.ConcurrentHandshakes = 2;
    const server::Listener listener(options, Echo);
    const Context context = ClientContext();
    EXPECT_EQ(AskOverTls(PortOf(listener), context.get(), 3),
              (std::vector<std::string>{"hello /0", "hello /1", "hello /2"}));

    std::vector<std::thread> loops;
    std::atomic<int> answered = 0;
    for (int loop = 0; loop < 8; ++loop) {
        loops.emplace_back([&] {
            for (int handshake = 0; handshake < 60; ++handshake) {
                answered += static_cast<int>(AskOverTls(PortOf(listener), context.get(), 1).size());
            }
        });
    }
    for (std::thread& loop : loops) {
        loop.join();
    }
    EXPECT_EQ(answered, 8 * 60);
    std::vector<long> times = ThreadTimes("http-handshake");
    std::sort(times.rbegin(), times.rend());
    ASSERT_EQ(times.size(), 2u);
    // Not all on one thread: the second busiest took a fair part of the busiest's time.
    EXPECT_GT(times[1] * 4, times[0]) << fmt::format("{}", fmt::join(times, ", "));
}

TEST(Listener, AnswersKeptConnectionsWhileHandshakesWaitForTheirThreadOfLowerPriority) {
    const TemporaryFolder folder;
    ListenerOptions options = WithCertificate(folder.Path());
    options.ConcurrentHandshakes = 1;
    const server::Listener listener(options, Echo);
    const Context context = ClientContext();
    TlsClient kept(PortOf(listener), context.get());
    // Answered once the server has its part of the handshake behind it too.
    ASSERT_TRUE(kept.ShakeHands());
    ASSERT_EQ(kept.Ask(0), "hello /0");
    EXPECT_THAT(ThreadFields("http-handshake", {NiceField}), testing::ElementsAre(10));
    EXPECT_THAT(ThreadFields("http-io", {NiceField}), testing::Each(getpriority(PRIO_PROCESS, 0)));

    HeldThread held("http-handshake");
    ASSERT_TRUE(held.IsHeld());
    std::atomic<int> shaken = 0;
    std::thread newcomer([&] {
        TlsClient client(PortOf(listener), context.get());
        shaken = client.ShakeHands() && client.Ask(0) == "hello /0" ? 1 : -1;
    });
    // No I/O thread does the newcomer's crypto, and none waits for it: for half a second, some hundred times what its
    // handshake takes, the kept connection is answered and the newcomer is not let in.
    const auto end = std::chrono::steady_clock::now() + 500ms;
    int answered = 1;
    bool isAnswered = true;
    for (; isAnswered && std::chrono::steady_clock::now() < end; ++answered) {
        isAnswered = kept.Ask(answered) == fmt::format("hello /{}", answered);
    }
    EXPECT_TRUE(isAnswered) << answered;
    EXPECT_EQ(shaken, 0);
    held.Release();
    newcomer.join();
    EXPECT_EQ(shaken, 1);
}

TEST(Listener, AConnectionThatEndsWhileItsHandshakeWaitsForItsThreadGivesBackItsTurn) {
    const TemporaryFolder folder;
    ListenerOptions options = WithCertificate(folder.Path());
    options.ConcurrentHandshakes = 1;
    options.MaxConnections = 1;
    options.EvictableSilence = 100ms;
    const server::Listener listener(options, Echo);
    const Context context = ClientContext();
    HeldThread held("http-handshake");
    ASSERT_TRUE(held.IsHeld());
    std::atomic<int> lateShaken = 0;
    std::thread late([&] { lateShaken = TlsClient(PortOf(listener), context.get()).ShakeHands() ? 1 : -1; });
    EXPECT_TRUE(AwaitConnections(listener, 1));
    // Its step waits for the thread, and the next client takes its place.
    std::atomic<int> nextShaken = 0;
    std::thread next([&] {
        TlsClient client(PortOf(listener), context.get());
        nextShaken = client.ShakeHands() && client.Ask(0) == "hello /0" ? 1 : -1;
    });
    EXPECT_TRUE(Await([&] { return lateShaken != 0; }));
    EXPECT_EQ(lateShaken, -1);
    EXPECT_EQ(nextShaken, 0);
    // The step is done with in vain, and the next shakes hands in the turn that the first held.
    held.Release();
    late.join();
    next.join();
    EXPECT_EQ(nextShaken, 1);
}

TEST(Listener, EndsWhileHandshakesWaitForTheirThread) {
    const TemporaryFolder folder;
    ListenerOptions options = WithCertificate(folder.Path());
    options.ConcurrentHandshakes = 1;
    auto listener = std::make_unique<server::Listener>(options, Echo);
    const int port = PortOf(*listener);
    const Context context = ClientContext();
    HeldThread held("http-handshake");
    ASSERT_TRUE(held.IsHeld());
    std::atomic<int> shaken = 0;
    std::vector<std::thread> clients;
    for (int client = 0; client < 3; ++client) {
        clients.emplace_back([&] { shaken += TlsClient(port, context.get()).ShakeHands() ? 1 : 0; });
    }
    // One step waits for the held thread, the others for its turn.
    EXPECT_TRUE(AwaitConnections(*listener, 3));
    std::thread ending([&] { listener.reset(); });
    EXPECT_TRUE(Await([] { return !ThreadNamed("http-io"); }));
    held.Release();
    ending.join();
    for (std::thread& client : clients) {
        client.join();
    }
    EXPECT_EQ(shaken, 0);
    EXPECT_FALSE(ThreadNamed("http-handshake"));
}

TEST(Listener, HandshakesTakeTurnsThatNoSilentClientHoldsAndKeptConnectionsNeedNone) {
    const TemporaryFolder folder;
    ListenerOptions options = WithCertificate(folder.Path());
    options.ConcurrentHandshakes = 1;
    // Past the clients' patience: a turn held by a client that sends nothing would keep every handshake waiting.
    options.HeadTimeout = 60s;
    const server::Listener listener(options, Echo);
    const Context context = ClientContext();
    const Client silent(PortOf(listener));
    const Client halfHello(PortOf(listener));
    EXPECT_TRUE(halfHello.Send(std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)));
    {
        const Client plain(PortOf(listener));
        plain.Send("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
        EXPECT_TRUE(plain.IsClosed());
    }
    ASSERT_TRUE(AwaitConnections(listener, 2));

    std::vector<std::thread> loops;
    std::atomic<int> answered = 0;
    for (int loop = 0; loop < 8; ++loop) {
        loops.emplace_back([&] {
            for (int handshake = 0; handshake < 20; ++handshake) {
                answered += static_cast<int>(AskOverTls(PortOf(listener), context.get(), 1).size());
            }
        });
    }
    // Beside them, one connection carries request after request without waiting for a turn.
    EXPECT_EQ(AskOverTls(PortOf(listener), context.get(), 50).size(), 50u);
    for (std::thread& loop : loops) {
        loop.join();
    }
    EXPECT_EQ(answered, 8 * 20);
    EXPECT_TRUE(AwaitConnections(listener, 2));
}

TEST(Listener, ShakesHandsOnlyOverEllipticCurves) {
    // OpenSSL's own settings, which offer finite-field groups too, rather than this machine's, which may not.
    CONF_modules_unload(1);
    const TemporaryFolder folder;
    const server::Listener listener(WithCertificate(folder.Path()), Echo);
    // A key exchange over 8192 bits of a finite field costs the server some 140 ms, 35 times one over P-384: a client
    // that offered only that would keep the handshake thread from everyone else.
    const struct {
        const char* Groups;
        bool IsAccepted;
    } cases[] = {{"X25519", true}, {"P-256", true}, {"P-384", true}, {"ffdhe8192", false}, {"ffdhe2048", false}};
    for (const auto& test : cases) {
        const Context context = ClientContext();
        ASSERT_EQ(SSL_CTX_set1_groups_list(context.get(), test.Groups), 1) << test.Groups;
        TlsClient client(PortOf(listener), context.get());
        EXPECT_EQ(client.ShakeHands() && client.Ask(0) == "hello /0", test.IsAccepted) << test.Groups;
    }
}

/// The function of that name that the process would call but for this file's.
template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using Control = int (*)(int, int, int, epoll_event*);

/// While one lives, each write that the process makes to a socket of the listener on this port sends at most a few
/// bytes, as a write to a socket whose buffer is all but full does; the test's own sockets write as ever. Such a socket
/// is reported writable again once the client has read some; here it is registered again with its epoll set instead,
/// which, being edge-triggered, then reports it writable at once.
class ShortWrites {
public:
    static constexpr std::size_t MostBytes = 3;

    explicit ShortWrites(int port) { cutPort = port; }
    ~ShortWrites() {
        cutPort = 0;
        const std::lock_guard lock(mutex);
        registrations.clear();
    }
    ShortWrites(const ShortWrites&) = delete;
    ShortWrites& operator=(const ShortWrites&) = delete;

    /// How many writes were cut short so far.
    static int Count() { return cut; }

    /// The bytes that a write of `size` to the socket may send.
    static std::size_t Allowed(int socket, std::size_t size) {
        const int port = cutPort;
        sockaddr_in local{};
        socklen_t length = sizeof local;
        if (port == 0 || size <= MostBytes || getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
            local.sin_family != AF_INET || ntohs(local.sin_port) != port) {
            return size;
        }
        ++cut;
        return MostBytes;
    }

    /// Notes what a socket was registered for, while writes are cut.
    static void Registered(int set, int operation, int socket, const epoll_event* event) {
        if (cutPort == 0) {
            return;
        }
        const std::lock_guard lock(mutex);
        if (operation == EPOLL_CTL_DEL || !event) {
            registrations.erase(socket);
        } else {
            registrations[socket] = {set, *event};
        }
    }

    /// After a write to the socket was cut short.
    static void Rearm(int socket) {
        static const auto control = Next<Control>("epoll_ctl");
        const std::lock_guard lock(mutex);
        if (const auto found = registrations.find(socket); found != registrations.end()) {
            epoll_event event = found->second.Event;
            control(found->second.Set, EPOLL_CTL_MOD, socket, &event);
        }
    }

private:
    struct Registration {
        int Set = -1;
        epoll_event Event{};
    };

    static inline std::atomic<int> cutPort = 0;
    static inline std::atomic<int> cut = 0;
    static inline std::mutex mutex;
    static inline std::map<int, Registration> registrations;
};

/// Asks with "Expect: 100-continue", sends the body once the answer has begun to come, and gives all that the
/// listener sent until it closed.
template <typename Send, typename Receive>
std::string AskToContinue(Send send, Receive receive) {
    send("POST /a HTTP/1.1\r\nHost: h\r\nContent-Length: 4\r\nExpect: 100-continue\r\nConnection: close\r\n\r\n");
    std::string heard = receive();
    send("abcd");
    for (std::string more; !(more = receive()).empty();) {
        heard += more;
    }
    return heard;
}

// A write may send only part of what it is given. "100 Continue" cut short would put part of a status line before
// the answer, and a TLS record cut short must be sent on from where it stopped.
TEST(Listener, SendsAWholeContinueAndAWholeAnswerThoughEachWriteTakesOnlyAFewBytes) {
    const TemporaryFolder folder;
    const Context context = ClientContext();
    for (const bool isTls : {false, true}) {
        const server::Listener listener(isTls ? WithCertificate(folder.Path()) : ListenerOptions{}, Echo);
        const auto converse = [&] {
            if (!isTls) {
                const Client client(PortOf(listener));
                return AskToContinue([&](std::string_view bytes) { client.Send(bytes); },
                                     [&] { return client.Some(); });
            }
            TlsClient client(PortOf(listener), context.get());
            if (!client.ShakeHands()) {
                return std::string();
            }
            return AskToContinue(
                [&](std::string_view bytes) {
                    SSL_write(client.tls.get(), bytes.data(), static_cast<int>(bytes.size()));
                },
                [&] {
                    char chunk[256];
                    const int size = SSL_read(client.tls.get(), chunk, sizeof chunk);
                    return std::string(chunk, static_cast<std::size_t>(std::max(size, 0)));
                });
        };
        const std::string whole = converse();
        EXPECT_THAT(whole, testing::StartsWith("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n"));
        EXPECT_THAT(whole, testing::EndsWith("\r\n\r\n4 bytes"));
        const int cutBefore = ShortWrites::Count();
        std::string cut;
        {
            const ShortWrites shortWrites(PortOf(listener));
            cut = converse();
        }
        EXPECT_EQ(cut, whole) << (isTls ? "over TLS" : "over plain HTTP");
        EXPECT_GT(ShortWrites::Count() - cutBefore, static_cast<int>(whole.size() / ShortWrites::MostBytes / 2))
            << "The listener's writes were not cut short";
    }
}

} // namespace
} // namespace vellora::test

// The socket's writes, as Asio makes them on Linux: `send` for one buffer and `sendmsg` for several; and its
// registrations, which `ShortWrites` makes again.

extern "C" int epoll_ctl(int set, int operation, int socket, epoll_event* event) {
    static const auto next = vellora::test::Next<vellora::test::Control>("epoll_ctl");
    const int result = next(set, operation, socket, event);
    if (result == 0) {
        vellora::test::ShortWrites::Registered(set, operation, socket, event);
    }
    return result;
}

extern "C" ssize_t send(int socket, const void* bytes, std::size_t size, int flags) {
    static const auto next = vellora::test::Next<ssize_t (*)(int, const void*, std::size_t, int)>("send");
    const std::size_t allowed = vellora::test::ShortWrites::Allowed(socket, size);
    const ssize_t sent = next(socket, bytes, allowed, flags);
    if (allowed < size) {
        vellora::test::ShortWrites::Rearm(socket);
    }
    return sent;
}

extern "C" ssize_t sendmsg(int socket, const msghdr* message, int flags) {
    static const auto next = vellora::test::Next<ssize_t (*)(int, const msghdr*, int)>("sendmsg");
    std::size_t size = 0;
    for (std::size_t buffer = 0; buffer < message->msg_iovlen; ++buffer) {
        size += message->msg_iov[buffer].iov_len;
    }
    std::size_t allowed = vellora::test::ShortWrites::Allowed(socket, size);
    if (allowed == size) {
        return next(socket, message, flags);
    }
    // As many of the buffers as hold the bytes allowed, the last of them shortened.
    std::vector<iovec> buffers(message->msg_iov, message->msg_iov + message->msg_iovlen);
    std::size_t count = 0;
    for (; count < buffers.size() && allowed > 0; ++count) {
        buffers[count].iov_len = std::min(buffers[count].iov_len, allowed);
        allowed -= buffers[count].iov_len;
    }
    msghdr shorter = *message;
    shorter.msg_iov = buffers.data();
    shorter.msg_iovlen = count;
    const ssize_t sent = next(socket, &shorter, flags);
    vellora::test::ShortWrites::Rearm(socket);
    return sent;
}
