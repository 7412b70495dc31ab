#pragma once

#include "engine/platform/Clock.h"
#include "server/GhostVerifier.h"
#include "server/Router.h"
#include "server/limits/Limits.h"
#include "server/limits/WorkerPool.h"

#include <mutex>
#include <set>

namespace vellora::server {

/// The game's own service and the hosted service in one, without the network: a `Listener` hands it the requests.
/// A request that only reads is worked out where it arrives; the others on threads of its own: quick ones on the
/// request workers, and each slow step (a password hash, the replay of a ghost) on a pool of its kind, so that no
/// worker waits for one. A full queue answers 503 at once.
class Backend {
public:
    /// Throws when the content is malformed or the data folder cannot be used (see `Store`).
    Backend(const std::filesystem::path& dataFolder, const std::filesystem::path& content, const engine::Clock& clock,
            const Limits& limits = {}, const StoreOptions& storage = {});

    /// Answers through `reply` from another thread, or at once with 503 and `Retry-After` when the workers have too
    /// much to do; a request that only reads, with a small body, is answered on the calling thread before it returns.
    /// Any thread may call it. It never throws.
    void Serve(Request request, Reply reply);
    /// Serves the request and waits for its answer. For tests and tools that ask one question at a time.
    Response Handle(const Request& request);

    server::Store Store;
    TitleContent Title;
    /// Each mail is a text file here.
    const std::filesystem::path Outbox;
    /// The throttles that every request shares.
    Safeguards Guards;
    /// Given by the program that started the server, so that its game can tell this server from another; see
    /// `ServerProof`. Set it before the first request.
    std::string Secret;

private:
    struct Exchange;
    /// Where a request is worked out.
    enum class Place { OnAWorker, InPlace };

    void Work(const std::shared_ptr<Exchange>& exchange, Place place);
    /// Hands a session's use to `Uses`.
    void LeaveUse(const DueUse& use);
    void NoteUse(const DueUse& use);
    WorkerPool& PoolFor(Pool pool);

    const engine::Clock& clock;
    GhostVerifier verifier;
    Router router;
    std::mutex usesMutex;
    /// The hashes of the sessions whose uses wait for `Uses`.
    std::set<std::string> usesLeft;

public:
    /// Last, so that they finish their work before anything that it uses goes; the request workers first, since they
    /// hand work to the others; and the uses' thread before them, since only the listener's threads hand it work.
    WorkerPool Hashing;
    WorkerPool Verifying;
    WorkerPool Requests;
    /// Writes the uses of sessions that reads answered in place left, one at a time, since each waits for the writer.
    WorkerPool Uses;
};

} // namespace vellora::server
