/*
 * Builds the search pop-up and the presentation of the two duellists, and connects both to one
 * MatchmakingScreenController. The search offers a cancel button, while the presentation fills in
 * names and best times whenever it is activated and tells the controller when its last line has
 * arrived. The controller sits on an object that is shown through both phases, which keeps its
 * tasks running from one to the other.
 */
#include "engine/platform/Random.h"
#include "framework/Systems.h"
#include "framework/tracks/TrackList.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/GameConstants.h"
#include "ui/common/Kit.h"
#include "ui/menus/MenuParts.h"
#include "ui/menus/MenuScreens.h"
#include "ui/menus/duel/MatchmakingScreenController.h"
#include "ui/menus/opponents/ChallengerChoice.h"

namespace vellora {
namespace {

using engine::Widget;

// Looked up by name in BuildMatchmakingViews, which takes the last track of the list if there is
// none of this name.
constexpr std::string_view DuelTrack = "Firwood";
/// When the last line of the presentation arrives, and how long that takes; the race follows it.
constexpr float ReadyDelaySeconds = 1.6f;
// The line has fully arrived after 1.6 + 1.2 = 2.8 seconds, and the race cannot begin earlier,
// however fast the track loads.
constexpr float ReadySeconds = 1.2f;

/// One side of the presentation.
struct Duellist {
    // References to labels that the view owns. A copy of this struct refers to the same labels, so
    // it can be captured by value.
    engine::Label& Name;
    engine::Label& Best;

    // A time equal to a default Racetime means that the track was never finished, and is shown as
    // text and not as a time of zero.
    void Show(const std::string& name, const RaceResult& best) const {
        Name.SetText(name);
        Best.SetText(best.Time == Racetime() ? Text("Tracks: No Time") : Verbatim(best.Time.ToString()));
    }
};

// The labels are returned empty for Show to fill. The sign of arrivesFrom sets the side from which
// the plate slides in: the player uses -600 and the rival 600, so they move towards each other.
Duellist BuildDuellist(Parent row, std::string name, LocalizedString role, std::string icon, engine::Color color,
                       float arrivesFrom) {
    auto& plate = Panel(row, Theme::PlateBox, std::move(name));
    plate.Style.Fill.A = 0.92f;
    plate.Style.BorderWidth = 4.0f;
    plate.Style.Border = color;
    plate.SetLayout({engine::Flow::Column, Theme::Tight, {64.0f, Theme::Loose}, Align::Center, Align::Center});
    SlideIn(plate.SetWidth(620.0f), {arrivesFrom, 0.0f}, 0.1f);
    Icon(plate, std::move(icon), 144.0f, color);
    Caption(plate, std::move(role));
    return {Named("Name", Label(plate, {}, Theme::StrongText.Sized(56))), Figure(plate, "Best")};
}

void BuildPresentation(Parent parent, const TrackIdentifier& track, MatchmakingScreenController& controller) {
    auto& screen = Screen(parent, "Versus", {Phases::MainMenu::PresentOpponent}, ScreenLayer::Loading);
    auto& picture = Picture(screen);
    picture.Style.Radius = 0.0f;
    Dimmer(screen).Style = {.Fill = Theme::ScrimBox.Fill.WithAlpha(0.35f),
                            .FadeTo = Theme::ScrimBox.Fill.WithAlpha(0.9f)};
    auto& column = Column(screen, 64.0f).SetAlignment(Align::Center, Align::Center);
    Display(column, track.LocalizedTrackName);
    auto& row = Row(column, 72.0f);
    const Duellist player = BuildDuellist(row, "Player", Text("Duel: You"), "account", Theme::Accent, -600.0f);
    PopIn(Display(row, Text("Duel: Versus")), 2.5f, 0.35f);
    const Duellist rival = BuildDuellist(row, "Rival", Text("Opponent: Challenger"), "ghost", Theme::Glacier, 600.0f);
    auto& ready = Heading(column, Text("Duel: Ready"))
                      .Object()
                      .Add<engine::Transition>(
                          engine::Transition::Settings{.IntroSeconds = ReadySeconds, .IntroDelay = ReadyDelaySeconds});
    // WhileAlive binds the subscription to the controller, so the transition does not call one
    // that is gone.
    controller.WhileAlive(ready.IntroFinished.Subscribe(controller, &MatchmakingScreenController::NotifyIntroFinished));

    // Runs on each activation and not once at build time, since the profile's best and the stored
    // ghosts can change between duels. The duellists are captured by value because they are locals
    // of this function, while the picture and the track outlive it.
    const auto fill = [&picture, &track, player, rival] {
        const Systems& systems = Systems::Get();
        const RaceResult best = PersonalBestOn(track.TrackName);
        ShowThumbnail(picture, track.Thumbnail);
        player.Show(systems.PlayerProfileManager->Profile().DisplayName(), best);
        // The one whom the picker will offer first.
        const auto candidates =
            FindChallengers(systems.GhostChallengerContainers, track.TrackName, GameConstants::WEATHER);
        // The choice is made against the player's own best on this track, and its Harder entry can
        // be null, hence the test.
        if (const GhostChallenger* harder = ChooseChallengers(candidates, best, picture.Use<engine::Random>()).Harder) {
            rival.Show(harder->Info.PlayerInfo.Nick, harder->Info.Result);
        }
    };
    screen.Object().Get<ActiveInPhase>()->OnActivated.Subscribe(fill).Detach();
}

void BuildSearch(Parent parent, MatchmakingScreenController& controller) {
    auto& screen = Screen(parent, "Matchmaking", {Phases::MainMenu::Matchmaking});
    const PopUpCard card = PopUp(screen, Text("Menu: Duel"));
    auto& row = Row(card.Body, Theme::Wide);
    Spinner(row);
    Body(row, Text("Duel: Searching")).SetGrow();
    // Only this screen has a cancel button, so the player can back out during the search but not
    // once the opponent is presented.
    CancelButton(card.Buttons).OnClick(controller, &MatchmakingScreenController::CancelSearchForOpponent);
}

} // namespace

void BuildMatchmakingViews(engine::SceneObject& root) {
    engine::SceneObject& duel = root.CreateChild("Duel");
    engine::SceneObject& search = duel.CreateChild("Search");
    // The outer object covers both phases, so the controller on the inner one is not disabled
    // between them. Disabling it would end its tasks, and enabling it again would restart the
    // search.
    ShowDuring(duel, {Phases::MainMenu::Matchmaking, Phases::MainMenu::PresentOpponent}).ShowWhileActivated(search);

    const auto& tracks = duel.Get<ActiveInPhase>()->Use<TrackList>();
    const TrackIdentifier* named = tracks.FindIdentifierForTrackName(DuelTrack);
    // The fallback needs a track list with at least one entry. The controller keeps a reference to
    // the chosen entry, so the list must outlive it.
    const TrackIdentifier& track = named ? *named : tracks.TrackIdentifiers().back();
    auto& controller = search.Add<MatchmakingScreenController>(track, Phases::MainMenu::PresentOpponent);
    BuildSearch(root, controller);
    BuildPresentation(root, track, controller);
}

} // namespace vellora
