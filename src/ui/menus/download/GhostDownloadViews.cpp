/*
 * Builds the three pop-ups of a ghost download: progress, ready and error. The ready pop-up holds
 * the GhostDownloadFinished component, whose widget references are filled in while the details are
 * built. The progress pop-up borrows the same component for its cancel button, and each closing
 * button ends in ClosePopUp, which sends the pop-up phase back to idle.
 */
#include "framework/tracks/TrackList.h"
#include "ui/common/Kit.h"
#include "ui/menus/MenuScreens.h"
#include "ui/menus/RaceLaunch.h"
#include "ui/menus/download/GhostDownloadFinished.h"
#include "ui/race/hud/MissedFlagCounter.h"

namespace vellora {
namespace {

using engine::Widget;
using namespace Phases;

void ClosePopUp() {
    QueuePhase(Popup::Idle);
}

// Both handlers belong to one click: the first stops the download, the second takes the pop-up
// away.
void AddCancel(Parent buttons, GhostDownloadFinished& download) {
    CancelButton(buttons).OnClick(download, &GhostDownloadFinished::CancelDownload).OnClick(ClosePopUp);
}

Widget& Warning(Parent parent, std::string name, LocalizedString text) {
    auto& tile = Tile(parent, std::move(name));
    Icon(tile, "alert", Theme::IconSize, Theme::Gold);
    Body(tile, std::move(text)).SetGrow();
    return tile;
}

// Creates the widgets and stores each in the component, which writes to them when it is enabled. A
// widget missed here would leave a reference unset that ShowTrack or ShowRun uses without a test.
void BuildGhostDetails(Widget& row, GhostDownloadFinished& download) {
    auto& track = Column(row).SetWidth(560.0f);
    download.trackImage = Picture(track);
    download.trackImage->SetAspectRatio(1.6f);
    download.trackName = Named("TrackName", Heading(track));

    auto& run = Column(row, Theme::Wide).SetGrow().SetAlign(Align::Start);
    auto& who = Row(run);
    Icon(who, "ghost", 56.0f, Theme::Glacier);
    download.nickname = Named("Name", Label(who, {}, Theme::StrongText.Sized(44)));
    Caption(run, Text("Race: Time"));
    auto& result = Row(run);
    download.time = Figure(result, "Result", 72.0f);
    Spacer(result);
    download.missedFlags = MissedGates(result);
    auto& setup = Grid(run, 3);
    // One name serves twice: "Speed" names the widget and also gives the text key "Ghost: Speed".
    // A new setting therefore needs a text under such a key.
    const auto setting = [&setup](const std::string& name) -> engine::Label& {
        auto& tile = Tile(setup).SetAlignment(Align::Center, Align::Center).SetPadding({Theme::Tight, Theme::Wide});
        return Stat(tile, name, Text("Ghost: " + name), Align::Center);
    };
    download.speed = setting("Speed");
    download.carve = setting("Carve");
    download.grip = setting("Grip");
}

GhostDownloadFinished& BuildFinished(Parent root) {
    auto& screen = Screen(root, "GhostReady", {Popup::GhostDownloadFinished}, ScreenLayer::Dialog);
    const PopUpCard card = PopUp(screen, Text("Ghost: Ready"), 1320.0f);
    // Ties the card's body to the phase, so the component on it is enabled, and checks the latest
    // download, each time the pop-up appears. Its OnEnable writes to widgets that are assigned
    // further down, so the body must not be enabled before this function is done.
    screen.Object().Get<ActiveInPhase>()->ShowWhileActivated(card.Body.Object());
    auto& download = card.Body.Object().Add<GhostDownloadFinished>();
    for (const TrackIdentifier& track : screen.Use<TrackList>().TrackIdentifiers()) {
        // Tutorial tracks are left out, so a ghost of one finds no match in ShowTrack and cannot
        // be raced. The stored pointers need the track list to keep its entries in place.
        if (!track.IsTutorial) {
            download.trackIdentifiers.push_back(&track);
        }
    }
    BuildGhostDetails(Row(card.Body, Theme::Loose), download);
    download.warningRace = Warning(card.Body, "RaceWarning", Text("Ghost: Ends Race"));
    download.warningCompetitiveRace = Warning(card.Body, "DuelWarning", Text("Ghost: Ends Duel"));

    AddCancel(card.Buttons, download);
    PrimaryButton(card.Buttons, "Race", Text("Ghost: Race"), "play")
        .OnClick(download, &GhostDownloadFinished::StartRace)
        .OnClick(ClosePopUp);
    return download;
}

void BuildProgress(Parent root, GhostDownloadFinished& download) {
    auto& screen = Screen(root, "GhostDownload", {Popup::GhostDownloading, Popup::GhostVerifying}, ScreenLayer::Dialog);
    const PopUpCard card = PopUp(screen, Text("Ghost: Title"));
    auto& row = Row(card.Body, Theme::Wide);
    Spinner(row);
    auto& status = Body(row);
    status.SetGrow();
    // One screen serves two phases, so its text is chosen on activation: "Ghost: Verifying" if
    // that phase is active at the time, else "Ghost: Downloading".
    const auto describe = [&status] {
        status.SetText(
            Text(ActiveDuring{Popup::GhostVerifying}.IsActive() ? "Ghost: Verifying" : "Ghost: Downloading"));
    };
    screen.Object().Get<ActiveInPhase>()->OnActivated.Subscribe(describe).Detach();
    AddCancel(card.Buttons, download);
}

} // namespace

void BuildGhostDownloadViews(engine::SceneObject& root) {
    // The ready pop-up has to be built first, because it creates the component that the progress
    // pop-up's cancel button calls.
    BuildProgress(root, BuildFinished(root));

    auto& screen = Screen(root, "GhostError", {Popup::GhostDownloadError}, ScreenLayer::Dialog);
    const PopUpCard card = PopUp(screen, Text("Ghost: Error"));
    Body(card.Body, Text("Ghost: Error Text"));
    PrimaryButton(card.Buttons, "OK", Text("Common: OK")).AddHotkey(engine::Key::Escape).OnClick(ClosePopUp);
}

} // namespace vellora
