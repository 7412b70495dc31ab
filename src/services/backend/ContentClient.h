/*
 * Implements the content client on an HTTP client and a REST client that it holds by reference, so
 * both must outlive it. The status and the latest path are changed by running downloads, while the
 * two base addresses come from outside through their setters.
 */
#pragma once

#include "engine/net/HttpClient.h"
#include "services/backend/IContentClient.h"

#include <filesystem>

namespace vellora {

class IRestClient;

namespace engine {
struct Folders;
} // namespace engine

namespace Paths {

/// Where downloaded ghosts lie, each named by its id.
std::filesystem::path GetGhostDownloadPath(const engine::Folders& folders);

} // namespace Paths

class ContentClient final : public IContentClient {
public:
    ContentClient(engine::Scheduler& scheduler, engine::HttpClient& http, IRestClient& restClient,
                  std::filesystem::path downloadFolder)
        : http(http), restClient(restClient), downloadFolder(std::move(downloadFolder)), tasks(scheduler) {}

    std::string BaseUrl() const override { return baseUrl; }
    void SetBaseUrl(std::string url) override;
    std::string GhostBaseUrl() const override { return ghostBaseUrl; }
    void SetGhostBaseUrl(std::string url) override;

    void DownloadGhost(std::string ghostId) override;
    GhostDownload CurrentStatus() const override { return currentStatus; }
    std::string LatestDownloadedGhostPath() const override { return latestDownloadedGhostPath; }
    // SetGhostBaseUrl has dropped the final slashes, so exactly one joins the two parts: after
    // setting "x/g//", the id "7" gives "x/g/7".
    std::string GetGhostDownloadUrl(const std::string& ghostId) const override { return ghostBaseUrl + "/" + ghostId; }

private:
    engine::Task<> Download(std::string ghostId);
    engine::Future<engine::HttpResponse> GetGhostAsync(const std::string& ghostId);
    bool Store(const std::string& ghostId, std::string_view bytes);
    void SetStatus(GhostDownload status);

    engine::HttpClient& http;
    IRestClient& restClient;
    std::filesystem::path downloadFolder;
    std::string baseUrl;
    std::string ghostBaseUrl;
    std::string latestDownloadedGhostPath;
    GhostDownload currentStatus = GhostDownload::Idle;
    // Declared last and so destroyed first, while the members that a download uses still exist.
    // New members belong above it.
    engine::TaskScope tasks;
};

} // namespace vellora
