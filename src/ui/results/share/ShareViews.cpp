/*
 * Builds what sharing a race needs: a camera spot in the arena, the card that appears on the
 * photograph, and the pop-up that previews and shares it. `BuildShareViews` ties them together
 * with the events of `TakeScreenshot`: the card is shown before the capture and hidden after it,
 * and then the pop-up's phase is entered. Within the pop-up, the events of `ShareScreenshotGhost`
 * drive the status line and the send button.
 */
#include "ui/common/Kit.h"
#include "ui/menus/MenuParts.h"
#include "ui/race/hud/MissedFlagCounter.h"
#include "ui/race/menus/GameStateUi.h"
#include "ui/results/ArenaCamera.h"
#include "ui/results/ResultScreens.h"
#include "ui/results/share/ShareRaceView.h"
#include "ui/results/share/ShareScreenshotGhost.h"
#include "ui/results/share/TakeScreenshot.h"

namespace vellora {
namespace {

using engine::Widget;

/// From below, with the skier to the right of the card.
const engine::Vector3 ShareEye{1.2f, 0.8f, 4.6f};
// Looks up from 0.8 to 1.2. Aiming to one side of the spot's origin moves that origin to the right
// of the picture, clear of the card.
const engine::Vector3 ShareFocus{1.45f, 1.2f, 0.0f};

void BuildCardTitle(Widget& card, ShareRaceView& view) {
    auto& row = Row(card, Theme::Wide);
    view.flag = FlagPicture(row, 56.0f);
    auto& name = Stack(row, "TrackName");
    // The shade is created before the name and so lies behind it, shifted by 4 each way. `SetData`
    // gives both the same text.
    view.trackNameTextShade = Label(name, {}, Theme::TitleText.Sized(72).Tinted(Theme::Accent));
    view.trackNameTextShade->SetPosition({4.0f, -4.0f});
    view.trackNameText = Label(name, {}, Theme::TitleText.Sized(72));
}

// Fills in the view's references as it goes; the labels without a text stay empty until `SetData`
// writes to them.
void BuildCardFigures(Widget& parent, ShareRaceView& view) {
    auto& figures = Column(parent, Theme::Wide).SetGrow();
    view.playerNameText = Label(figures, {}, Theme::StrongText.Sized(48));
    Caption(figures, Text("Race: Missed Gates"));
    view.missedFlags = MissedGates(figures);
    Divider(figures);
    auto& skis = Row(figures, Theme::Loose);
    view.skiSpeedText = Stat(skis, "Speed", Text("Ski Setup: Speed"));
    view.skiCarveText = Stat(skis, "Carve", Text("Ski Setup: Carve"));
    view.skiGripText = Stat(skis, "Grip", Text("Ski Setup: Grip"));
}

engine::Canvas& BuildShareCard(engine::SceneObject& root) {
    auto& canvas = Overlay(root, "ShareCard", ScreenLayer::Menu);
    auto& view = canvas.Object().Add<ShareRaceView>();
    auto& card = Card(canvas);
    card.SetAnchor(Anchor::Left, {64.0f, 0.0f}).SetWidth(1040.0f).SetPadding(56.0f);
    Logo(card, 48.0f);
    BuildCardTitle(card, view);
    view.timeText = Figure(card, "Time", 160.0f);

    auto& details = Row(card, Theme::Loose);
    BuildCardFigures(details, view);
    auto& code = Column(details, 12.0f);
    // The column and not just the picture, so that the caption disappears with the code.
    view.qrCodePanel = code;
    view.qrCode = Picture(code, "QRCode");
    view.qrCode->SetSize(420.0f, 420.0f);
    Caption(code, Text("Share: Scan")).SetTextAlign(Align::Center);

    // The card is on the screen for a single frame, in which nothing may still be arriving.
    for (auto* intro : canvas.Object().GetAllInChildren<engine::Transition>(engine::Search::IncludeInactive)) {
        // This has to come after all parts of the card are built, since the search finds only what
        // exists by now.
        intro->SetEnabled(false);
    }
    // Showing the card later also enables its `ShareRaceView`, which fills it with the latest race
    // just before the photograph.
    canvas.SetShown(false);
    return canvas;
}

/// A line under the picture that says what sharing will do, and then what it has done.
void BuildShareStatus(Widget& parent, ShareScreenshotGhost& sharing, ActiveInPhase& shown) {
    auto& row = Tile(parent, "Status").SetPadding({Theme::Wide, Theme::Gap});
    auto& icon = Icon(row, {});
    auto& label = Label(row, {}, Theme::BodyText.Sized(26)).SetWraps(true);
    label.SetGrow();
    // The handlers below copy this function, as it ends with the builder; what it refers to are
    // the widgets, which stay in the scene.
    const auto tell = [&icon, &label](const char* glyph, engine::Color color, LocalizedString text) {
        icon.SetName(glyph).SetColor(color);
        label.SetText(std::move(text));
    };
    // Told at each opening, so that the outcome of an earlier visit does not linger.
    shown.OnActivated.Subscribe([tell] { tell("link-variant", Theme::Glacier, Text("Share: Hint")); }).Detach();
    sharing.SharePending.Subscribe([tell] { tell("cloud-upload", Theme::Glacier, Text("Share: Uploading")); }).Detach();
    sharing.ShareFail.Subscribe([tell] { tell("alert-circle", Theme::Bad, Text("Share: Failed")); }).Detach();
    const auto tellWhere = [tell](const std::filesystem::path& picture) {
        // Names the folder and not the file: for a picture in `Documents/Vellora` the text shows
        // the path up to `Vellora`.
        tell("check-circle", Theme::Good, Text("Share: Done").With("folder", picture.parent_path().string()));
    };
    sharing.ShareSuccesful.Subscribe(tellWhere).Detach();
}

void BuildSharePopUp(engine::SceneObject& root) {
    auto& screen = Screen(root, "Share", {Phases::Popup::Share}, ScreenLayer::Dialog);
    auto& shown = *screen.Object().Get<ActiveInPhase>();
    auto& sharing = screen.Object().Add<ShareScreenshotGhost>(Text("Share: Message"));
    const PopUpCard popUp = PopUp(screen, Text("Share: Title"), 960.0f);

    auto& frame = Panel(popUp.Body, Theme::WellBox, "Frame").SetAspectRatio(16.0f / 9.0f);
    // Built before the preview and therefore behind it, to fill the frame when there is no
    // picture.
    Icon(frame, "image", 128.0f, Theme::Line);
    auto& preview = Picture(frame, "Preview").SetPictureFit(engine::PictureFit::Contain);
    preview.Object().Add<ShareRaceScreen>(preview);
    // The preview becomes active with the pop-up, so `ShareRaceScreen` reads the newest file each
    // time it opens.
    shown.ShowWhileActivated(preview.Object());
    BuildShareStatus(popUp.Body, sharing, shown);

    OfflineIndicator(popUp.Buttons);
    CancelButton(popUp.Buttons, Text("Common: Close")).OnClick(GoTo(Phases::Popup::Idle));
    auto& send = PrimaryButton(popUp.Buttons, "Send", Text("Share: Action"), "share-variant");
    send.OnClick(sharing, &ShareScreenshotGhost::Share);
    // Disabled while the upload is under way.
    const auto allow = [&send](bool isAllowed) {
        // Accepts any arguments, so that one function serves the events without a parameter as
        // well as `ShareSuccesful`, which passes a path.
        return [&send, isAllowed](auto&&...) { send.SetInteractable(isAllowed); };
    };
    // Needed beside the two outcomes: closing the pop-up during an upload ends the task without
    // raising either, and the button would stay disabled at the next opening.
    shown.OnActivated.Subscribe(allow(true)).Detach();
    sharing.SharePending.Subscribe(allow(false)).Detach();
    sharing.ShareFail.Subscribe(allow(true)).Detach();
    sharing.ShareSuccesful.Subscribe(allow(true)).Detach();
}

} // namespace

TakeScreenshot& BuildShareViews(engine::SceneObject& root, const Course& course) {
    engine::SceneObject& spot = ArenaSpot(root, "Photo", course);
    auto& screenshot = spot.Add<TakeScreenshot>();
    screenshot.screenshotCamera = ArenaCamera(spot, ShareEye, ShareFocus);
    // Kept inactive, or this camera would compete with the others outside a capture.
    screenshot.screenshotCamera->Object().SetActive(false);

    engine::Canvas& card = BuildShareCard(root);
    // `Take` raises this before it waits for the frame to end, so the card is part of the picture.
    screenshot.onPreparingScreenshot.Subscribe([&card] { card.SetShown(true); }).Detach();
    // Subscribed ahead of the phase change, to have the card off the screen when the pop-up opens.
    screenshot.onScreenshotTaken.Subscribe([&card] { card.SetShown(false); }).Detach();
    screenshot.onScreenshotTaken.Subscribe(GoTo(Phases::Popup::Share)).Detach();
    BuildSharePopUp(root);
    return screenshot;
}

} // namespace vellora
