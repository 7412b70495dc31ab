/*
 * Fills the checkpoint tables. SetData of a table clears the old rows, makes one from the template
 * for each checkpoint and has the row's controller write the times, then sets the missed flags. A
 * table that lacks its container or template stops after clearing, and its flag counters keep what
 * they showed.
 */
#include "ui/results/finish/CheckpointTables.h"

#include "framework/util/Formats.h"
#include "ui/common/OptionalWidgets.h"
#include "ui/common/components/SmallComponents.h"
#include "ui/race/hud/MissedFlagCounter.h"

namespace vellora {
namespace {

void CountMissed(const engine::Ref<MissedFlagCounter>& counter, int missed) {
    if (counter) {
        counter->SetMissedFlags(missed);
    }
}

} // namespace

void CheckpointTimeEntryUiController::SetData(const Data& data) const {
    UiUtils::Write(indexText, std::to_string(data.Index));
    UiUtils::Write(playerTimeText, Util::RaceTimeString(data.Player, true));
    UiUtils::Write(ghostTimeText, Util::RaceTimeString(data.Ghost, true));
    // Negative when the player is faster: 61.2 s against 61.5 s gives -0.3 s, and the player's
    // decorator shows.
    UiUtils::Write(diffTimeText, Util::CheckpointDiffTimeString(data.Player - data.Ghost, true));
    UiUtils::Show(playerAdvantageDecorator, data.Player < data.Ghost);
    UiUtils::Show(ghostAdvantageDecorator, data.Player > data.Ghost);
    UiUtils::Show(noAdvantageDecorator, data.Player == data.Ghost);
}

void CheckpointTimeSoloEntryUiController::SetData(const Data& data) const {
    UiUtils::Write(indexText, std::to_string(data.Index));
    UiUtils::Write(playerTimeText, Util::RaceTimeString(data.Player, true));
}

bool CheckpointTable::Clear() const {
    if (entryContainer) {
        // At once, because AddRow numbers a row by the children it finds: the first after a clear
        // must be Checkpoint1.
        entryContainer->Object().DestroyChildrenNow();
    }
    return entryContainer && entryTemplate;
}

// Call only after Clear has returned true, as the container is used unchecked.
engine::SceneObject& CheckpointTable::AddRow() const {
    engine::SceneObject& rows = entryContainer->Object();
    const std::string name = "Checkpoint" + std::to_string(rows.Children().size() + 1);
    return *UiUtils::InstantiateDynamicUi(entryTemplate, rows, name);
}

void CheckpointTimeUiController::SetData(const Data& data) const {
    if (!Clear()) {
        return;
    }
    // The shorter list decides: five player times against three ghost times make three rows.
    for (std::size_t i = 0; i < std::min(data.Player.size(), data.Ghost.size()); ++i) {
        if (const auto* row = AddRow().Get<CheckpointTimeEntryUiController>()) {
            row->SetData({static_cast<int>(i) + 1, data.Player[i], data.Ghost[i]});
        }
    }
    CountMissed(playerMissedFlags, data.PlayerMissedFlags);
    CountMissed(ghostMissedFlags, data.GhostMissedFlags);
}

void CheckpointTimeSoloUiController::SetData(const Data& data) const {
    if (!Clear()) {
        return;
    }
    for (std::size_t i = 0; i < data.Player.size(); ++i) {
        if (const auto* row = AddRow().Get<CheckpointTimeSoloEntryUiController>()) {
            row->SetData({static_cast<int>(i) + 1, data.Player[i]});
        }
    }
    CountMissed(playerMissedFlags, data.PlayerMissedFlags);
}

} // namespace vellora
