/*
 * Builds the main menu from the back to the front: a scrim, an area for turning the skier, and a
 * page with a top row and a column of ways into the game. BuildMainMenuView sets up the page,
 * BuildCorner fills the right of the top row, and BuildWays adds the race, the duel with its lock,
 * and the tiles. Buttons move on by handing a phase to GoTo. Lasting behaviour, such as gates,
 * triggers and the way out, sits in components on the widgets' objects, so it goes when they go.
 */
#include "services/analytics/AllEvents.h"
#include "services/analytics/Trigger.h"
#include "ui/common/Kit.h"
#include "ui/common/components/ConfirmationPopUpHandler.h"
#include "ui/common/components/DetectHardwareButtons.h"
#include "ui/common/components/ShardsHolder.h"
#include "ui/menus/MenuParts.h"
#include "ui/menus/MenuScreens.h"
#include "ui/menus/main/FeatureGate.h"
#include "ui/menus/main/PlayerProfileInfoSetter.h"
#include "ui/menus/main/SuspendAppHandler.h"
#include "ui/menus/news/NewsView.h"
#include "ui/menus/stage/MenuStage.h"
#include "ui/menus/stage/SkierMenuRotator.h"
#include "ui/race/menus/GameStateUi.h"
#include "ui/season/SeasonParts.h"

