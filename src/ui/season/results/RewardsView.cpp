/*
 * Builds two screens for the end of a race: one for the trophies earned, the other for the
 * season's progress and the ways on. The builders create the widgets and hand them to
 * `RewardsUIController` and `SeasonPassProgress`, which fill and animate them later. Both
 * components sit on a `Behaviour` object that follows the screen's phase, as their work starts
 * when they are enabled.
 */
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/Sounds.h"
#include "ui/common/Kit.h"
#include "ui/common/components/ShardsHolder.h"
#include "ui/race/menus/IngameMenuHandler.h"
#include "ui/season/SeasonParts.h"
#include "ui/season/SeasonScreens.h"
#include "ui/season/SkiPassTierHolder.h"
#include "ui/season/StatusWidgets.h"
#include "ui/season/results/RewardsUIController.h"
#include "ui/season/results/SeasonPassProgress.h"

namespace vellora {
namespace {

using engine::Widget;

/// The cards keep to the left, beside the skier in the arena.
constexpr float ResultCardWidth = 760.0f;

void FillRewardRow(engine::SceneObject& root) {
    auto& row = Tile(root.Add<Widget>());
    // `UpdateUI` takes the entry from the new object itself and not from its children, so it
    // cannot move down to one of the row's widgets.
    auto& entry = root.Add<RewardsUiEntry>();
    entry.sourceText = Named("Source", Strong(row));
    entry.sourceText->SetGrow();
    entry.trophyNumberText = TrophyAmount(row, "Trophies");
}

Widget& BuildTierBar(Parent card, RewardsUIController& rewards) {
    auto& season = Named("Season", Column(card, Theme::Wide));
    // Lies inside the column that serves as `seasonHolder`, so no line is left over when the bar
    // is hidden.
    Divider(season);
    auto& row = Row(season, Theme::Wide);
    auto& lines = Column(row, 12.0f).SetGrow();
    auto& top = Row(lines);
    Caption(top, Text("Menu: Ski Pass"));
    auto& time = Row(top, Theme::Tight).SetGrow();
    Icon(time, "clock", 24.0f, Theme::Muted);
    Label(time, {}, Theme::NoteText.Sized(22)).Object().Add<RemainingSeasonTimeSetter>();
    rewards.trophyProgressionText = Figure(top, "Progress", 36.0f);
    rewards.progressBar = Bar(lines, "Bar", Theme::Gold, 24.0f);
    rewards.nextTierHolder = TierBadge(row, "NextTier", 96.0f);
    return season;
}

Widget& BuildTrophyCard(Parent parent, RewardsUIController& rewards) {
    auto& card = Named("Trophies", Card(parent, Text("Rewards: Trophies")));
    card.SetWidth(ResultCardWidth).SetMinSize(0.0f, 600.0f);
    // `UpdateUI` destroys the children of this object each time, so nothing that has to last may
    // be added under it here.
    rewards.rewardsUIEntryContainer = ScrollList(card, "Rows", Text("Rewards: None"), "trophy-outline").Object();
    rewards.rewardsUIEntryTemplate = FillRewardRow;

    auto& total = Row(card).SetPadding({Theme::Wide, 0.0f, 2 * Theme::Wide, 0.0f});
    Heading(total, Text("Rewards: Total")).SetGrow();
    rewards.totalGainedTrophyNumberText = TrophyAmount(total, "Total", 56.0f);
    // The row itself is the holder, so heading and number vanish together when the race brought no
    // trophies.
    rewards.totalGainedTrophyHolder = total;
    rewards.seasonHolder = BuildTierBar(card, rewards);
    return card;
}

Widget& BuildTierUpCard(Parent parent) {
    auto& card = Named("TierUp", Card(parent));
    card.Style.Halo = Theme::Gold.WithAlpha(0.45f);
    card.Style.Border = Theme::Gold;
    card.SetWidth(ResultCardWidth).SetPadding(56.0f).SetSpacing(32.0f);
    // `UserInput` looks for a transition on the card's own object to play the outro, and goes on
    // at once if it finds none.
    PopIn(card, 0.8f);
    Title(card, Text("Rewards: Tier Up")).SetTextAlign(Align::Center);
    // No reference to the badge is kept, because `ShowTierUp` finds it among the card's children.
    // A second badge in this card would make that search ambiguous.
    PopIn(*TierBadge(card, "Badge", 256.0f).Object().Get<Widget>(), 2.0f, 0.15f);
    Body(card, Text("Rewards: Tier Up Hint")).SetTextAlign(Align::Center);
    return card;
}

void BuildSeasonCard(engine::SceneObject& behaviour, Parent parent) {
    auto& card = Named("Season", Card(parent));
    auto& progress = behaviour.Add<SeasonPassProgress>();
    // The component hides this card when there is no last race or no season. It sits on a
    // different object, so it is not hidden along with the card.
    progress.content = card;
    auto& top = Row(card);
    Heading(top, Text("Menu: Ski Pass")).SetGrow();
    RemainingTimeChip(top, "Season: Time Left").Object().Add<SeasonRemainingTime>();

    auto& row = Row(card, Theme::Wide);
    progress.currentTierHolder = TierBadge(row, "CurrentTier", Theme::Touch);
    auto& lines = Column(row, 12.0f).SetGrow();
    progress.trophiesText = TrophyAmount(lines, "Progress");
    progress.trophiesText->ParentWidget()->SetAlign(Align::Center);
    progress.progressBar = Bar(lines, "Bar", Theme::Gold, 24.0f);
    progress.nextTierHolder = TierBadge(row, "NextTier", Theme::Touch);

    // The event is raised just before `Show` gives this badge its new tier, in the same step, so
    // the pop starts with the new tier.
    auto& pop = PopIn(*progress.currentTierHolder->Object().Get<Widget>(), 1.6f);
    progress.OnTierUnlocked.Subscribe(pop, &engine::Transition::PlayIntro).Detach();
    progress.audioFill = behaviour.Add<AudioEventEmitter>(Sounds::Fill);
    progress.audioPoint = behaviour.Add<AudioEventEmitter>(Sounds::Point);
    progress.audioFull = behaviour.Add<AudioEventEmitter>(Sounds::Reward);
}

/// For components whose enabling starts something.
engine::SceneObject& WhileShown(engine::Canvas& screen) {
    engine::SceneObject& behaviour = screen.Object().CreateChild("Behaviour");
    screen.Object().Get<ActiveInPhase>()->ShowWhileActivated(behaviour);
    return behaviour;
}

} // namespace

void BuildRewardsView(engine::SceneObject& root) {
    auto& screen = Screen(root, "Rewards", {Phases::Race::EndOfRaceRewards});
    const MenuPage page = Page(screen, Text("Rewards: Title"));
    page.Back.OnClick(GoTo(Phases::Race::Leaderboard));
    ShardsPlate(page.Corner);

    engine::SceneObject& behaviour = WhileShown(screen);
    auto& rewards = behaviour.Add<RewardsUIController>();
    rewards.audioFill = behaviour.Add<AudioEventEmitter>(Sounds::Fill);
    rewards.audioPoint = behaviour.Add<AudioEventEmitter>(Sounds::Point);
    rewards.audioTierUp = behaviour.Add<AudioEventEmitter>(Sounds::TierUp);
    page.Body.SetAlignment(Align::Start, Align::Center);
    // The two cards take turns in the body: `OnEnable` shows the first and hides the second, and
    // `ShowTierUp` swaps them.
    rewards.mainUi = BuildTrophyCard(page.Body, rewards);
    rewards.tierUpUi = BuildTierUpCard(page.Body);
    // `UserInput` waits this long before it goes on, so it has to cover the card's outro. At 0 the
    // outro would be skipped.
    rewards.tierUpUiOutroSeconds = Theme::OutroSeconds;
    // The phase changes on this event and not on the button's click, because the first press may
    // only open the tier-up card.
    rewards.onUiComplete.Subscribe(GoTo(Phases::Race::EndOfRaceWeeklyChallenges)).Detach();
    PrimaryButton(page.Footer, "Continue", Text("Common: Continue")).OnClick(rewards, &RewardsUIController::UserInput);
}

void BuildNextRaceView(engine::SceneObject& root) {
    auto& screen = Screen(root, "Next", {Phases::Race::EndOfRaceNext});
    auto& menu = screen.Object().Add<IngameMenuHandler>();
    const MenuPage page = Page(screen, Text("Next: Title"));
    // Going back enables `RewardsUIController` again, whose `OnEnable` reads the rewards afresh
    // and returns to the trophy card.
    page.Back.OnClick(GoTo(Phases::Race::EndOfRaceRewards));
    ShardsPlate(page.Corner);

    auto& cards = Column(page.Body.SetAlignment(Align::Start, Align::Center), Theme::Wide).SetWidth(ResultCardWidth);
    BuildSeasonCard(WhileShown(screen), cards);
    auto& ways = Card(cards);
    PrimaryButton(ways, "Again", Text("Next: Again"), "replay").OnClick(menu, &IngameMenuHandler::RestartRace);
    Button(ways, "Tracks", Text("Next: Tracks"), "image-filter-hdr")
        .OnClick(menu, &IngameMenuHandler::GoToTrackSelection);
    Button(ways, "Menu", Text("Next: Menu"), "home").OnClick(menu, &IngameMenuHandler::GoToMenu);
}

} // namespace vellora
