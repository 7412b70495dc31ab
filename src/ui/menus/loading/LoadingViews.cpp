/*
 * Builds what the player sees while the game starts and while a track loads. The splash is a bare
 * canvas outside the phases; the start-up, offline and loading views are screens tied to a phase
 * each. DismissSplash hands the splash to a component that fades and destroys it, with the
 * start-up view behind. The builders only lay out widgets and connect them to components, which
 * then update them frame by frame.
 */
#include "engine/Application.h"
#include "ui/common/Kit.h"
#include "ui/menus/MenuParts.h"
#include "ui/menus/MenuScreens.h"
#include "ui/menus/loading/AdImage.h"
#include "ui/menus/loading/LoadingInfo.h"
#include "ui/menus/stage/MenuStage.h"
#include "ui/menus/tracks/TrackSelectionScreen.h"

namespace vellora {
namespace {

constexpr const char* Tips[] = {"Tip: Tuck",  "Tip: Gates", "Tip: Ice",   "Tip: Rewind",
                                "Tip: Setup", "Tip: Ghost", "Tip: Smooth"};

engine::Button& QuitButton(Parent parent) {
    // The handler outlives this function but refers to the button itself, not to the local name.
    // It also goes through the button to reach the application, as a free function has no
    // component of its own.
    auto& button = Button(parent, "Quit", Text("Startup: Quit"), "exit-to-app");
    return button.OnClick([&button] { button.Use<engine::Application>().Quit(); });
}

void BuildOfflinePopUp(Parent root) {
    auto& screen = Screen(root, "Offline", {Phases::Popup::Offline}, ScreenLayer::Dialog);
    const PopUpCard card = PopUp(screen, Text("Offline: Title"));
    Body(card.Body, Text("Offline: Text"));
    Spinner(card.Buttons, 48.0f);
    // The growing note takes the spare room between the spinner and the quit button.
    Note(card.Buttons, Text("Offline: Retrying")).SetGrow();
    QuitButton(card.Buttons);
}

/// The logo and the tagline, in the middle of the start-up.
void Title(engine::Canvas& screen) {
    auto& middle = Column(screen, Theme::Tight).SetAnchor(Anchor::Center, {0.0f, 60.0f});
    middle.SetAlignment(Align::Center, Align::Center);
    Logo(middle, 200.0f);
    Label(middle, Text("Menu: Tagline"), Theme::CaptionText.Sized(34).Tinted(Theme::Ice));
}

/// Fades the splash out over the start-up that now stands behind it, once the menus' mountain is there, then ends it.
class SplashFade : public engine::Component {
protected:
    void OnFrame() override {
        // Until the stage is set the opacity stays at 1, so the splash hides a menu that is not
        // ready.
        if (!IsMenuStageSet(GetWorld())) {
            return;
        }
        // Each frame takes its share of the 0.4 seconds: one of 0.1 seconds lowers the opacity by
        // 0.25. The clamp makes the last step land on exactly zero, which the comparison below
        // depends on.
        opacity = std::max(0.0f, opacity - GetTime().RealDelta / FadeSeconds);
        Object().Get<engine::Widget>()->SetMotion({.Opacity = opacity});
        if (opacity == 0.0f) {
            Object().Destroy();
        }
    }

private:
    static constexpr float FadeSeconds = 0.4f;
    float opacity = 1.0f;
};

} // namespace

void BuildSplashView(engine::SceneObject& root) {
    auto& splash = root.Add<engine::Canvas>(static_cast<int>(ScreenLayer::Loading));
    Dimmer(splash).Style = {.Fill = Theme::Navy, .FadeTo = Theme::Night};
    Title(splash);
}

// Expects the object that BuildSplashView was given: the fade works on the widget there, and
// destroys that whole object at the end.
void DismissSplash(engine::SceneObject& splash) {
    splash.Add<SplashFade>();
}

void BuildStartupView(engine::SceneObject& root) {
    auto& screen = Screen(root, "Startup", {Phases::MainMenu::Startup}, ScreenLayer::Loading);
    Dimmer(screen).Style = {.Fill = Theme::ScrimBox.Fill.WithAlpha(0.3f),
                            .FadeTo = Theme::ScrimBox.Fill.WithAlpha(0.85f)};
    // The same title in the same place as on the splash, so the logo seems to stand still while
    // the splash fades over it.
    Title(screen);
    auto& bar = Bar(screen, "Progress");
    bar.Track().SetWidth(720.0f).SetAnchor(Anchor::Bottom, {0.0f, 160.0f});
    screen.Object().Add<StartupInfoSetter>(bar);

    // Built on the root and not inside the screen, because it follows a phase of its own.
    BuildOfflinePopUp(root);
}

void BuildLoadingView(engine::SceneObject& root) {
    auto& screen = Screen(root, "Loading", {Phases::MainMenu::Loading}, ScreenLayer::Loading);
    // UpdateUI uses the bar, its marker, the picture and the track name without checking them, so
    // all four must be filled in below before the component first runs.
    auto& info = screen.Object().Add<LoadingInfoSetter>();
    Dimmer(screen).Style = {.Fill = Theme::Navy};
    info.trackVisual = Picture(screen, "TrackPicture");
    info.trackVisual->Style.Radius = 0.0f;
    const engine::Color shade = Theme::ScrimBox.Fill;
    // The two panels meet at 0.3 of the height in the same shade, so together they read as one
    // gradient without a seam.
    Panel(screen, {.Fill = shade.WithAlpha(0.0f), .FadeTo = shade}).SetAnchors({0.0f, 0.3f}, {1.0f, 0.68f});
    Panel(screen, {.Fill = shade, .FadeTo = Theme::Night}).SetAnchors(Anchor::BottomLeft, {1.0f, 0.3f});
    auto& advert = Picture(screen, "Advert");
    advert.SetSize(360.0f, 100.0f).SetAnchor(Anchor::TopRight, {-112.0f, -72.0f});
    advert.Object().Add<AdImage>("Adverts/Ruunlift");

    auto& column = Column(screen, Theme::Gap).SetPadding({112.0f, 88.0f}).SetAlignment(Align::End, Align::Stretch);
    Label(column, Text("Loading: Title"), Theme::CaptionText.Sized(28).Tinted(Theme::Ice));
    auto& name = Row(column, 32.0f);
    FlagPicture(name, 88.0f).Object().Add<CurrentTrackFlag>();
    info.trackNameText = Named("TrackName", Display(name));
    auto& tip = Row(column).SetMinSize(0.0f, Theme::Touch).SetPadding({0.0f, Theme::Tight});
    Icon(tip, "lightbulb-outline", Theme::IconSize, Theme::Glacier);
    info.infoTextLocalized = Named("Tip", Body(tip));
    info.infoTextLocalized->SetGrow();
    for (const char* key : Tips) {
        info.infos.push_back(Text(key));
    }
    Stack(column).SetHeight(Theme::Loose);
    info.progressBar = Bar(column, "Progress");
    // Has to be a child of the track, since UpdateUI places it by a fraction of its parent.
    info.progressBarSlider = Icon(info.progressBar->Track(), "map-marker", 56.0f);
}

} // namespace vellora
