#include "framework/tracks/TrackList.h"
#include "ui/challenges/ChallengeViews.h"
#include "ui/common/Kit.h"
#include "ui/common/components/ButtonSwitch.h"
#include "ui/menus/MenuParts.h"
#include "ui/menus/MenuScreens.h"
#include "ui/menus/tracks/TrackSelectionDots.h"
#include "ui/menus/tracks/TrackSelectionGoButton.h"
#include "ui/menus/tracks/TrackSelectionScreen.h"
#include "ui/menus/tracks/TrackSelectionScrollView.h"
#include "ui/race/hud/MissedFlagCounter.h"
#include "ui/results/ResultScreens.h"

namespace vellora {
namespace {

using engine::Widget;

constexpr float DetailsWidth = 640.0f;

void BuildCard(Widget& row, const TrackIdentifier* track) {
    auto& card = Stack(row, track ? track->TrackName : "Random");
    auto& picture = Picture(card);
    picture.Style.Radius = Theme::CardRadius;
    auto& item = card.Object().Add<TrackSelectItem>(track, picture);
    if (!track) {
        item.randomBackground = row.Use<TrackList>().TrackIdentifiers().front().Thumbnail;
        picture.SetColor(engine::Color::Hex(0x4A7FC4));
        Icon(card, "dice-5", 280.0f).SetAnchor(Anchor::Center, {-112.0f, 72.0f}).SetRotation(14.0f);
        Icon(card, "dice-3", 220.0f, Theme::Accent).SetAnchor(Anchor::Center, {136.0f, 16.0f}).SetRotation(-18.0f);
    }
    Panel(card, {.Fill = Theme::ScrimBox.Fill.WithAlpha(0.0f),
                 .FadeTo = Theme::ScrimBox.Fill.WithAlpha(0.95f),
                 .Radius = Theme::CardRadius})
        .SetAnchors(Anchor::BottomLeft, {1.0f, 0.45f});
    Panel(card, {.Radius = Theme::CardRadius, .BorderWidth = 4, .Border = Theme::Ice});
}

void BuildDot(engine::SceneObject& root) {
    root.Add<Widget>();
    auto& dot = root.Add<TrackSelectionDot>();
    dot.activeObject = Panel(root, {.Fill = Theme::Accent, .Radius = engine::BoxStyle::Round}).SetSize(56, 16).Object();
    dot.inactiveObject =
        Panel(root, {.Fill = Theme::Ice.WithAlpha(0.5f), .Radius = engine::BoxStyle::Round}).SetSize(16, 16).Object();
}

TrackSelectionScrollView& BuildCarousel(Widget& parent, TrackSelectionScreen& details) {
    auto& frame = Stack(parent, "Frame").SetGrow();
    auto& row = ScrollStrip(frame, "Carousel").SetSpacing(Theme::Loose);
    auto& carousel = ScrollViewOf(row).Stretch().Object().Add<TrackSelectionScrollView>(row);
    for (const TrackIdentifier& track : parent.Use<TrackList>().TrackIdentifiers()) {
        if (!track.IsTutorial) {
            BuildCard(row, &track);
        }
    }
    BuildCard(row, nullptr);

    auto& caption = Row(frame, Theme::Wide).SetAnchor(Anchor::BottomLeft, {48.0f, 40.0f}).SetIgnoresPointers(true);
    details.flag = FlagPicture(caption, 56.0f);
    details.trackName = Named("TrackName", Label(caption, {}, Theme::DisplayText.Sized(80)));
    details.randomName = Text("Tracks: Random");
    return carousel;
}

void BuildPaging(Widget& parent, TrackSelectionScrollView& carousel) {
    auto& paging = Row(parent, Theme::Loose).SetAlignment(Align::Center, Align::Center).SetGrow();
    IconButton(paging, "Previous", "chevron-left")
        .AddHotkey(engine::Key::Left)
        .OnClick(carousel, &TrackSelectionScrollView::DecreaseIndex);
    Named("Dots", Row(paging)).Object().Add<TrackSelectionDots>(carousel, BuildDot);
    IconButton(paging, "Next", "chevron-right")
        .AddHotkey(engine::Key::Right)
        .OnClick(carousel, &TrackSelectionScrollView::IncreaseIndex);
}

/// Gives the label of the medal's time.
engine::Label& MedalTile(Parent parent, std::string name, MedalKind kind,
                         engine::Ref<TrackSelectionTrophiesHolder>& holder) {
    auto& tile = Tile(parent, std::move(name));
    tile.SetLayout({engine::Flow::Column, Theme::Tight, {Theme::Tight, Theme::Gap}, Align::Center, Align::Center});
    auto& disc = Named("Disc", MedalDisc(tile, kind, 72.0f));
    holder = tile.Object().Add<TrackSelectionTrophiesHolder>();
    holder->timeBeaten.Subscribe([&disc] { disc.SetOpacity(1.0f); }).Detach();
    holder->timeUnbeaten.Subscribe([&disc] { disc.SetOpacity(0.3f); }).Detach();
    return Figure(tile, "Time", 28.0f);
}

void BuildDetails(engine::Box& card, TrackSelectionScreen& details) {
    auto& hint = EmptyState(card, Text("Tracks: Random Hint"), "shuffle-variant").SetGrow();

    auto& best = Named("PersonalBest", Column(card, Theme::Tight));
    details.personalBestHolder = best;
    Caption(best, Text("Tracks: Personal Best"));
    auto& result = Row(best);
    details.personalTime = Figure(result, "Time", 64.0f);
    Spacer(result);
    details.missedGate = MissedGates(result);

    auto& medals = Grid(card, 3);
    details.trackTimeBronze = MedalTile(medals, "Bronze", MedalKind::Bronze, details.trophiesBronze);
    details.trackTimeSilver = MedalTile(medals, "Silver", MedalKind::Silver, details.trophiesSilver);
    details.trackTimeGold = MedalTile(medals, "Gold", MedalKind::Gold, details.trophiesGold);
    // The random card has no times to beat, so it shows only its hint.
    details.WhileAlive(details.SelectedTrackChanged.Subscribe([&hint, &medals](const TrackIdentifier* track) {
        hint.SetShown(!track);
        medals.SetShown(track != nullptr);
    }));

    details.timeTrackChallengesHolder = Named("Challenges", Column(card, Theme::Tight)).SetGrow();
    details.challengesController = ChallengeList(*details.timeTrackChallengesHolder);
}

/// The podium stands in the scene, so the backdrop and the pictures make way for it.
void ClearViewWhileOn(ButtonSwitch& flip, engine::Canvas& screen, Widget& backdrop, Widget& carousel) {
    auto& shades = Stack(screen, "Shades");
    shades.Object().SetSiblingIndex(backdrop.Object().SiblingIndex());
    Panel(shades, {.Fill = *Theme::ScrimBox.FadeTo, .FadeTo = Theme::Dusk.WithAlpha(0.9f)})
        .SetAnchors(Anchor::BottomLeft, {1.0f, 0.26f});
    const auto clear = [&](bool isClear) {
        shades.SetShown(isClear);
        backdrop.SetOpacity(isClear ? 0.0f : 1.0f);
        carousel.SetOpacity(isClear ? 0.0f : 1.0f);
    };
    flip.SwitchedOn.Subscribe([clear] { clear(true); }).Detach();
    flip.SwitchedOff.Subscribe([clear] { clear(false); }).Detach();
}

Widget& BuildLeaderboardSwitch(Widget& parent, Widget& detailsCard, Widget& leaderboardCard,
                               TrackSelectionScreen& details) {
    auto& button = Button(parent, "Leaderboard", {}, "format-list-numbers");
    auto& flip = button.Object().Add<ButtonSwitch>();
    flip.resetOnDisable = true;
    const auto show = [&](bool isLeaderboard) {
        detailsCard.SetShown(!isLeaderboard);
        leaderboardCard.SetShown(isLeaderboard);
        LabelOf(button).SetText(Text(isLeaderboard ? "Tracks: Details" : "Tracks: Leaderboard"));
    };
    flip.SwitchedOn.Subscribe([show] { show(true); }).Detach();
    flip.SwitchedOff.Subscribe([show] { show(false); }).Detach();
    flip.WhileAlive(details.SelectedTrackChanged.Subscribe([&flip](const TrackIdentifier* track) {
        if (!track && flip.isOn) {
            flip.OnButtonClick();
        }
    }));
    return button.SetGrow();
}

} // namespace

void BuildTrackSelectionView(engine::SceneObject& root, const Course& course) {
    auto& screen = Screen(root, "TrackSelection", {Phases::MainMenu::TrackSelection});
    const engine::Color shade = Theme::ScrimBox.Fill;
    auto& backdrop = Panel(screen, {.Fill = shade.WithAlpha(0.55f), .FadeTo = shade.WithAlpha(0.92f)});
    const MenuPage page = Page(screen, Text("Tracks: Title"));
    auto& details = page.Body.Object().Add<TrackSelectionScreen>();
    // They read the profile and load the pictures, which is not for the first frame.
    screen.Object().Get<ActiveInPhase>()->ShowWhileActivated(page.Body.Object());
    screen.Object().Get<ActiveInPhase>()->ShowWhileActivated(page.Footer.Object());
    page.Back.OnClick(GoTo(Phases::MainMenu::Main));

    TrackSelectionScrollView& carousel = BuildCarousel(page.Body, details);
    details.scrollView = carousel;
    auto& side = Stack(page.Body, "Side").SetWidth(DetailsWidth);
    auto& detailsCard = Named("Details", Card(side));
    auto& leaderboardCard = Named("Runs", Card(side));
    BuildDetails(detailsCard, details);
    BuildTrackLeaderboard(leaderboardCard, details, course);

    BuildPaging(page.Footer.SetSpacing(Theme::Loose), carousel);
    auto& actions = Row(page.Footer).SetWidth(DetailsWidth);
    details.leaderboardSwitchCanvas = BuildLeaderboardSwitch(actions, detailsCard, leaderboardCard, details);
    ClearViewWhileOn(*details.leaderboardSwitchCanvas->Object().Get<ButtonSwitch>(), screen, backdrop,
                     *carousel.Object().Parent()->Get<Widget>());
    auto& go = PrimaryButton(actions, "Go", Text("Tracks: Go"), "play");
    go.OnClick(go.Object().Add<TrackSelectionGoButton>(carousel), &TrackSelectionGoButton::LoadSelectedTrack);
    go.SetWidth(272.0f);
}

} // namespace vellora
