/*
 * Checks how the load tool reads what it measures, from literal text and bytes and from a listener
 * in the same process. The parsers for process times, TLS records and JSON fields get hand-made
 * input with the expected result beside it. The tests that need a server start one with a small
 * handler, take the port from its address and talk to it through the tool's own connections. For
 * the ghost's record the server's own writer makes the input, so the two sides can't drift apart
 * unnoticed.
 */
#include "ghost/GhostMetaData.h"
#include "server/Router.h"
#include "server/http/Listener.h"
#include "serverload/Load.h"
#include "serverload/Wire.h"
#include "services/backend/rest/RestRecords.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace vellora::test {
namespace {

using namespace std::chrono_literals;

/// A TLS record of `type` that holds `size` bytes.
std::string Record(char type, std::size_t size) {
    // The length goes in two bytes, the high one first: 300 becomes 1 and 44. There is room for at
    // most 65535.
    return std::string{type, 3, 3, static_cast<char>(size >> 8), static_cast<char>(size & 0xff)} +
           std::string(size, 'x');
}

TEST(LoadTool, ReadsAProcesssTimeFromItsStatFile) {
    // After the name: state, parent, group, session, terminal, its group, flags, four counts of faults, then the user
    // and system times (17 and 23), then those of the children it has waited for (30 and 40), which are not its own.
    const std::string fields = " S 1 4242 4242 0 -1 4194560 100 200 3 4 17 23 30 40 20 0 9 0 1000";
    // The first two give 17 + 23 = 40 ticks. The second name holds a space and a bracket, so only
    // the last bracket may end it. A name that never ends, or no text at all, gives 0.
    const struct {
        std::string Stat;
        std::int64_t Ticks;
    } cases[] = {
        {"4242 (vellora-server)" + fields, 40},
        {"4242 (a b) c)" + fields, 40},
        {"4242 (a b" + fields, 0},
        {"", 0},
    };
    for (const auto& [stat, ticks] : cases) {
        EXPECT_EQ(load::ProcessTicks(stat), ticks) << stat;
    }
}

TEST(LoadTool, KnowsWhenAServerHasSentItsPartOfAHandshake) {
    constexpr char Handshake = 22;
    constexpr char Cipher = 20;
    constexpr char Alert = 21;
    constexpr char Encrypted = 23;
    const std::string hello = Record(Handshake, 90);
    const std::string encrypted = Record(Encrypted, 300);
    // The flight ends with a whole encrypted record after the cipher record, so 200 of its 305
    // bytes aren't enough. An alert ends it by itself.
    const struct {
        std::string Bytes;
        bool Ends;
    } cases[] = {
        {"", false},
        {hello.substr(0, 3), false},
        {hello, false},
        {hello + Record(Cipher, 1), false},
        {hello + Record(Cipher, 1) + encrypted.substr(0, 200), false},
        {hello + Record(Cipher, 1) + encrypted, true},
        {Record(Alert, 2), true},
    };
    for (const auto& [bytes, ends] : cases) {
        EXPECT_EQ(load::EndsServerFlight(bytes), ends) << bytes.size() << " bytes";
    }
}

TEST(LoadTool, AHelloMadeOnceOpensANewHandshakeEachTimeItIsSent) {
    const TemporaryFolder folder;
    const server::ListenerOptions options{.Certificate = folder.Path() / "certificate.pem",
                                          .PrivateKey = folder.Path() / "key.pem"};
    // The listener below is given these paths, so the files are written first.
    load::WriteSelfSignedCertificate(options.Certificate, options.PrivateKey);
    const server::Listener listener(options, [](server::Request, server::Reply reply) { reply({}); });
    const load::Target plain{.Port = std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1))};
    const load::TlsClient tls;
    // Equal flights would collapse into one entry, so three entries mean that no two were alike.
    std::set<std::string> flights;
    for (int sent = 0; sent < 3; ++sent) {
        load::Socket socket(plain, 20s);
        ASSERT_TRUE(socket.Send(tls.Hello()));
        const std::string flight = socket.ReceiveUntil(load::EndsServerFlight);
        EXPECT_TRUE(load::EndsServerFlight(flight));
        // A handshake's first record, not an alert.
        EXPECT_THAT(flight, testing::StartsWith("\x16\x03\x03"));
        flights.insert(flight);
    }
    // Each with a random, a key and a signature of its own: the server did the whole work three times.
    EXPECT_EQ(flights.size(), 3u);
}

TEST(LoadTool, ReadsAGhostsVerdictAsTheServerWritesItsRecord) {
    using enum GhostVerificationStatus;
    for (const GhostVerificationStatus verdict : {Pending, Success, Inconclusive, Fail, Duplicate}) {
        const GhostMetaData record{.Id = "relabelled-0-1", .PlayerId = "0123456789abcdef", .Status = verdict};
        EXPECT_EQ(load::NumberField(server::JsonResponse(record).Body, "status"), static_cast<int>(verdict))
            << server::JsonResponse(record).Body;
    }
    // A number in quotes doesn't count as one, and a missing field is told apart from a status of
    // 0.
    EXPECT_EQ(load::NumberField(R"({"status":"4"})", "status"), std::nullopt);
    EXPECT_EQ(load::NumberField(R"({"success":false,"error":"There is no such ghost"})", "status"), std::nullopt);
}

TEST(LoadTool, ReadsHowLongAnAnswerSaysToWaitFromItsHeadAlone) {
    const server::Listener listener({}, [](server::Request request, server::Reply reply) {
        // The body imitates the header in both answers, so a reader that went past the head would
        // find 9 where 0 or 7 is due.
        server::Response response{.Status = 200, .Body = "\r\nRetry-After: 9\r\n"};
        if (request.Path == "/busy") {
            response.Status = 503;
            response.Headers = {{"Retry-After", "7"}};
        }
        reply(std::move(response));
    });
    const load::Target target{.Port = std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1))};
    const struct {
        std::string Path;
        int Status;
        std::chrono::seconds Wait;
    } cases[] = {
        {"/quiet", 200, 0s},
        {"/busy", 503, 7s},
    };
    // Carries both requests in turn, so bytes left over from the first answer would spoil the
    // second.
    load::Connection kept(target, 20s);
    for (const auto& [path, status, wait] : cases) {
        for (const load::Answer& answer :
             {load::Exchange(target, load::Get(path), 20s), kept.Exchange(load::Get(path))}) {
            EXPECT_EQ(answer.Status, status) << path;
            EXPECT_EQ(answer.RetryAfter, wait) << path;
        }
    }
}

} // namespace
} // namespace vellora::test
