/*
 * Hands requests to a network thread and resolves their futures from a task of the scheduler. An
 * id links each waiting promise to its completion. The delivery task ends once no promise is left,
 * and the next request starts it again.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/detail/NetworkThread.h"
#include "engine/tasks/Waits.h"

namespace vellora::engine {

HttpClient::HttpClient(Scheduler& scheduler, CertificateCheck check)
    : certificateCheck(std::move(check)), tasks(scheduler) {}

HttpClient::~HttpClient() = default;

Future<HttpResponse> HttpClient::Send(HttpRequest request) {
    if (!network) {
        network = std::make_unique<NetworkThread>(certificateCheck);
    }
    Future<HttpResponse> response = waiting[++lastId].GetFuture();
    network->Submit(lastId, std::move(request));
    if (!delivery.IsRunning()) {
        delivery = tasks.Start(DeliverResponses());
    }
    return response;
}

std::size_t HttpClient::TransfersUnderWay() const {
    // A counted completion still has its promise waiting, so this cannot go below zero: three
    // waiting and one completed make two.
    return network ? waiting.size() - network->CompletionCount() : 0;
}

Task<> HttpClient::DeliverResponses() {
    while (IsBusy()) {
        co_await NextFrame();
        for (NetworkThread::Completion& completion : network->TakeCompletions()) {
            waiting.extract(completion.Id).mapped().Resolve(std::move(completion.Response));
        }
    }
}

} // namespace vellora::engine
