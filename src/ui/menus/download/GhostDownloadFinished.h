#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Label.h"

namespace vellora {

class MissedFlagCounter;
struct GhostDataInfo;
struct TrackIdentifier;

/// Shows a ghost that came by a link, and starts a race against it. Each enable checks the latest download, and
/// reports one that cannot be raced as an error.
class GhostDownloadFinished final : public engine::Component {
public:
    void StartRace() const;
    void CancelDownload() const;
    void OnError() const;
    /// Leaves the race that is running, if any. Does nothing for a ghost of a track that is not offered.
    void LoadTrack() const;

    engine::Ref<engine::Label> trackName, nickname, time, speed, carve, grip;
    engine::Ref<engine::Box> trackImage;
    engine::Ref<MissedFlagCounter> missedFlags;
    engine::Ref<engine::Widget> warningRace, warningCompetitiveRace;
    /// Entries of the track list.
    std::vector<const TrackIdentifier*> trackIdentifiers;

private:
    void OnEnable() override;
    bool CanBeRaced(const GhostDataInfo& ghostInfo) const;
    void ShowTrack(const std::string& name);
    void ShowRun(const GhostDataInfo& ghostInfo) const;
    void ShowWarnings() const;

    std::string ghostPath;
    const TrackIdentifier* trackToLoad = nullptr;
};

} // namespace vellora
