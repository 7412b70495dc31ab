/*
 * Builds the debug screens on one canvas: frame-rate overlay, input panel, developer panel and QA
 * menu. Most of them start hidden, and the code here wires the buttons and components that show
 * them. The frame-rate overlay is made first, because both the developer panel and the QA menu are
 * given its object.
 */
#include "ui/debug/DebugViews.h"

#include "framework/Systems.h"
#include "framework/startup/DebugTools.h"
#include "presentation/aids/UpdateStatsText.h"
#include "ui/common/Kit.h"
#include "ui/debug/DebugDisplays.h"
#include "ui/debug/QAToolsMenu.h"

namespace vellora {

namespace {

constexpr engine::TextStyle DebugText = Theme::StrongText.Sized(24);
/// The openers fit into the screen's margin, so that they cover none of the game's controls.
constexpr float OpenerSize = 48.0f;

// `slot` counts openers from the left corner, one width apart: slot 0 starts at 0 and slot 1 at
// 48.
engine::Button& Opener(Parent parent, std::string name, std::string icon, int slot) {
    auto& button = parent.Make<engine::Button>(std::move(name), Theme::WellBox, Theme::ButtonFeedback);
    button.SetSize(OpenerSize, OpenerSize).SetAnchor(Anchor::BottomLeft, {static_cast<float>(slot) * OpenerSize, 0.0f});
    Icon(button, std::move(icon), Theme::SmallIconSize, Theme::Muted);
    return button;
}

engine::Label& Readout(Parent row, std::string caption, std::string name) {
    Caption(row, Verbatim(std::move(caption)));
    return Named(std::move(name), Label(row, {}, DebugText));
}

engine::SceneObject& BuildFrameRateOverlay(Parent parent) {
    auto& plate = Plate(parent, "FrameRate").SetAnchor(Anchor::Bottom).SetShown(false);
    // Made in a statement of its own, since C++ leaves the order of a call's arguments open. Were
    // both read-outs arguments of one call, "Game FPS" could land ahead of "Real FPS".
    auto& render = Readout(plate, "Real FPS", "Render");
    return plate.Object().Add<UpdateStatsText>(render, Readout(plate, "Game FPS", "Game")).Object();
}

void BuildInputPanel(Parent parent) {
    auto& plate = Plate(parent, "InputPanel").SetAnchor(Anchor::Left, {Theme::Gap, 2 * Theme::Touch}).SetShown(false);
    auto& input = Readout(plate, "Input", "Input");
    // The component sits on the parent and not on the plate, whose visibility it switches, so
    // hiding the plate does not switch off the component's own object.
    parent.Object().Add<InputDebugUI>(plate.Object(), input, Readout(plate, "Airborne", "Airborne"));
}

void BuildPhaseViewers(Parent parent) {
    auto& titles = Grid(parent, 4);
    for (const char* title : {"Machine", "Previous", "Current", "Next"}) {
        Caption(titles, Verbatim(title));
    }
    for (const GamePhase& initial : Phases::Initial) {
        // Each machine gets a grid of its own, apart from the titles. The four labels must
        // therefore be made in the order of the titles, or a phase would stand under the wrong
        // heading.
        auto& row = Named(std::string(initial.MetaPhase.Name) + " Phases", Grid(parent, 4));
        auto& viewer = row.Object().Add<GamePhaseViewerController>(initial.MetaPhase);
        viewer.MetaphaseText = Label(row, {}, DebugText.Tinted(Theme::Glacier));
        viewer.PreviousGamephase = Named("Previous", Label(row, {}, DebugText.Tinted(Theme::Muted)));
        viewer.CurrentGamephase = Named("Current", Label(row, {}, DebugText));
        viewer.NextGamephase = Named("Upcoming", Label(row, {}, DebugText.Tinted(Theme::Muted)));
    }
}

void BuildDeveloperPanel(Parent parent, engine::SceneObject& frameRate) {
    auto& opener = Opener(parent, "OpenDebug", "bug", 1);
    auto& panel = Named("DebugPanel", Card(parent)).SetWidth(1000.0f).SetSpacing(Theme::Gap).SetShown(false);
    // Raised by the height of an opener and a gap, so that the open panel leaves the row of
    // openers uncovered.
    panel.SetAnchor(Anchor::BottomLeft, {Theme::Gap, OpenerSize + Theme::Gap});
    auto& tools = parent.Object().Add<DebugTools>(panel.Object(), opener.Object(), frameRate);
    // Registers the component by its bare address, which gives code elsewhere access to it without
    // owning it.
    Systems::Get().DebugTools = &tools;
    opener.OnClick(tools, &DebugTools::OnDebugButtonPressed);

    BuildPhaseViewers(panel);
    Divider(panel);
    // `BuildInformationUI` destroys its own object in a retail build unless told otherwise. This
    // separate stack confines that to the build text and keeps the rest of the panel.
    auto& build = Stack(panel, "Build");
    build.Object().Add<BuildInformationUI>(Note(build)).IsUsingShortBuildString = false;
    Button(panel, "Performance", Verbatim("Performance info"), "speedometer")
        .OnClick(tools, &DebugTools::OnTogglePerformanceInfoButtonPressed);
}

// Serves as the menu's button template: it builds one tile below the given root, with an empty
// label that is handed to the `QAToolButton`.
void BuildQAToolButton(engine::SceneObject& root) {
    auto& tile = TileButton(root, "Tool");
    tile.OnClick(tile.Object().Add<QAToolButton>(Label(tile, {}, DebugText)), &QAToolButton::OnClick);
}

void BuildQAToolsMenu(Parent parent, engine::SceneObject& frameRate) {
    auto& tools = Stack(parent, "QATools");
    auto& menu = tools.Object().Add<QAToolsMenu>();
    menu.frameRateOverlay = frameRate;
    menu.m_qaPlayerUtil.emplace();
    // The opener and the pop-up are the menu's two views. The lambdas capture `menu`, which is
    // itself a reference, so they refer to the component and stay valid after this function
    // returns, for as long as the component lives.
    menu.m_inactiveView = Opener(tools, "OpenQA", "wrench", 0).OnClick([&menu] { menu.SetMenuActive(true); }).Object();
    menu.m_debugInfoText = Named("Info", Label(tools, {}, Theme::StrongText.Tinted(Theme::Night)));
    menu.m_debugInfoText->SetAnchor(Anchor::Left, {Theme::Gap, 3 * Theme::Touch});

    auto& view = Overlay(tools, "QAMenu", ScreenLayer::Debug);
    const PopUpCard card = PopUp(view, Verbatim("QA tools"), 1680.0f);
    menu.m_activeView = view.SetShown(false).Object();
    menu.m_buttonParent = Grid(card.Body, 3, Theme::Tight).Object();
    menu.m_buttonTemplate = BuildQAToolButton;
    CancelButton(card.Buttons, Text("Common: Close")).OnClick([&menu] { menu.SetMenuActive(false); });
}

} // namespace

void BuildDebugViews(engine::SceneObject& root) {
    auto& canvas = Overlay(root, "Debug", ScreenLayer::Debug);
    auto& frameRate = BuildFrameRateOverlay(canvas);
    BuildInputPanel(canvas);
    BuildDeveloperPanel(canvas, frameRate);
    BuildQAToolsMenu(canvas, frameRate);
}

} // namespace vellora
