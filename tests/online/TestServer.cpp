/*
 * Runs the game's backend on a local port and lets a test disturb single answers. The listener
 * hands a request to Post, a worker serves it, and Admit records it and picks the first rule that
 * matches, before the backend or the fault gives the answer. The rules, the recorded requests and
 * the count of held ones are shared between the test and the workers under one mutex. Held
 * requests wait in Admit until Release, which Stop therefore calls before it drops the listener.
 */
#include "online/TestServer.h"

#include "engine/net/HttpClient.h"
#include "services/backend/ServiceRegistry.h"

#include <httplib.h>

namespace vellora::test {
namespace {

/// The text between the first `opening` and the next quotation mark.
std::string QuotedAfter(const std::string& page, std::string_view opening) {
    const std::size_t found = page.find(opening);
    if (found == std::string::npos) {
        throw std::runtime_error("Unexpected page: " + page);
    }
    const std::size_t start = found + opening.size();
    return page.substr(start, page.find('"', start) - start);
}

std::string BodyOf(const httplib::Result& result) {
    return result ? result->body : "no answer";
}

} // namespace

TestServer::TestServer(const engine::Clock* clock, server::ListenerOptions options, const server::Limits& limits)
    : backend(data.Path(), InstalledDataFolder() / "content", clock ? *clock : systemClock, limits),
      options(std::move(options)) {
    // The port is chosen once, before the first start, so a later Stop and Start come back at the
    // same address and url stays valid.
    ReservePort();
    Start();
    url = listener->Url();
}

TestServer::~TestServer() {
    Stop();
    close(reservation);
}

/// A socket that is bound but never listens keeps other tests off the port while the server is down.
void TestServer::ReservePort() {
    reservation = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int on = 1;
    // Port 0 lets the system choose, and getsockname reads the choice back. SO_REUSEADDR is for
    // the listener, which binds the same port beside this socket; it is set after the bind, so
    // that the bind itself still asks for a port of its own.
    if (bind(reservation, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(reservation, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        setsockopt(reservation, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        throw std::system_error(errno, std::generic_category(), "No port for the test server");
    }
    options.Port = ntohs(address.sin_port);
}

void TestServer::Stop() {
    // A held request would otherwise go on waiting in Admit while the listener is taken down.
    Release();
    listener.reset();
}

void TestServer::Start() {
    listener.emplace(options, std::bind_front(&TestServer::Post, this));
}

void TestServer::SetTitleData(const std::string& key, const std::string& value) {
    // No table is changed here: the transaction is held for its scope, until the map has its new
    // value.
    const server::Database::Transaction keepsRequestsOut(Store().Tables);
    backend.Title.Data[key] = value;
}

void TestServer::SetShards(const std::string& playerId, int shards) {
    // The store can only be told a difference: to get from 80 to 50 it is given -30.
    Store().Economy.AddShards(playerId, shards - Store().Economy.Shards(playerId));
}

void TestServer::Inject(std::string pathEnd, Fault fault, int times) {
    Inject([pathEnd](const server::Request& request) { return request.Path.ends_with(pathEnd); }, std::move(fault),
           times);
}

void TestServer::Inject(Matcher matcher, Fault fault, int times) {
    const std::lock_guard lock(mutex);
    // Rules are tried in the order they were added, so an earlier one hides a later one for the
    // same path until its times are used up.
    rules.push_back({std::move(matcher), std::move(fault), times});
}

void TestServer::Release() {
    const std::lock_guard lock(mutex);
    rules.clear();
    heldCount = 0;
    // A counter and not a flag: a waiting request compares it with the value it started from, so
    // one that is held after this call waits for the next Release. The count of held ones is reset
    // here, not by the threads that wake.
    ++releaseCount;
    released.notify_all();
}

int TestServer::HeldCount() const {
    const std::lock_guard lock(mutex);
    return heldCount;
}

std::vector<server::Request> TestServer::Requests(std::string_view pathEnd) const {
    const std::lock_guard lock(mutex);
    std::vector<server::Request> matches;
    std::copy_if(requests.begin(), requests.end(), std::back_inserter(matches),
                 [pathEnd](const server::Request& request) { return request.Path.ends_with(pathEnd); });
    return matches;
}

Connection TestServer::Pace(engine::World& world) const {
    return world.FrameStarting.Subscribe([this, &registry = world.Use<ServiceRegistry>()] {
        // Holds the frame back while more transfers are under way than are held. With three under
        // way and one held it waits for two answers; counting the held one as well would stop the
        // world for good.
        while (registry.HasServiceBackend() && std::cmp_greater(registry.Http().TransfersUnderWay(), HeldCount())) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
}

std::string TestServer::SignIn(const std::string& pageUrl, std::map<std::string, std::string> fields) {
    httplib::Client browser(url);
    // The addresses taken from the pages are sent as they stand, without being encoded a second
    // time.
    browser.set_url_encode(false);
    // The page's address has to begin with this server's own, which is cut off to leave the path.
    const std::string page = BodyOf(browser.Get(pageUrl.substr(url.size()).c_str()));
    const std::string action = QuotedAfter(page, "action=\"");
    httplib::Params form(fields.begin(), fields.end());
    form.emplace("state", QuotedAfter(page, "name=\"state\" value=\""));
    const bool isPosted = QuotedAfter(page, "method=\"") == "post";
    return QuotedAfter(BodyOf(isPosted ? browser.Post(action.c_str(), form) : browser.Get(action.c_str(), form, {})),
                       "url=");
}

void TestServer::Post(server::Request request, server::Reply reply) {
    // The worker runs after this call has returned, so it gets copies of the request and the
    // reply. When the queue takes no more, the caller is told to retry after a second instead of
    // being kept waiting.
    const bool isQueued = workers.TryPost([this, request, reply] { reply(Serve(request)); });
    if (!isQueued) {
        reply({.Status = server::Status::ServiceUnavailable, .Headers = {{"Retry-After", "1"}}});
    }
}

server::Response TestServer::Serve(const server::Request& request) {
    const std::optional<Fault> fault = Admit(request);
    // A held request has been released by the time Admit returns, and is then served like any
    // other.
    if (!fault || fault->What == Fault::Kind::Hold) {
        return backend.Handle(request);
    }
    if (fault->What == Fault::Kind::CutShort) {
        // The backend does the whole work and only the answer is cut, at byte 50 of 100 for
        // example. What the request changed stays changed, although the client sees a failure. The
        // plain fault below never reaches the backend.
        server::Response response = backend.Handle(request);
        response.CutAfter = response.Body.size() / 2;
        return response;
    }
    return {.Status = fault->Status, .Body = fault->Body};
}

std::optional<Fault> TestServer::Admit(const server::Request& request) {
    std::unique_lock lock(mutex);
    // Recorded before a rule can hold it, so a test sees a request in Requests while it is still
    // waiting.
    requests.push_back(request);
    const auto rule = std::find_if(rules.begin(), rules.end(), [&request](const Rule& candidate) {
        return candidate.Remaining != 0 && candidate.Matches(request);
    });
    if (rule == rules.end()) {
        return std::nullopt;
    }
    // Always is left as it is, so such a rule never reaches the 0 that would take it out of the
    // search.
    rule->Remaining -= rule->Remaining == Always ? 0 : 1;
    // Copied, because Release clears the rules while this thread waits, and the iterator is
    // invalid afterwards.
    const Fault fault = rule->Fault;
    if (fault.What == Fault::Kind::Hold) {
        ++heldCount;
        released.wait(lock, [this, before = releaseCount] { return releaseCount != before; });
    }
    return fault;
}

} // namespace vellora::test
