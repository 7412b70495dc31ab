#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/widgets/Canvas.h"
#include "presentation/SceneLayers.h"
#include "presentation/skier/SkierFigure.h"
#include "progression/customization/assembly/CustomizationSetter.h"
#include "ui/common/Kit.h"
#include "ui/menus/opponents/GhostSelectionMenu.h"
#include "ui/menus/stage/SkierMenuAnimator.h"
#include "ui/menus/stage/TauntSkier.h"
#include "ui/race/hud/MissedFlagCounter.h"

namespace vellora {
namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::Widget;

constexpr float PickerWidth = 560.0f;
constexpr float PortraitHeight = 400.0f;
/// At the layout's own size; a smaller screen shows, and so draws, fewer.
constexpr engine::PixelSize PortraitPixels{640, 520};
constexpr int PortraitSamples = 4;
/// Above every course, where the feet find no ground to stand on.
constexpr float BoothHeight = 400.0f;

/// Shows its camera's picture in a box for as long as it is enabled. On a screen smaller than the layout's, the picture
/// shrinks with the box, keeping as many of its pixels to each of the box's: its buffers take 13 MB at full size.
class PortraitFeed final : public engine::Component {
public:
    explicit PortraitFeed(engine::Ref<engine::Box> frame) : frame(std::move(frame)) {}

private:
    void OnEnable() override { Show(); }

    void OnFrame() override {
        if (frame && Camera().Target->Size() != WantedSize()) {
            Camera().Target = std::make_shared<engine::RenderTarget>(WantedSize(), PortraitSamples);
            Show();
        }
    }

    void OnDisable() override {
        if (frame) {
            frame->SetPicture(nullptr);
        }
        // A new target holds no pixels until it is drawn into, so the old one's go while no portrait is shown.
        Camera().Target = std::make_shared<engine::RenderTarget>(Camera().Target->Size(), PortraitSamples);
    }

    engine::Camera& Camera() const { return *Object().Get<engine::Camera>(); }

    void Show() const {
        if (frame) {
            frame->SetPicture(Camera().Target->ColorTexture());
        }
    }

    engine::PixelSize WantedSize() const {
        const auto* canvas = frame->Object().GetInParents<engine::Canvas>();
        const float scale = std::min(canvas ? canvas->PixelsPerUnit() : 1.0f, 1.0f);
        const auto scaled = [scale](int length) {
            return std::max(static_cast<int>(std::lround(static_cast<float>(length) * scale)), 1);
        };
        return {scaled(PortraitPixels.Width), scaled(PortraitPixels.Height)};
    }

    engine::Ref<engine::Box> frame;
};

void BuildPortraitCamera(SceneObject& object, const engine::Ref<engine::Box>& frame) {
    const Vector3 eye(1.1f, 1.3f, 4.9f);
    object.GetTransform().SetLocalPose(eye, engine::LookRotation(Vector3(0.0f, 1.02f, 0.0f) - eye));
    auto& camera = object.Add<engine::Camera>();
    camera.FieldOfView = 30.0f;
    camera.FarPlane = 20.0f;
    camera.CullingMask = engine::MaskOf(SceneLayer::Portrait);
    camera.Background = Theme::SecondaryBox.Fill.WithAlpha(0.0f);
    camera.Target = std::make_shared<engine::RenderTarget>(PortraitPixels, PortraitSamples);
    object.Add<PortraitFeed>(frame);
}

/// The opponent, turned to the sun and seen by a camera of its own.
void BuildBooth(SceneObject& root, const engine::Ref<engine::Box>& frame) {
    root.SetLayer(SceneLayer::Portrait);
    const Vector3 sun = engine::ProjectOnPlane(engine::Renderer::Of(*frame).SunDirection(), engine::Axis::Up);
    root.GetTransform().SetPose(engine::Axis::Up * BoothHeight, engine::LookRotation(sun));
    SceneObject& figure = root.CreateChild("Figure");
    BuildSkierFigure(figure);
    figure.Get<CustomizationSetter>()->IsGhostOverride = true;
    figure.Add<SkierMenuAnimator>(*figure.Get<SkierAssembler>());
    root.Add<TauntSkier>(figure);
    BuildPortraitCamera(root.CreateChild("PortraitCamera"), frame);
}

void BuildOpponentInfo(Widget& info, GhostSelectionMenu& menu) {
    auto& backdrop = Panel(
        info, {.Fill = engine::Color::Hex(0x5E9FDC), .FadeTo = engine::Color::Hex(0xDCECFB), .Radius = Theme::Radius});
    backdrop.SetHeight(PortraitHeight);
    auto& portrait = Picture(backdrop, "Portrait").SetPicture(nullptr);
    menu.tauntSkierTemplate = [frame = engine::Ref(portrait)](SceneObject& root) { BuildBooth(root, frame); };

    auto& who = Column(info, 0.0f);
    menu.kindText = Named("Kind", Caption(who)).SetColor(Theme::Glacier);
    menu.nameText = Named("Name", Label(who, {}, Theme::StrongText.Sized(40)));
    auto& result = Row(info);
    menu.timeText = Figure(result, "Result");
    Spacer(result);
    menu.missedFlagCounter = MissedGates(result);
}

void BuildSoloLook(Widget& solo) {
    solo.SetAlignment(Align::Center, Align::Center);
    Icon(solo, "timer", 200.0f, Theme::Glacier);
    Heading(solo, Text("Opponent: Solo"));
    Note(solo, Text("Opponent: Solo Hint")).SetTextAlign(Align::Center);
}

void BuildStepper(Widget& row, GhostSelectionMenu& menu) {
    menu.previousButton = IconButton(row, "Previous", "chevron-left").AddHotkey(engine::Key::Left);
    menu.dotsHolder = Named("Dots", Row(row)).SetAlignment(Align::Center, Align::Center).SetGrow();
    Panel(*menu.dotsHolder, {.Radius = engine::BoxStyle::Round}, "Dot").SetSize(16.0f, 16.0f);
    menu.selectedDotColor = Theme::Accent;
    menu.nextButton = IconButton(row, "Next", "chevron-right").AddHotkey(engine::Key::Right);
}

} // namespace

void BuildOpponentPicker(Widget& parent) {
    // Apart from the screen, so that the choice outlasts a visit to the ski setup.
    SceneObject& picker = parent.Object().Root().CreateChild("OpponentPicker");
    ShowDuring(picker, {Phases::Race::PreRace, Phases::Race::SkiSettings, Phases::Race::SkiSettingsTutorial});
    auto& menu = picker.Add<GhostSelectionMenu>();

    auto& card = Named("Opponent", Card(parent));
    card.SetWidth(PickerWidth).SetAlign(Align::Center);
    menu.ghostSelectionHolder = card.SetPadding(Theme::Wide).SetSpacing(Theme::Gap).SetShown(false);

    // The same height for every entry keeps the arrows under the thumb.
    auto& entry = Stack(card).SetHeight(PortraitHeight + 176.0f);
    menu.infoHolder = Named("Info", Column(entry));
    BuildOpponentInfo(*menu.infoHolder, menu);
    menu.soloRaceHolder = Named("Solo", Column(entry));
    BuildSoloLook(*menu.soloRaceHolder);
    BuildStepper(Row(card), menu);
}

} // namespace vellora
