#pragma once

#include "engine/net/HttpMessage.h"
#include "engine/tasks/TaskScope.h"

#include <map>

namespace vellora::engine {

class NetworkThread;

/// HTTP for the main thread. No call waits for the network, and answers arrive in the scheduler's frames.
class HttpClient {
public:
    /// Without a check, only certificates that the system trusts are accepted.
    explicit HttpClient(Scheduler& scheduler, CertificateCheck check = {});
    ~HttpClient();

    /// Sends the request now, and once. The future always gets a response, unless the client ends first.
    Future<HttpResponse> Send(HttpRequest request);

    /// True while any response is still to be delivered.
    bool IsBusy() const { return !waiting.empty(); }
    /// The requests that have not ended yet. The responses to all others arrive in the next frame.
    std::size_t TransfersUnderWay() const;

private:
    Task<> DeliverResponses();

    CertificateCheck certificateCheck;
    /// Started by the first request.
    std::unique_ptr<NetworkThread> network;
    std::map<std::uint64_t, Promise<HttpResponse>> waiting;
    std::uint64_t lastId = 0;
    TaskHandle delivery;
    TaskScope tasks;
};

} // namespace vellora::engine
