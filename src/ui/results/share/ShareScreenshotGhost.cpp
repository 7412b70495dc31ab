/*
 * Shares the last run as a picture and a link. `LatestGhostLink` makes the link, `ShareRaceScreen`
 * previews the screenshot, and `ShareScreenshotGhost` does the sharing: it checks link, connection
 * and picture, uploads the ghost, copies the picture and only then fills the clipboard. The path
 * kept by `TakeScreenshot` is what connects preview and sharing to the capture.
 */
#include "ui/results/share/ShareScreenshotGhost.h"

#include "base/Files.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Platform.h"
#include "engine/render/gpu/Texture.h"
#include "framework/Systems.h"
#include "framework/logging/Log.h"
#include "race/ghosts/GhostData.h"
#include "race/online/GhostUploader.h"
#include "services/Services.h"
#include "services/backend/IServiceBackend.h"
#include "ui/results/share/TakeScreenshot.h"

namespace vellora {

std::optional<std::string> LatestGhostLink() {
    const Systems& systems = Systems::Get();
    // A missing manager is treated like a missing ghost, so one test below covers both.
    const GhostData::Ghost ghost = systems.GhostManager ? systems.GhostManager->GetLatestGhost() : nullptr;
    if (!ghost || ghost->GhostId.empty() || !systems.Services) {
        return std::nullopt;
    }
    std::string link = systems.Services->Backend().ContentClient().GetGhostDownloadUrl(ghost->GhostId);
    // A back end without a content address, such as the mock, has no link to give.
    return link.empty() ? std::nullopt : std::optional(std::move(link));
}

void ShareRaceScreen::OnEnable() {
    const auto file = ReadFile(TakeScreenshot::LastScreenshotPath(GetWorld()));
    // A file that is missing and one that does not decode both end as `nullopt`, and the picture
    // is left alone.
    if (const auto picture = file ? engine::Image::Decode(*file) : std::nullopt) {
        const engine::Sampling smooth{.Filter = engine::TextureFilter::Trilinear};
        screenshotImage->SetPicture(std::make_shared<engine::Texture>(*picture, smooth));
    }
}

void ShareRaceScreen::OnDisable() {
    if (screenshotImage) {
        screenshotImage->SetPicture(nullptr);
    }
}

void ShareScreenshotGhost::Share() {
    // `exchange` sets the flag and gives its old value, so a second press finds true and starts
    // nothing. The task runs only while the component is enabled; `OnDisable` clears the flag for
    // a task that is cut off before it can do so.
    if (!std::exchange(isSharing, true)) {
        WhileEnabled(ShareAfterUpload());
    }
}

engine::Task<> ShareScreenshotGhost::ShareAfterUpload() {
    const std::optional<std::string> link = LatestGhostLink();
    // A link exists only where `Services` does, so testing it first also guards the dereference.
    const bool canUpload = link && Systems::Get().Services->Backend().IsOnline();
    // The picture is checked before the upload, so that none is started in vain, and last of the
    // three, as it logs an error.
    if (!canUpload || !HasPicture()) {
        isSharing = false;
        ShareFail.Raise();
        co_return;
    }
    SharePending.Raise();
    const engine::Future<bool> upload = GhostUploader::UploadLatestGhost();
    const bool isTaken = co_await upload;
    // Cleared before the events below, so that a listener may call `Share` again at once.
    isSharing = false;
    // Copies nothing unless the upload succeeded. The file is read anew, since it may have gone
    // during the wait.
    const std::optional<std::filesystem::path> picture = isTaken ? KeepPicture() : std::nullopt;
    if (!picture) {
        ShareFail.Raise();
        co_return;
    }
    Use<engine::Platform>().SetClipboard(Use<engine::Localization>().Get(shareText) + "\n" + *link);
    ShareSuccesful.Raise(*picture);
}

bool ShareScreenshotGhost::HasPicture() const {
    // Also false for the empty path that a failed capture leaves behind.
    if (!std::filesystem::is_regular_file(TakeScreenshot::LastScreenshotPath(GetWorld()))) {
        Korvel::Log::Error("There is no screenshot to share");
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> ShareScreenshotGhost::KeepPicture() const {
    const std::filesystem::path& screenshot = TakeScreenshot::LastScreenshotPath(GetWorld());
    const auto file = ReadFile(screenshot);
    if (!file) {
        Korvel::Log::Error("There is no screenshot to share");
        return std::nullopt;
    }
    // Keeps the file's name, so sharing one screenshot twice writes to the same path instead of
    // adding a second copy.
    const std::filesystem::path copy = Use<engine::Folders>().Documents / "Vellora" / screenshot.filename();
    if (const std::error_code error = WriteFileAtomically(copy, *file)) {
        Korvel::Log::Error("Failed to save the picture {}: {}", copy.string(), error.message());
        return std::nullopt;
    }
    return copy;
}

} // namespace vellora
