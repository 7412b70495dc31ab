/*
 * Builds two leaderboard views around one list of runs: the screen after a race, and the card in
 * the track selection. `BuildRunList` puts a `Leaderboard` on a card and gives it a template for
 * each kind of row; the two builders below then set what differs and place a podium in the scene.
 * After a race the phase shows card and podium together. In the track selection the podium follows
 * the card through `ShowAlong`, and a newly selected track refreshes the list and then the
 * figures.
 */
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/Sounds.h"
#include "ui/common/Kit.h"
#include "ui/menus/tracks/TrackSelectionScreen.h"
#include "ui/race/hud/MissedFlagCounter.h"
#include "ui/results/ResultScreens.h"
#include "ui/results/finish/RaceFinishScreen.h"
#include "ui/results/leaderboard/LeaderboardRows.h"
#include "ui/results/leaderboard/Podium.h"

namespace vellora {
namespace {

struct RunLook {
    /// Tints the row and frames it.
    std::optional<engine::Color> Highlight;
    engine::Color Text = Theme::Ice;
};

// The parts stand in the row in the order in which they are created here, from the place on the
// left to the time on the right.
void BuildRunRow(engine::SceneObject& root, const RunLook& look) {
    auto& row = root.Add<engine::Box>(Theme::TileBox);
    row.SetLayout({engine::Flow::Row, 12.0f, {Theme::Gap, 0.0f}, Align::Start, Align::Center}).SetHeight(68.0f);
    auto& entry = root.Add<LeaderboardEntry>();
    entry.entryAnimation = SlideIn(row, {120.0f, 0.0f});
    // A highlighted row keeps its fill whether it is odd or even, so only the others listen to the
    // two events that colour the stripes.
    if (look.Highlight) {
        row.Style = {.Fill = look.Highlight->WithAlpha(0.22f),
                     .Radius = Theme::Radius,
                     .BorderWidth = 3,
                     .Border = *look.Highlight};
    } else {
        // Capturing `row` by reference works because it and `entry` belong to the same object.
        entry.OnIsOddEntry.Subscribe([&row] { row.SetColor(Theme::Line.WithAlpha(0.12f)); }).Detach();
        entry.OnIsEvenEntry.Subscribe([&row] { row.SetColor(Theme::Line.WithAlpha(0.06f)); }).Detach();
    }
    entry.m_positionText = Figure(row, "Place", 32.0f).SetColor(look.Text).SetTextAlign(Align::Center);
    entry.m_positionText->SetWidth(40.0f);
    entry.m_iconImage = MedalDisc(row, MedalKind::None, 40.0f);
    entry.m_playerNameText = Named("Name", Label(row, {}, Theme::StrongText.Sized(28).Tinted(look.Text)));
    // With no width of its own the name grows into what the other parts leave, which keeps the
    // times at the right edge whatever the length of the name.
    entry.m_playerNameText->SetWidth(0.0f).SetGrow();
    auto& marker = Named("Best", Chip(row, Text("Leaderboard: Best"), {}, Theme::Gold));
    entry.m_personalBestMarker = marker.SetHeight(40.0f).SetPadding({12.0f, 0.0f});
    entry.m_missedFlagCounter = MissedGates(row, 24.0f);
    entry.m_missedFlagCounter->Object().Get<engine::Widget>()->SetPadding({0.0f, 0.0f, Theme::Tight, 0.0f});
    entry.m_racetimeText = Figure(row, "Time", 30.0f).SetColor(look.Text);
}

// Takes the look by value into the template, which runs after the temporary `RunLook` in
// `BuildRunList` is gone.
engine::Template RunRow(const RunLook& look) {
    return [look](engine::SceneObject& root) { BuildRunRow(root, look); };
}

void BuildMissedGatesHeader(engine::SceneObject& root) {
    auto& row = root.Add<engine::Widget>();
    row.SetLayout({engine::Flow::Row, Theme::Tight, {Theme::Gap, 0.0f}, Align::Start, Align::Center}).SetHeight(40.0f);
    Icon(row, "flag", 26.0f, Theme::Bad);
    root.Add<LeaderboardMissedGatesHeader>().m_localizeStringEvent = Caption(row, Text("Leaderboard: Missed Gates"));
}

Leaderboard& BuildRunList(engine::Box& card) {
    card.SetSpacing(Theme::Gap).SetPadding({Theme::Wide, Theme::Wide, 0.0f, Theme::Wide});
    auto& board = card.Object().Add<Leaderboard>();
    board.leaderboardCanvas = card;
    // The title's argument starts as a single space, so that the text has a value for it before a
    // real one is set.
    board.m_titleLocalizeStringEvent =
        Named("Heading", Caption(card, Text("Leaderboard: Title").With(Leaderboard::localizedStringKeyTitle, " ")));
    board.m_titleLocalizeStringEvent->SetPadding({Theme::Gap, Theme::Tight});
    board.m_contentHolder = ScrollList(card, "List", Text("Leaderboard: Empty"), "timer");
    // Only default rows are muted; the other three keep the `Theme::Ice` of `RunLook`, and two of
    // them differ by their highlight.
    board.defaultTemplate = RunRow({.Text = Theme::Muted});
    board.pedestalTemplate = RunRow({});
    board.currentRaceTemplate = RunRow({.Highlight = Theme::Accent});
    board.bestRaceTemplate = RunRow({.Highlight = Theme::Glacier});
    board.headerTemplate = BuildMissedGatesHeader;
    return board;
}

/// Keeps an object of the scene active for as long as its own is.
class ShowAlong final : public engine::Component {
public:
    explicit ShowAlong(engine::SceneObject& other) : object(other) {}

private:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

