/*
 * Builds the ski pass screen and its claim pop-up, and hands the widgets to `SkiPassScreen` and
 * `SkiPassClaimPopup`, which work with them at run time. The `Fill` functions serve as templates
 * for tiles and goals, and turn status events into looks, sounds and movement. The legend, the two
 * rows of tiles and the goals between them are laid out separately, and line up only because they
 * share the same size constants.
 */
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/Sounds.h"
#include "progression/seasons/SeasonTitleLoader.h"
#include "ui/common/Kit.h"
#include "ui/common/components/ShardsHolder.h"
#include "ui/season/SeasonParts.h"
#include "ui/season/SeasonScreens.h"
#include "ui/season/SkiPassTierHolder.h"
#include "ui/season/pass/SkiPassClaimPopup.h"
#include "ui/season/pass/SkiPassScreen.h"
#include "ui/season/pass/SkiPassTrophyHolder.h"

namespace vellora {
namespace {

using engine::BoxStyle;
using engine::Flow;
using engine::Widget;

constexpr float TileWidth = 248.0f;
constexpr float TileHeight = 280.0f;
/// From one tier to the next. A tier's goal lies before its badge, and its tiles stand above and below the badge.
constexpr float TierPitch = TileWidth + Theme::Wide;
constexpr float GoalRowHeight = 104.0f;
constexpr float LegendWidth = 232.0f;

/// The event makes the widget spring up.
void PulseOn(const Event<>& event, engine::Transition& pulse) {
    event.Subscribe(pulse, &engine::Transition::PlayIntro).Detach();
}

engine::Transition& Pulse(const engine::Component& widget, float scale) {
    // The intro runs from the hidden scale to the normal size, so a scale above 1 starts the
    // widget enlarged and lets it settle.
    return widget.Object().Add<engine::Transition>(
        engine::Transition::Settings{.Hidden = {.Scale = scale}, .IntroSeconds = Theme::IntroSeconds});
}

/// A reward's picture and name. `scale` is 1 on the strip.
SkiPassRewardItem& RewardFace(Widget& tile, float scale) {
    auto& item = tile.Object().Add<SkiPassRewardItem>();
    // A scale of 1.5, as in the claim pop-up, gives a face of 248 * 1.5 = 372 by 280 * 1.5 = 420.
    // Icon and text grow with it, while the padding and the border keep their width.
    auto& face = Stack(tile.SetSize(TileWidth * scale, TileHeight * scale), "Face");
    item.itemBackground = Panel(face, {.Radius = Theme::Radius}, "Background");

    auto& content = Column(face, 0.0f).SetPadding({12.0f, Theme::Tight, 12.0f, Theme::Gap});
    auto& picture = Stack(content, "Picture").SetGrow();
    item.itemImage = Picture(picture, "Thumbnail").SetPictureFit(engine::PictureFit::Contain);
    item.shardsImage =
        Icon(picture, "diamond", 128.0f * scale, Theme::Glacier).SetAnchor(Anchor::Center, {0.0f, -12.0f});
    item.kindText = Label(content, {}, Theme::CaptionText.Sized(18 * scale)).SetTextAlign(Align::Center);
    item.titleText =
        Named("Title", Label(content, {}, Theme::StrongText.Sized(25 * scale))).SetTextAlign(Align::Center);
    item.rarityBorder = Panel(face, {.Radius = Theme::Radius, .BorderWidth = 3}, "Border");
    return item;
}

Widget& CornerMark(Parent tile, std::string name, std::string icon, engine::Color color) {
    auto& mark = Panel(tile, {.Fill = color, .Radius = BoxStyle::Round}, std::move(name));
    Icon(mark.SetSize(48.0f, 48.0f).SetAnchor(Anchor::TopRight, {-12.0f, -12.0f}), std::move(icon), 30.0f);
    return mark;
}

Widget& ClaimFrame(Parent tile) {
    auto& frame = Panel(tile, {.Radius = Theme::Radius, .BorderWidth = 5, .Border = Theme::Accent}, "Claimable");
    auto& tag = Panel(frame, {.Fill = Theme::Accent, .Radius = 10, .Slant = Theme::Slant}, "Tag");
    tag.SetAnchor(Anchor::Top, {0.0f, 12.0f}).SetPadding({20.0f, 4.0f});
    Label(tag, Text("Ski Pass: Claim"), Theme::ButtonText.Sized(22));
    return frame;
}

void FillRewardTile(engine::SceneObject& root) {
    auto& button = root.Add<engine::Button>(BoxStyle{.Radius = Theme::Radius}, engine::Feedback{.PressedScale = 0.96f});
    auto& item = RewardFace(button, 1.0f);
    button.OnClick(item, &SkiPassRewardItem::ClickedClaim);

    // `RewardFace` returns only the item, so the face is reached through the background, which
    // must stay its direct child. The marks are children of the button, so dimming the face leaves
    // them clear.
    Widget& face = *item.itemBackground->ParentWidget();
    Widget& lock = CornerMark(button, "Locked", "lock", Theme::Night.WithAlpha(0.7f));
    Widget& tick = CornerMark(button, "Claimed", "check", Theme::Good);
    Widget& frame = ClaimFrame(button);
    const auto showOn = [&](const Event<>& status, const Widget* shown, float opacity) {
        // The handler outlives this function, so `shown` and `opacity` are copied. The widgets are
        // held by reference and belong to the tile. Each call sets all three marks, so it does not
        // matter which status came before.
        const auto show = [&button, &face, &lock, &tick, &frame, shown, opacity] {
            for (Widget* mark : {&lock, &tick, &frame}) {
                mark->SetShown(mark == shown);
            }
            face.SetOpacity(opacity);
            button.SetInteractable(shown == &frame);
        };
        status.Subscribe(show).Detach();
    };
    showOn(item.Locked, &lock, 0.8f);
    // Null matches none of the marks, so all three are hidden, and as it is not the frame either,
    // the button does not react.
    showOn(item.Unlocked, nullptr, 1.0f);
    showOn(item.Claimable, &frame, 1.0f);
    showOn(item.Claimed, &tick, 0.4f);

    auto& pulse = Pulse(button, 1.1f);
    PulseOn(item.OnUnlock, pulse);
    PulseOn(item.OnClaimed, pulse);
}

void FillEmptyTile(engine::SceneObject& root) {
    root.Add<engine::Box>(Theme::WellBox).SetSize(TileWidth, TileHeight);
    // An empty place still needs an item, since `TierData` and `MakeTile` deal in items for both
    // rows. Its picture and text references stay unset here. The box above has the full tile size,
    // so that the tiles after it stay in line with their badges.
    root.Add<SkiPassRewardItem>();
}

void FillGoal(engine::SceneObject& root) {
    auto& cell = root.Add<Widget>().SetSize(TierPitch, GoalRowHeight);
    auto& goal = root.Add<SkiPassTrophyHolder>();
    goal.trophyText = TrophyAmount(cell, "Goal", 26.0f);
    Widget& amount = goal.trophyText->ParentWidget()->SetAnchor(Anchor::Center, {0.0f, 32.0f});
    goal.Locked.Subscribe([&amount] { amount.SetOpacity(0.6f); }).Detach();
    goal.CurrentTier.Subscribe([&amount] { amount.SetOpacity(1.0f); }).Detach();
    // Neither of the other two handlers shows the amount again, so a goal that was unlocked stays
    // hidden for as long as this cell exists.
    goal.Unlocked.Subscribe([&amount] { amount.SetShown(false); }).Detach();
    PulseOn(goal.OnCurrentTier, Pulse(amount, 1.4f));

    auto& badge = TierBadge(cell, "Badge");
    // The badge's centre lies on the cell's right edge, which puts the first badge at `TierPitch`
    // and each further one a pitch later.
    badge.Object().Get<Widget>()->SetAnchor(Anchor::Right).SetPivot(Anchor::Center);
    PulseOn(badge.OnUnlock, Pulse(badge, 1.5f));
    auto& sound = root.Add<AudioEventEmitter>(Sounds::TierUp);
    // `Set` alone does not raise `OnUnlock`, so a tier that is drawn as unlocked from the start
    // makes no sound.
    goal.OnUnlock.Subscribe([&sound] { sound.Play(); }).Detach();
}

void RowLegend(Parent parent, const std::string& row, std::string icon, engine::Color color) {
    auto& legend = Column(parent, Theme::Tight).SetAlignment(Align::Center, Align::Center).SetHeight(TileHeight);
    Icon(legend, std::move(icon), 80.0f, color);
    // The row's name becomes part of the text key, as in "Ski Pass: Free", so a further row would
    // need a text under its own name.
    Label(legend, Text("Ski Pass: " + row), Theme::HeadingText.Sized(32));
}

void BuildLegend(Parent card) {
    // The gap equals the goal row plus the strip's spacing above and below it, so each legend
    // stands level with its row of tiles.
    auto& legend = Named("Legend", Column(card, GoalRowHeight + 2 * Theme::Tight)).SetWidth(LegendWidth);
    RowLegend(legend, "Free", "gift", Theme::Glacier);
    RowLegend(legend, "Premium", "ticket-confirmation", Theme::Gold);
    Panel(card, {.Fill = Theme::Line}, "Edge").SetWidth(2.0f).SetAlign(Align::Stretch);
}

void CurrentTierPlate(Parent parent) {
    auto& plate = Plate(parent).SetHeight(Theme::Touch);
    Label(plate, Text("Ski Pass: Tier"), Theme::ButtonText);
    const auto& badge = TierBadge(plate, "CurrentTier", 60.0f);
    badge.Object().Add<SkiPassTierHolderUpdater>(SkiPassTierHolderUpdater::UpdateWith::CurrentTier);
}

void BuildTierStrip(Parent parent, SkiPassScreen& pass) {
    auto& strip = ScrollStrip(parent, "Strip");
    strip.SetLayout({.Direction = Flow::Column, .Spacing = Theme::Tight, .Padding = {0.0f, Theme::Wide}});
    pass.scrollAreaHolder = ScrollViewOf(strip);
    pass.scrollAreaHolder->SetGrow();
    pass.peekOffset = 2.5f * TierPitch;

    const auto tileRow = [&strip](std::string name) -> engine::SceneObject& {
        // Puts the first tile's centre in line with the first badge: this padding plus half a tile
        // is `TierPitch`. One tile plus the row's spacing is `TierPitch` again, so the tiles after
        // it match their badges too.
        const engine::Edges underBadges{TierPitch - TileWidth / 2, 0.0f, Theme::Loose, 0.0f};
        return Named(std::move(name), Row(strip, Theme::Wide)).SetPadding(underBadges).SetHeight(TileHeight).Object();
    };
    pass.freeItemsHolderContainer = tileRow("Free");
    auto& ladder = Stack(strip, "Ladder").SetAlign(Align::Start).SetHeight(GoalRowHeight);
    pass.progressBar = Bar(ladder, "Bar", Theme::Gold);
    pass.tierTrophyHolderContainer = Named("Goals", Row(ladder, 0.0f)).Object();
    pass.premiumItemsHolderContainer = tileRow("Premium");

    pass.rewardItemTemplate = FillRewardTile;
    pass.emptyRewardItemTemplate = FillEmptyTile;
    pass.tierTrophyHolderTemplate = FillGoal;
}

Widget& BuildSeasonEnded(engine::Box& card) {
    auto& cover = Panel(card, {.Fill = Theme::Navy, .Radius = Theme::CardRadius}, "SeasonEnded");
    EmptyState(cover, Text("Ski Pass: Season Ended"), "calendar-clock");
    // The cover takes the pointer input, so the strip beneath it can neither be scrolled nor
    // claimed from while the cover is shown.
    return cover.Stretch().SetBlocksPointers(true);
}

SkiPassClaimPopup& BuildClaimPopUp(engine::SceneObject& root) {
    auto& screen = Screen(root, "ClaimPopUp", {Phases::Popup::SkiPassClaim}, ScreenLayer::Dialog);
    const PopUpCard card = PopUp(screen, Text("Ski Pass: Claim Title"), 720.0f);
    auto& popup = screen.Object().CreateChild("Behaviour").Add<SkiPassClaimPopup>(Phases::Popup::Idle);
    screen.Object().Get<ActiveInPhase>()->ShowWhileActivated(popup.Object());

    popup.rewardItem = RewardFace(Stack(card.Body, "Reward"), 1.5f);
    card.Buttons.SetAlignment(Align::Center, Align::Center);
    CancelButton(card.Buttons).OnClick(popup, &SkiPassClaimPopup::CancelClaim);
    PrimaryButton(card.Buttons, "Confirm", Text("Ski Pass: Claim")).OnClick(popup, &SkiPassClaimPopup::ClaimItem);

    auto& sound = screen.Object().Add<AudioEventEmitter>(Sounds::Reward);
    sound.fireAndForget = true;
    popup.OnItemClaimed.Subscribe([&sound] { sound.Play(); }).Detach();
    return popup;
}

} // namespace

void BuildSkiPassView(engine::SceneObject& root) {
    auto& screen = Screen(root, "SkiPassScreen", {Phases::MainMenu::SkiPass});
    const MenuPage page = Page(screen, Text("Menu: Ski Pass"), Backdrop::Dimmed);
    page.Back.OnClick(GoTo(Phases::MainMenu::Main));

    auto& card = Card(page.Body);
    card.SetLayout({Flow::Row, 0.0f, {0.0f, 0.0f, 2.0f, 0.0f}, Align::Start, Align::Center}).SetGrow();
    BuildLegend(card);

    auto& pass = screen.Object().CreateChild("Behaviour").Add<SkiPassScreen>();
    screen.Object().Get<ActiveInPhase>()->ShowWhileActivated(pass.Object());
    BuildTierStrip(card, pass);
    // Added after the legend and the strip, so that it lies over both.
    pass.seasonEndedText = BuildSeasonEnded(card);
    CurrentTierPlate(page.Corner);
    pass.ownedShards = ShardsAmount(Plate(page.Corner).SetHeight(Theme::Touch), "Shards");
    pass.claimPopup = BuildClaimPopUp(root);

    auto& season = Row(page.Footer, Theme::Wide);
    Heading(season, Text("Ski Pass: Season").With(SeasonTitleLoader::Variable, std::string()))
        .Object()
        .Add<SeasonTitleLoader>();
    pass.remainingTimeText = RemainingTimeChip(season, "Season: Time Left");
    // The whole row is the holder, so the season's title is shown and hidden together with the
    // time.
    pass.remainingTimeHolder = season;
    Spacer(page.Footer);
    // This button and the next both follow the spacer, so whichever is shown stands at the end of
    // the footer.
    pass.claimButton = PrimaryButton(page.Footer, "ClaimNext", Text("Ski Pass: Claim"), "gift")
                           .OnClick(pass, &SkiPassScreen::ClaimNextReward);
    pass.raceButton = PrimaryButton(page.Footer, "Race", Text("Menu: Race"), "flag-checkered")
                          .OnClick(GoTo(Phases::MainMenu::TrackSelection));
}

} // namespace vellora
