#pragma once

#include "engine/net/detail/CertificateJudge.h"
#include "engine/net/detail/Transfer.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace vellora::engine {

/// Runs transfers side by side on a thread of its own, where a TLS handshake costs no frame any time.
/// Destroying it drops the transfers that are under way.
class NetworkThread {
public:
    struct Completion {
        std::uint64_t Id;
        HttpResponse Response;
    };

    explicit NetworkThread(CertificateCheck check);
    ~NetworkThread();

    void Submit(std::uint64_t id, HttpRequest request);
    /// What has ended since the last call, in the order of ending.
    std::vector<Completion> TakeCompletions();
    std::size_t CompletionCount();

private:
    void Run();
    void Begin(std::unique_ptr<Transfer> transfer);
    void CollectEnded();
    void Complete(Transfer& transfer, CURLcode result);

    const CertificateCheck check;
    CURLM* multi = nullptr;

    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> submitted;
    std::vector<Completion> completions;

    // Only the network thread touches these two.
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::map<std::string, CertificateJudge> judges;

    std::atomic<bool> isStopping = false;
    std::thread thread;
};

} // namespace vellora::engine
