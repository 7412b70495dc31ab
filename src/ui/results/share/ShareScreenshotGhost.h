#pragma once

#include "engine/localization/LocalizedString.h"
#include "engine/widgets/Box.h"

#include <filesystem>

namespace vellora {

/// The link with which another player races the run that was saved last; none without such a run, without its id or
/// where the back end has no address for it.
std::optional<std::string> LatestGhostLink();

/// Shows the last screenshot while it is enabled. A file that cannot be read leaves the picture as it was.
class ShareRaceScreen final : public engine::Component {
public:
    explicit ShareRaceScreen(engine::Box& picture) : screenshotImage(picture) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Box> screenshotImage;
};

/// Hands the last screenshot and the link to the player. A desktop has no share sheet, so the picture goes into the
/// documents folder and the message with the link onto the clipboard.
class ShareScreenshotGhost final : public engine::Component {
public:
    explicit ShareScreenshotGhost(engine::LocalizedString message) : shareText(std::move(message)) {}

    /// Uploads the ghost first, without which the link would lead nowhere; so it fails while offline. A press while
    /// that is under way does nothing.
    void Share();

    /// The upload has begun.
    Event<> SharePending;
    /// Where the picture is now.
    Event<const std::filesystem::path&> ShareSuccesful;
    Event<> ShareFail;

private:
    void OnDisable() override { isSharing = false; }
    engine::Task<> ShareAfterUpload();
    /// False, after an error line, without a picture.
    bool HasPicture() const;
    /// None, after an error line, when the picture is missing or cannot be copied.
    std::optional<std::filesystem::path> KeepPicture() const;

    engine::LocalizedString shareText;
    bool isSharing = false;
};

} // namespace vellora