namespace vellora {
namespace {

using engine::Flow;

constexpr float WaysWidth = 760.0f;

/// A wide leaning button with an icon, a title and a line below it.
engine::Button& WayButton(Parent parent, std::string name, const std::string& key, std::string icon,
                          const engine::BoxStyle& look, float titleSize) {
    auto& button = parent.Make<engine::Button>(std::move(name), look, Theme::ButtonFeedback);
    button.SetLayout({Flow::Row, 28.0f, {48.0f, 0.0f}, Align::Start, Align::Center});
    // The icon grows with the title: a title of 72 gets an icon of 90, one of 48 an icon of 60.
    // The slot around it has a fixed width, so the titles of different ways start at the same
    // place.
    Icon(Stack(button).SetWidth(Theme::Touch), std::move(icon), std::round(titleSize * 1.25f));
    auto& texts = Column(button, 0.0f).SetGrow();
    Label(texts, Text(key), Theme::TitleText.Sized(titleSize));
    // One key leads to both texts: \"Menu: Race\" is the title and \"Menu: Race Hint\" the line
    // below it, so a new way needs both entries.
    Label(texts, Text(key + " Hint"), Theme::BodyText.Sized(25).Tinted(Theme::Ice.WithAlpha(0.85f)));
    Icon(button, "chevron-right", 56.0f);
    return button;
}

/// One of a row of equal tiles, with its icon above its text.
engine::Button& MenuTile(Parent parent, std::string name, LocalizedString text, std::string icon) {
    auto& tile = parent.Make<engine::Button>(std::move(name), Theme::SecondaryBox, Theme::ButtonFeedback);
    tile.SetLayout({Flow::Column, Theme::Tight, {Theme::Gap, 0.0f}, Align::Center, Align::Center}).SetHeight(152.0f);
    Icon(tile, std::move(icon), 64.0f, Theme::Glacier);
    Label(tile, std::move(text), Theme::ButtonText.Sized(26));
    return tile;
}

/// Lies over a way that is still closed, and says on a tap what opens it.
void BuildLock(Parent parent, engine::Button& way, std::string challengeId) {
    auto& lock =
        parent.Make<engine::Button>("Lock", engine::BoxStyle{.Radius = 14, .Slant = Theme::Slant}, Theme::FlatFeedback);
    auto& disc = Panel(lock, {.Fill = Theme::Navy, .Radius = engine::BoxStyle::Round});
    Icon(disc.SetSize(Theme::Touch, Theme::Touch).SetAnchor(Anchor::Right, {-32.0f, 0.0f}), "lock");
    auto& card = Named("Conditions", Card(lock));
    // The card's left edge is tied to the lock's right edge, so it opens beside the way and does
    // not cover it.
    card.SetWidth(640.0f).SetAnchor(Anchor::Right, {Theme::Loose, 0.0f}).SetPivot(Anchor::Left);
    // Writes through `FadeTo`, so the style that Card gives must have a second colour.
    card.Style.Fill.A = card.Style.FadeTo->A = 1.0f;
    SlideIn(card, {-Theme::Wide, 0.0f});
    Caption(card, Text("Menu: To Unlock"));

    // The gate sits on the lock and not on the way, because it switches off its own object on
    // opening. The disc and the card go with it, and the way stays.
    auto& gate = lock.Object().Add<FeatureGate>(way);
    gate.Conditions = {std::move(challengeId)};
    gate.ConditionsVisualization = card.Object();
    // A column of its own, since the gate destroys all children of the holder before it fills it.
    // The caption is outside it and so survives.
    gate.ConditionsHolder = Column(card).Object();
    // Each tap on the lock shows the card for four seconds, counted anew from the latest tap.
    gate.ConditionsHolderMaxVisibilityDurationSeconds = 4;
    // The hidden gesture works only in builds that are not for retail.
    gate.TapPattern.UseTapPatternToUnlock = !VELLORA_RETAIL;
    lock.OnClick(gate, &FeatureGate::OnTap);
}

void BuildTiles(engine::Widget& tiles) {
    MenuTile(tiles, "Outfit", Text("Menu: Outfit"), "tshirt-crew").OnClick(GoTo(Phases::MainMenu::Customization));

    MenuTile(tiles, "SkiPass", Text("Menu: Ski Pass"), "ticket-confirmation").OnClick(GoTo(Phases::MainMenu::SkiPass));

    MenuTile(tiles, "Challenges", Text("Menu: Challenges"), "trophy").OnClick(GoTo(Phases::MainMenu::Challenges));
}

void BuildCorner(engine::Widget& corner) {
    OfflineIndicator(corner);
    auto& player = Plate(corner, "Player");
    player.SetHeight(Theme::Touch).SetMaxWidth(480.0f);
    Icon(player, "account-circle", 48.0f);
    auto& name = Named("Name", Strong(player));
    // The label starts without a name; the component fills it in and follows later changes.
    name.Object().Add<PlayerProfileInfoSetter>(name);
    ShardsPlate(corner);

    NewsButton(corner);
    IconButton(corner, "OpenAccount", "account").OnClick(GoTo(Phases::Account::Main));
    IconButton(corner, "Settings", "settings").OnClick(GoTo(Phases::Settings::Open));
}

void BuildWays(Parent parent) {
    auto& ways = Named("Ways", Column(parent, Theme::Wide)).SetWidth(WaysWidth).SetAlign(Align::Start);
    auto& race = WayButton(ways, "Race", "Menu: Race", "flag-checkered", Theme::PrimaryBox, 72.0f);
    // The trigger lives on the button's own object, so the reference that the click handler keeps
    // is good for as long as the button can be clicked.
    const auto& opened =
        race.Object().Add<Analytics::Trigger>(Analytics::Trigger::EventLink{.EventId = AllEvents::QuickPlayOpened.Id});
    race.AddHotkey(engine::Key::Enter).OnClick([&opened] { opened.Fire(); });
    race.OnClick(GoTo(Phases::MainMenu::TrackSelection));
    SlideIn(race.SetHeight(176.0f), {-80.0f, 0.0f});

    // Backing, button and lock share this stack and so the same area; the lock must have the same
    // parent as the way to cover it.
    auto& gated = Stack(ways).SetHeight(128.0f);
    SlideIn(gated, {-80.0f, 0.0f}, 0.05f);
    // A locked button is translucent, and would not be readable on the snow.
    Panel(gated, {.Fill = Theme::Navy.WithAlpha(0.8f), .Radius = 14, .Slant = Theme::Slant});
    auto& duel = WayButton(gated, "Duel", "Menu: Duel", "sword", Theme::SecondaryBox, 48.0f);
    // The way gets its click handler now, but FeatureGate makes it unusable at start until the
    // challenge is unlocked.
    BuildLock(gated, duel.OnClick(GoTo(Phases::MainMenu::Matchmaking)), "duel-licence");

    auto& tiles = Grid(ways, 3);
    SlideIn(tiles, {-80.0f, 0.0f}, 0.1f);
    BuildTiles(tiles);
}

} // namespace

void BuildMainMenuView(engine::SceneObject& root, const MenuStage& stage) {
    auto& screen = Screen(root, "MainMenu", {Phases::MainMenu::Main});
    auto& suspend = screen.Object().Add<SuspendAppHandler>();
    // With this question set, a device without a touch screen asks before quitting; without it,
    // Suspend would go straight to the background.
    suspend.quitQuestion = ConfirmationPopUp(screen, "Quit", Text("Menu: Quit Title"), Text("Menu: Quit")).Handler;
    // Both components are on the screen's object, so the handler's reference to `suspend` does not
    // outlast it.
    screen.Object().Add<DetectHardwareButtons>().ButtonEvents = {{.OnButton = [&suspend] { suspend.Suspend(); }}};

    auto& shade = Panel(screen, Theme::ScrimBox, "Scrim");
    shade.Style.FadesSideways = true;
    // Covers the left 62 percent of the width over the full height, behind the texts.
    shade.SetAnchors(Anchor::BottomLeft, {0.62f, 1.0f});
    // An empty stack draws nothing, so it is told to catch pointers for the rotator. It spans from
    // 50 to 95 percent of the width and the lower 85 percent of the height.
    auto& skier = Stack(screen, "Skier").SetAnchors({0.5f, 0.0f}, {0.95f, 0.85f}).SetBlocksPointers(true);
    skier.Object().Add<SkierMenuRotator>(stage.Skier);

    auto& page = Column(screen, Theme::Wide).SetPadding(Theme::ScreenMargin);
    auto& top = Row(page);
    SkiPassPlate(top);
    // Takes the free width, which pushes the corner to the far end of the row.
    Spacer(top);
    auto& corner = Named("Corner", Row(top));
    SlideIn(corner, {0.0f, Theme::Loose});
    BuildCorner(corner);

    auto& left = Column(page, 56.0f).SetPadding({48.0f, 0.0f}).SetAlignment(Align::Center, Align::Start).SetGrow();
    auto& name = Column(left, 0.0f);
    SlideIn(name, {-Theme::Loose, 0.0f});
    Logo(name, 144.0f);
    Label(name, Text("Menu: Tagline"), Theme::CaptionText.Sized(28).Tinted(Theme::Ice));
    BuildWays(left);
}

} // namespace vellora
