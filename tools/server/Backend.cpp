#include "server/Backend.h"

#include "base/Console.h"
#include "server/routes/Routes.h"

#include <malloc.h>

#include <future>

namespace vellora::server {
namespace {

/// Seconds after which a client that got 503 may try again: soon, since a queue empties fast.
constexpr const char* RetryAfter = "1";

constexpr std::size_t LargeBody = 64 << 10;

/// The largest body of a request that only reads which is worked out where it was read. Beyond it, reading the body's
/// document could keep the thread that reads the other connections.
constexpr std::size_t LargestBodyReadInPlace = 4 << 10;

Response Busy() {
    return {.Status = Status::ServiceUnavailable,
            .Body = R"({"success":false,"error":"The server is busy: try again in a second"})",
            .Headers = {{"Retry-After", RetryAfter}}};
}

} // namespace

/// A request from its arrival to its answer, which its steps share. After a large body, what working it out took is
/// given back to the system: the allocator would keep the small blocks of a document or a ghost in each worker's arena.
struct Backend::Exchange {
    Exchange(Request request, Reply answer) : Http(std::move(request)), Answer(std::move(answer)) {}
    ~Exchange() {
        if (Call && Http.Body.size() >= LargeBody) {
            malloc_trim(0);
        }
    }

    Request Http;
    Reply Answer;
    std::optional<server::Call> Call;
    std::optional<Aside> Rest;
};

Backend::Backend(const std::filesystem::path& dataFolder, const std::filesystem::path& content,
                 const engine::Clock& clock, const Limits& limits, const StoreOptions& storage)
    : Store(dataFolder, storage), Title(TitleContent::Read(content)), Outbox(dataFolder / "outbox"), Guards(limits),
      clock(clock), verifier(content, limits.ConcurrentVerifications),
      Hashing(limits.ConcurrentHashes, limits.QueuedHashes),
      Verifying(limits.ConcurrentVerifications, limits.QueuedVerifications),
      Requests(limits.RequestWorkers, limits.QueuedRequests), Uses(1, limits.QueuedUses) {
    AddTitleRoutes(router);
    AddLoginRoutes(router);
    AddAccountRoutes(router);
    AddSignInRoutes(router);
    AddPasswordResetRoutes(router);
    AddPlayerDataRoutes(router);
    AddFileRoutes(router);
    AddShopRoutes(router);
    AddGhostRoutes(router);
}

void Backend::Serve(Request request, Reply reply) {
    auto exchange = std::make_shared<Exchange>(std::move(request), std::move(reply));
    // A request that only reads waits for no writer, and takes less time than handing it to a worker and its answer
    // back; on a busy machine each of those waits for a processor. So it is worked out on the calling thread.
    if (exchange->Http.Body.size() <= LargestBodyReadInPlace && router.OnlyReads(exchange->Http)) {
        Work(exchange, Place::InPlace);
        return;
    }
    if (!Requests.TryPost([this, exchange] { Work(exchange, Place::OnAWorker); })) {
        exchange->Answer(Busy());
    }
}

Response Backend::Handle(const Request& request) {
    std::promise<Response> answer;
    std::future<Response> answered = answer.get_future();
    Serve(request, [&answer](Response response) { answer.set_value(std::move(response)); });
    return answered.get();
}

void Backend::Work(const std::shared_ptr<Exchange>& exchange, Place place) {
    exchange->Call.emplace(server::Call{exchange->Http, Store, Title, verifier, Guards, Outbox,
                                        std::chrono::floor<std::chrono::seconds>(clock.UtcNow()), Secret});
    Outcome outcome = router.Dispatch(*exchange->Call);
    // A route that only reads leaves its session's use, since writing it waits for the writer: a worker writes it
    // before the answer, as any other route does, and a request worked out in place leaves it to a thread of its own.
    if (const std::optional<DueUse>& use = exchange->Call->UseToWrite) {
        if (place == Place::OnAWorker) {
            NoteUse(*use);
        } else {
            LeaveUse(*use);
        }
    }
    if (Response* response = std::get_if<Response>(&outcome)) {
        exchange->Answer(std::move(*response));
        return;
    }
    Aside& aside = exchange->Rest.emplace(std::move(std::get<Aside>(outcome)));
    const auto finish = [exchange] { exchange->Answer(Router::Finish(*exchange->Rest, *exchange->Call)); };
    if (!PoolFor(aside.Where).TryPost(finish)) {
        if (aside.IfTurnedAway) {
            aside.IfTurnedAway();
        }
        exchange->Answer(Busy());
    }
}

/// A use that finds the queue full is dropped: it stays due, and the session's next request writes it. A session read
/// from many connections at once has one use waiting, not one for each read.
void Backend::LeaveUse(const DueUse& use) {
    {
        const std::lock_guard lock(usesMutex);
        if (!usesLeft.insert(use.Hash).second) {
            return;
        }
    }
    const auto forget = [this, hash = use.Hash] {
        const std::lock_guard lock(usesMutex);
        usesLeft.erase(hash);
    };
    bool isPosted = false;
    try {
        isPosted = Uses.TryPost([this, use, forget] {
            NoteUse(use);
            forget();
        });
    } catch (...) {
        // Short of memory: the use is dropped like one that finds the queue full.
    }
    if (!isPosted) {
        forget();
    }
}

void Backend::NoteUse(const DueUse& use) {
    try {
        Store.Accounts.Note(use);
    } catch (...) {
        Console::ReportCurrentException("writing a session's use");
    }
}

WorkerPool& Backend::PoolFor(Pool pool) {
    return pool == Pool::Hashing ? Hashing : Verifying;
}

} // namespace vellora::server
