#pragma once

#include "engine/widgets/Label.h"
#include "track/Racetime.h"

namespace vellora {

class MissedFlagCounter;

/// A row of the table of a race against a ghost.
class CheckpointTimeEntryUiController final : public engine::Component {
public:
    struct Data {
        /// From 1.
        int Index = 0;
        Racetime Player;
        Racetime Ghost;
    };

    void SetData(const Data& data) const;

    engine::Ref<engine::Label> indexText, playerTimeText, ghostTimeText, diffTimeText;
    engine::Ref<engine::Widget> playerAdvantageDecorator, ghostAdvantageDecorator, noAdvantageDecorator;
};

/// A row of the table of a race alone.
class CheckpointTimeSoloEntryUiController final : public engine::Component {
public:
    struct Data {
        /// From 1.
        int Index = 0;
        Racetime Player;
    };

    void SetData(const Data& data) const;

    engine::Ref<engine::Label> indexText, playerTimeText;
};

/// What the two tables share: rows made from a template, which go when the table does.
class CheckpointTable : public engine::Component {
public:
    engine::Template entryTemplate;
    engine::Ref<engine::Widget> entryContainer;
    engine::Ref<MissedFlagCounter> playerMissedFlags;

protected:
    /// Removes the old rows. False when no new ones can be made.
    bool Clear() const;
    engine::SceneObject& AddRow() const;

private:
    void OnDestroy() override { Clear(); }
};

/// The player's and the ghost's times at each checkpoint that both have passed.
class CheckpointTimeUiController final : public CheckpointTable {
public:
    struct Data {
        int PlayerMissedFlags = 0;
        int GhostMissedFlags = 0;
        std::vector<Racetime> Player;
        std::vector<Racetime> Ghost;
    };

    void SetData(const Data& data) const;

    engine::Ref<MissedFlagCounter> ghostMissedFlags;
};

class CheckpointTimeSoloUiController final : public CheckpointTable {
public:
    struct Data {
        std::vector<Racetime> Player;
        int PlayerMissedFlags = 0;
    };

    void SetData(const Data& data) const;
};

} // namespace vellora
