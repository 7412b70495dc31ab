/*
 * Drives transfers through one curl multi handle on a dedicated thread. Submitting queues a
 * transfer and wakes the loop, which starts what is queued, lets curl make progress, turns ended
 * transfers into completions and sleeps until something happens. The two sides exchange work
 * through two lists under one mutex.
 */
#include "engine/net/detail/NetworkThread.h"

#include <stdexcept>

namespace vellora::engine {
namespace {

/// The library cuts this short for its own timers, and `Submit` wakes the thread.
constexpr int IdleWaitMilliseconds = 60'000;

} // namespace

NetworkThread::NetworkThread(CertificateCheck check) : check(std::move(check)) {
    // The static runs curl's global setup once, and a failure is remembered, so later
    // constructions throw too.
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK || (multi = curl_multi_init()) == nullptr) {
        throw std::runtime_error("The HTTP library could not be set up");
    }
    thread = std::thread(&NetworkThread::Run, this);
}

NetworkThread::~NetworkThread() {
    // The flag is set before the wakeup, so the loop sees it when its poll returns. Without the
    // wakeup, the join could last as long as the idle wait.
    isStopping = true;
    curl_multi_wakeup(multi);
    thread.join();
    // With the thread joined, its map can be used here. Handles leave the multi handle before they
    // are destroyed, and the judges, being members, outlive the connections closed by the cleanup.
    for (const auto& [handle, transfer] : running) {
        curl_multi_remove_handle(multi, handle);
    }
    running.clear();
    curl_multi_cleanup(multi);
}

void NetworkThread::Submit(std::uint64_t id, HttpRequest request) {
    auto transfer = std::make_unique<Transfer>(id, std::move(request));
    const std::lock_guard lock(mutex);
    submitted.push_back(std::move(transfer));
    curl_multi_wakeup(multi);
}

std::vector<NetworkThread::Completion> NetworkThread::TakeCompletions() {
    const std::lock_guard lock(mutex);
    return std::exchange(completions, {});
}

std::size_t NetworkThread::CompletionCount() {
    const std::lock_guard lock(mutex);
    return completions.size();
}

void NetworkThread::Run() {
    while (!isStopping) {
        std::unique_lock lock(mutex);
        // The queue is swapped out so that transfers start without the lock. Completing a rejected
        // one locks the same mutex, which is not recursive.
        auto arrivals = std::exchange(submitted, {});
        lock.unlock();
        for (auto& transfer : arrivals) {
            Begin(std::move(transfer));
        }
        int runningCount = 0;
        curl_multi_perform(multi, &runningCount);
        CollectEnded();
        curl_multi_poll(multi, nullptr, 0, IdleWaitMilliseconds, nullptr);
    }
}

void NetworkThread::Begin(std::unique_ptr<Transfer> transfer) {
    CURL* handle = transfer->Handle();
    // One judge serves all transfers to a host. It is not erased while the thread runs, and map
    // nodes do not move, so curl's pointer to it stays valid for kept connections.
    CertificateJudge& judge = judges.emplace(transfer->Host(), CertificateJudge{transfer->Host(), check}).first->second;
    if (handle != nullptr && judge.Attach(handle) && curl_multi_add_handle(multi, handle) == CURLM_OK) {
        running.emplace(handle, std::move(transfer));
    } else {
        // A rejected request completes as well, so its promise does not wait for ever.
        Complete(*transfer, CURLE_BAD_FUNCTION_ARGUMENT);
    }
}

void NetworkThread::CollectEnded() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        if (message->msg == CURLMSG_DONE) {
            // The extracted node keeps the transfer alive to the end of the block. The message is
            // read before the handle is removed, because removal invalidates it.
            const auto ended = running.extract(message->easy_handle);
            Complete(*ended.mapped(), message->data.result);
            curl_multi_remove_handle(multi, ended.key());
        }
    }
}

void NetworkThread::Complete(Transfer& transfer, CURLcode result) {
    const std::lock_guard lock(mutex);
    completions.push_back({transfer.Id(), transfer.Finish(result)});
}

} // namespace vellora::engine
