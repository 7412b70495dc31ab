/*
 * Builds the finish screen, shared by races and the tutorial, and the pop-up that ends the
 * tutorial. BuildFinishView creates the RaceFinishScreen and passes it to the builders of the
 * title, the results and the buttons, which store in it the widgets it controls. What differs
 * between race and tutorial is not built as two screens: such widgets go into hiddenInTutorial or
 * hiddenOutsideTutorial. The continue button walks the phase sequence set here, while the back and
 * repeat buttons go through an IngameMenuHandler.
 */
#include "ui/common/Kit.h"
#include "ui/race/hud/MissedFlagCounter.h"
#include "ui/race/hud/RaceDisplays.h"
#include "ui/race/menus/IngameMenuHandler.h"
#include "ui/results/ResultScreens.h"
#include "ui/results/finish/CheckpointTableViews.h"
#include "ui/results/finish/RaceFinishScreen.h"
#include "ui/results/finish/Trophies.h"
#include "ui/results/share/TakeScreenshot.h"

namespace vellora {
namespace {

using engine::Widget;

constexpr float ResultsWidth = 1008.0f;
constexpr engine::Edges ResultPadding{32.0f, Theme::Wide};
/// How far below bronze the medal bar begins.
constexpr Racetime MedalBarLead{12'000};

/// The outcome takes the title's place, and the track's name follows it.
void BuildOutcome(const MenuPage& page, RaceFinishScreen& finish) {
    auto& outcome = Named("Outcome", Row(*page.Title.ParentWidget()));
    // Taking the title's index moves the title one place on, so the outcome stands before it in
    // the same parent.
    outcome.Object().SetSiblingIndex(page.Title.Object().SiblingIndex());
    const auto word = [&outcome](const char* name, const char* key, engine::Color color) -> Widget& {
        auto& label = Named(name, Label(outcome, Text(key), Theme::DisplayText.Sized(84).Tinted(color)));
        PopIn(label, 1.6f, 0.15f);
        return label;
    };
    finish.victoryText = word("Victory", "Finish: Victory", Theme::Gold);
    finish.defeatText = word("Defeat", "Finish: Defeat", Theme::Ice);
    finish.finishText = word("Finished", "Race: Finish", Theme::Ice);
    auto& cup = Named("Cup", Icon(outcome, "trophy", 72.0f, Theme::Gold));
    PopIn(cup, 3.0f, 0.4f);
    // The cup is no field of the finish screen, so it follows the event itself. The lambda's
    // reference holds because the cup is a descendant of the screen that owns the event.
    finish.onRaceFinished.Subscribe([&cup](bool isVictory) { cup.SetShown(isVictory); }).Detach();
    page.Title.SetStyle(Theme::TitleText.Sized(36)).Object().Add<TrackNameSetter>();
}

PersonalBestController& BuildPersonalBest(Widget& parent) {
    auto& plate = Plate(parent, "PersonalBest");
    auto& best = plate.Object().Add<PersonalBestController>();
    best.newPersonalBestDecoration = Named("New", Chip(plate, Text("Finish: New Best"), "star", Theme::Gold));
    PopIn(*best.newPersonalBestDecoration, 1.8f, 0.6f);
    best.timeText = Stat(plate, "Time", Text("Tracks: Personal Best"));
    auto& missed = Named("Missed", Row(plate, Theme::Tight)).SetAlign(Align::End);
    best.missedFlagsContainer = missed;
    Icon(missed, "flag", Theme::IconSize, Theme::Bad);
    best.missedFlagsText = Figure(missed, "Count");
    return best;
}

RaceResultController& BuildResult(Widget& parent, std::string name, std::string icon, engine::Color color) {
    auto& card = Named(std::move(name), Card(parent));
    // From a width of 0 both result cards grow alike and share the row evenly, whatever the length
    // of the names in them.
    card.SetWidth(0.0f).SetGrow().SetPadding(ResultPadding).SetSpacing(Theme::Tight);
    auto& result = card.Object().Add<RaceResultController>();

    auto& who = Row(card, 12.0f).SetHeight(48.0f);
    Icon(who, std::move(icon), 40.0f, color);
    result.playerText = Named("Name", Strong(who));
    // Takes the spare width, so that the chips stand at the right edge.
    result.playerText->SetGrow();
    result.win = Named("Won", Chip(who, Text("Finish: Won"), "trophy", Theme::Gold));
    result.lose = Named("Lost", Chip(who, Text("Finish: Lost")));

    auto& figures = Row(card);
    result.timeText = Figure(figures, "Time", 60.0f).SetColor(color);
    Spacer(figures);
    result.missedFlagsUi = MissedGates(figures, 36.0f);
    return result;
}

Widget& BuildMedals(Widget& parent) {
    constexpr float DiscSize = 56.0f;
    auto& card = Named("Medals", Card(parent));
    card.SetLayout({engine::Flow::Row, 64.0f, ResultPadding, Align::Start, Align::Center}).SetHeight(112.0f);
    auto& trophies = card.Object().Add<Trophies>();
    trophies.worstTimeOffset = MedalBarLead;
    trophies.ProgressBar = Bar(card, "Bar", Theme::Glacier, 20.0f);
    // The bar must exist by now. The discs become children of its track, not of the card, so their
    // places are measured along the bar.
    auto& track = trophies.ProgressBar->Track().SetGrow();
    trophies.bronzeImage = Named("Bronze", MedalDisc(track, MedalKind::Bronze, DiscSize));
    trophies.silverImage = Named("Silver", MedalDisc(track, MedalKind::Silver, DiscSize));
    trophies.goldImage = Named("Gold", MedalDisc(track, MedalKind::Gold, DiscSize));

    auto& next = card.Object().Add<NextTrophyController>();
    next.trophies = trophies;
    next.trophyTimeText = Stat(card, "Next", Text("Finish: Next Medal"), Align::End);
    // The whole figure with its caption, reached through the time label that Stat returns.
    next.nextTrophy = next.trophyTimeText->ParentWidget();
    next.trophiesCompleted = Named("AllWon", Chip(card, Text("Finish: All Medals"), "check", Theme::Gold));
    return card;
}

FinishScreenCheckpoint& BuildFinishTime(Widget& parent) {
    auto& plate = Plate(parent, "FinishLine");
    auto& checkpoint = plate.SetHeight(Theme::Touch).Object().Add<FinishScreenCheckpoint>();
    Icon(plate, "flag-checkered", 40.0f, Theme::Muted);
    checkpoint.checkpointText = Figure(plate, "Index", 32.0f).SetColor(Theme::Muted);
    checkpoint.timeText = Figure(plate, "Time", 40.0f);
    checkpoint.differenceText = Figure(plate, "Difference", 40.0f);
    checkpoint.sameCheckpointTime = Theme::Muted;
    checkpoint.slowerCheckpointTime = Theme::Bad;
    checkpoint.fasterCheckpointTime = Theme::Good;
    return checkpoint;
}

Widget& BuildTutorialHint(Widget& parent) {
    auto& card = Named("Hint", Card(parent));
    card.SetLayout({engine::Flow::Row, Theme::Wide, ResultPadding, Align::Start, Align::Center});
    Icon(card, "information-outline", Theme::IconSize, Theme::Glacier);
    Body(card, Text("Finish: Tutorial Hint")).SetGrow();
    return card;
}

void BuildResults(Widget& body, RaceFinishScreen& finish) {
    auto& column = Column(body.SetAlignment(Align::Start, Align::Stretch));
    column.SetWidth(ResultsWidth).SetMaxHeight(760.0f);
    auto& results = Row(column);
    finish.playerResults = BuildResult(results, "PlayerResult", "account", Theme::Ice);
    finish.ghostsResults = BuildResult(results, "GhostResult", "ghost", Theme::Glacier);
    // Both tables are built, one for a race against a ghost and one for a race alone, and the
    // screen gets a reference to each.
    finish.checkpointsContainer = DuelTable(column);
    finish.checkpointsContainerSolo = SoloTable(column);
    // These two take turns: the medals are on the first list and the hint on the second, so a race
    // and the tutorial each see one of them.
    finish.hiddenInTutorial.emplace_back(BuildMedals(column));
    finish.hiddenOutsideTutorial.emplace_back(BuildTutorialHint(column));
}

void BuildFinishActions(const MenuPage& page, RaceFinishScreen& finish, TakeScreenshot& screenshot) {
    // One handler serves both buttons that leave the sequence; it sits on the finish screen's
    // object.
    auto& menu = finish.Object().Add<IngameMenuHandler>();
    // Where nothing is drawn there is no picture to share, so the control is not offered at all.
    if (screenshot.CanTake()) {
        auto& share = Button(page.Footer, "Share", Text("Share: Action"), "share-variant");
        share.OnClick(screenshot, &TakeScreenshot::Take);
        // The tutorial saves no ghost, so there is nothing to share.
        finish.hiddenInTutorial.emplace_back(share);
    }
    auto& again = Button(page.Footer, "Again", Text("Race: Again"), "replay");
    auto& next = PrimaryButton(page.Footer, "Continue", Text("Common: Continue"), "chevron-double-right");
    page.Back.OnClick(menu, &IngameMenuHandler::GoToTrackSelection);
    again.OnClick(menu, &IngameMenuHandler::RestartRace);
    next.OnClick(finish, &RaceFinishScreen::AdvanceGamePhaseSequence);
    // With the share button already on the list, the tutorial is left with Continue alone, so the
    // player goes on to the closing pop-up.
    finish.hiddenInTutorial.insert(finish.hiddenInTutorial.end(), {page.Back, again});
}

} // namespace

RaceFinishScreen& BuildFinishView(engine::SceneObject& root, TakeScreenshot& screenshot) {
    using namespace Phases::Race;
    auto& screen = Screen(root, "Finish", {RaceFinished, TutorialFinished});
    screenshot.canvasToDisable.emplace_back(screen);
    auto& finish = screen.Object().Add<RaceFinishScreen>(Meta);
    // Each sequence starts with a phase in which this screen is shown, so the first advance leaves
    // it: to the leaderboard after a race, to TutorialComplete after the tutorial.
    finish.defaultGamePhaseSequence = {RaceFinished, Phases::Race::Leaderboard, EndOfRaceRewards};
    finish.tutorialGamePhaseSequence = {TutorialFinished, TutorialComplete};

    const MenuPage page = Page(screen, {});
    BuildOutcome(page, finish);
    finish.personalBest = BuildPersonalBest(page.Corner);
    BuildResults(page.Body, finish);
    // The footer fills from left to right: the finish time, the spacer that takes up the slack,
    // then the buttons, so these calls must keep their order.
    finish.finishCheckpoint = BuildFinishTime(page.Footer);
    Spacer(page.Footer);
    BuildFinishActions(page, finish, screenshot);
    return finish;
}

void BuildTutorialCompleteView(engine::SceneObject& root) {
    auto& screen = Screen(root, "TutorialComplete", {Phases::Race::TutorialComplete});
    const PopUpCard popUp = PopUp(screen, Text("Finish: Tutorial Title"));
    Body(popUp.Body, Text("Finish: Tutorial Text"));
    // Goes back to the finish screen, which is also shown in TutorialFinished; its continue button
    // opens this pop-up again.
    CancelButton(popUp.Buttons, Text("Common: Back")).OnClick(GoTo(Phases::Race::TutorialFinished));
    PrimaryButton(popUp.Buttons, "Menu", Text("Finish: To Menu"), "home")
        .OnClick(screen.Object().Add<IngameMenuHandler>(), &IngameMenuHandler::GoToMenu);
}

} // namespace vellora
