/*
 * Fetches a ghost by its id and tells its progress as a status. DownloadGhost starts a task that
 * first asks the service for the ghost's verdict, then fetches the bytes and stores them under the
 * id in the download folder. The steps report through SetStatus, so overlapping downloads would
 * share one status.
 */
#include "services/backend/ContentClient.h"

#include "base/Files.h"
#include "engine/net/Url.h"
#include "engine/platform/Folders.h"
#include "services/backend/rest/Endpoints.h"
#include "services/backend/rest/RestClient.h"
#include "services/backend/rest/RestRecords.h"

namespace vellora {
namespace {

// If there is nothing but slashes, find_last_not_of gives npos, and npos + 1 wraps to 0, so "//"
// becomes empty. "ab//" is cut at index 2 and gives "ab".
std::string WithoutFinalSlashes(std::string url) {
    url.erase(url.find_last_not_of('/') + 1);
    return url;
}

/// The id may come from anyone's link, so it must not be able to leave its path segment.
std::string GhostPath(const std::string& ghostId) {
    return Endpoints::Ghost + engine::EscapePathSegment(ghostId);
}

// The explicit length 2 keeps the NUL among the forbidden characters; a view made from the bare
// literal would end before it.
bool IsFileName(const std::string& text) {
    return text != "." && text != ".." && text.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

/// The status in which a verdict other than `Success` leaves a download.
GhostDownload StatusAfterRefusal(GhostVerificationStatus verdict) {
    switch (verdict) {
        case GhostVerificationStatus::Pending: return GhostDownload::Verifying;
        case GhostVerificationStatus::Inconclusive:
        case GhostVerificationStatus::Fail:
        case GhostVerificationStatus::Duplicate: return GhostDownload::Error;
        default: return GhostDownload::Downloading;
    }
}

} // namespace

std::filesystem::path Paths::GetGhostDownloadPath(const engine::Folders& folders) {
    return folders.AppData / "downloads" / "ghosts";
}

void ContentClient::SetBaseUrl(std::string url) {
    baseUrl = WithoutFinalSlashes(std::move(url));
}

void ContentClient::SetGhostBaseUrl(std::string url) {
    ghostBaseUrl = WithoutFinalSlashes(std::move(url));
}

void ContentClient::DownloadGhost(std::string ghostId) {
    SetStatus(GhostDownload::PrepareDownload);
    if (!ghostId.empty()) {
        SetStatus(GhostDownload::Downloading);
        tasks.Start(Download(std::move(ghostId)));
    }
}

// Takes the id by value, since the coroutine goes on after DownloadGhost has returned.
engine::Task<> ContentClient::Download(std::string ghostId) {
    const auto record = co_await restClient.GetAsync<GhostMetaData>(GhostPath(ghostId));
    // Only a verdict that has arrived and is not `Success` ends the pass here. When the record
    // request fails or brings no data, the file is still asked for, and its own response decides.
    if (record.Success && record.Data && record.Data->Status != GhostVerificationStatus::Success) {
        SetStatus(StatusAfterRefusal(record.Data->Status));
        co_return;
    }
    const engine::HttpResponse file = co_await GetGhostAsync(ghostId);
    const bool isStored = file.IsSuccess() && !file.Body.empty() && Store(ghostId, file.Body);
    SetStatus(isStored ? GhostDownload::Finished : GhostDownload::Error);
}

engine::Future<engine::HttpResponse> ContentClient::GetGhostAsync(const std::string& ghostId) {
    return http.Send({.Url = baseUrl + GhostPath(ghostId), .Timeout = RestClient::DEFAULT_REQUEST_TIMEOUT_SECONDS});
}

bool ContentClient::Store(const std::string& ghostId, std::string_view bytes) {
    const std::filesystem::path file = downloadFolder / ghostId;
    if (!IsFileName(ghostId) || WriteFileAtomically(file, bytes)) {
        return false;
    }
    // Set before Download reports `Finished`, so a listener to that status can already read the
    // path.
    latestDownloadedGhostPath = file;
    return true;
}

void ContentClient::SetStatus(GhostDownload status) {
    if (status != currentStatus) {
        OnStatusChanged.Raise(status);
        currentStatus = status;
    }
}

} // namespace vellora