    // The other object can be destroyed before this component is disabled, so the reference is
    // tested each time.
    void Show(bool isShown) const {
        if (object) {
            object->SetActive(isShown);
        }
    }

    engine::Ref<engine::SceneObject> object;
};

} // namespace

// Back returns to the finish screen's phase, whereas Continue moves the game on through `finish`,
// which must outlive the button.
void BuildRaceLeaderboardView(engine::SceneObject& root, RaceFinishScreen& finish, const Course& course) {
    auto& screen = Screen(root, "Leaderboard", {Phases::Race::Leaderboard});
    const MenuPage page = Page(screen, Text("Tracks: Leaderboard"));
    page.Back.OnClick(GoTo(Phases::Race::RaceFinished));
    PrimaryButton(page.Footer, "Continue", Text("Common: Continue"), "chevron-double-right")
        .OnClick(finish, &RaceFinishScreen::AdvanceGamePhaseSequence);

    auto& card = Card(page.Body.SetAlignment(Align::End, Align::Stretch));
    card.SetWidth(720.0f);
    Leaderboard& board = BuildRunList(card);
    board.UILeaderboardSlideIn = card.Object().Add<AudioEventEmitter>(Sounds::LeaderboardRow);
    board.UILeaderboardSlideInPlayer = card.Object().Add<AudioEventEmitter>(Sounds::Confirm);

    // Relies on `Screen` having put an `ActiveInPhase` on its object, for the result is
    // dereferenced at once.
    auto& shown = *screen.Object().Get<ActiveInPhase>();
    shown.ShowWhileActivated(card.Object());
    shown.ShowWhileActivated(BuildPodium(root, course).Object());
}

void BuildTrackLeaderboard(engine::Box& card, TrackSelectionScreen& selection, const Course& course) {
    Leaderboard& board = BuildRunList(card);
    board.skipEntryAnimation = board.hideWhenEmpty = true;
    board.delayBetweenEntries = 0.0f;

    // The podium hangs on the root and not on the card, so hiding the card would not hide it;
    // `ShowAlong` makes that connection.
    LeaderboardSkiers& podium = BuildPodium(card.Object().Root(), course);
    // Both start hidden. An active podium takes the camera, which it must not do before the card
    // is opened.
    podium.Object().SetActive(false);
    card.SetShown(false).Object().Add<ShowAlong>(podium.Object());
    // The track passed in is not read, so null needs no case of its own. While the board is
    // inactive nothing is refreshed; the figures catch up when the podium is enabled, since
    // `LeaderboardSkiers` updates them then. The board goes first because the figures are dressed
    // from the leaderboard's entries.
    const auto refresh = [&board, &podium](const TrackIdentifier*) {
        if (board.IsActiveAndEnabled()) {
            board.OnTrackChanged();
            podium.UpdateSkiers();
        }
    };
    selection.SelectedTrackChanged.Subscribe(refresh).Detach();
}

} // namespace vellora
