#pragma once

#include "engine/scene/World.h"
#include "server/Backend.h"
#include "server/http/Listener.h"
#include "server/limits/WorkerPool.h"
#include "support/TestFolders.h"

#include <condition_variable>

namespace vellora::test {

/// What happens to a request in place of its normal answer.
struct Fault {
    /// The request is not carried out, and gets this answer.
    static Fault Answer(int status, std::string body = {}) { return {Kind::Answer, status, std::move(body)}; }
    /// The request is carried out, but the connection breaks in the middle of the answer.
    static Fault CutShort() { return {Kind::CutShort}; }
    /// The request waits for `TestServer::Release`, and is then served as usual.
    static Fault Hold() { return {Kind::Hold}; }

    enum class Kind { Answer, CutShort, Hold } What;
    int Status = 0;
    std::string Body;
};

/// The server's own code on a loopback port of its own, with the shipped content and an empty store, and with the seam
/// that the shipped program lacks: a test can read and change its state, watch its requests and spoil them.
class TestServer {
public:
    using Matcher = std::function<bool(const server::Request&)>;

    static constexpr int Always = -1;

    /// It is up from the start. Without a clock it uses the system's. With a certificate it speaks TLS.
    explicit TestServer(const engine::Clock* clock = nullptr, server::ListenerOptions options = {},
                        const server::Limits& limits = {});
    ~TestServer();

    /// It stays the same while the server is down, when connections are refused.
    const std::string& Url() const { return url; }
    void Stop();
    void Start();

    /// Any thread may use the store. Change `Title` only before the requests that read it.
    server::Backend& Backend() { return backend; }
    server::Store& Store() { return backend.Store; }
    void SetTitleData(const std::string& key, const std::string& value);
    void SetShards(const std::string& playerId, int shards);

    /// Spoils the next `times` requests whose path ends like this, such as "/hello" or "/GetUserData".
    void Inject(std::string pathEnd, Fault fault, int times = Always);
    void Inject(Matcher matcher, Fault fault, int times = Always);
    /// Removes every fault and lets the held requests go on.
    void Release();
    int HeldCount() const;

    /// Every request that has arrived and whose path ends like this, in order.
    std::vector<server::Request> Requests(std::string_view pathEnd = {}) const;

    /// While the connection lasts, each frame of the game in that world first waits for the answers that are due, so
    /// that a request takes one frame however fast the test runs them. Held requests are not waited for.
    Connection Pace(engine::World& world) const;

    /// Plays the player in the browser: opens the sign-in page that the game asked for and submits its form.
    /// Gives the link that the last page sends the browser to.
    std::string SignIn(const std::string& pageUrl, std::map<std::string, std::string> fields);

private:
    struct Rule {
        Matcher Matches;
        test::Fault Fault;
        int Remaining;
    };

    void ReservePort();
    void Post(server::Request request, server::Reply reply);
    server::Response Serve(const server::Request& request);
    std::optional<Fault> Admit(const server::Request& request);

    TemporaryFolder data;
    engine::SystemClock systemClock;
    server::Backend backend;
    server::ListenerOptions options;
    int reservation = -1;
    std::string url;

    mutable std::mutex mutex;
    std::condition_variable released;
    std::vector<Rule> rules;
    std::vector<server::Request> requests;
    int heldCount = 0;
    int releaseCount = 0;

    /// Run the requests, so that a held one holds up only its own thread.
    server::WorkerPool workers{16, 256};
    std::optional<server::Listener> listener;
};

} // namespace vellora::test
