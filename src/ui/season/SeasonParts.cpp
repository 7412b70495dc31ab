/*
 * Makes the parts from which season views are put together: trophy figures, tier badges, a chip
 * for the remaining time, one for the daily win, and the plate that leads to the ski pass. The
 * builders create the widgets and hand them to components such as `SkiPassTierHolder`,
 * `DailyWinUI` and `SkiPassButton`, which supply the state. The plate reuses the trophy figure and
 * the tier badge.
 */
#include "ui/season/SeasonParts.h"

#include "ui/common/Kit.h"
#include "ui/season/SkiPassButton.h"
#include "ui/season/SkiPassTierHolder.h"
#include "ui/season/StatusWidgets.h"

namespace vellora {
namespace {

// The fill runs from a lighter to a slightly darker tone of the metal inside a still lighter
// border. The border scales with the disc: 4 wide at a size of 64.
engine::SceneObject& MetalDisc(engine::Widget& badge, std::string name, engine::Color metal, float size) {
    const engine::BoxStyle style{.Fill = engine::Lerp(metal, Theme::Ice, 0.3f),
                                 .FadeTo = engine::Lerp(metal, Theme::Night, 0.15f),
                                 .Radius = engine::BoxStyle::Round,
                                 .BorderWidth = size / 16.0f,
                                 .Border = engine::Lerp(metal, Theme::Ice, 0.6f)};
    return Panel(badge, style, std::move(name)).Object();
}

} // namespace

// Returns the number alone; a caller that needs the whole row with its icon reaches it through
// `ParentWidget`, as `SkiPassPlate` does.
engine::Label& TrophyAmount(Parent parent, std::string name, float size) {
    auto& row = Named(std::move(name), Row(parent, Theme::Tight));
    Icon(row, "trophy", size * 1.1f, Theme::Gold);
    return Figure(row, "Amount", size);
}

SkiPassTierHolder& TierBadge(Parent parent, std::string name, float size) {
    auto& badge = Stack(parent, std::move(name)).SetSize(size, size);
    auto& holder = badge.Object().Add<SkiPassTierHolder>();
    // All three discs lie on the same spot at the same size, with the tier's figure created last
    // and so on top.
    holder.rarityBronze = MetalDisc(badge, "Bronze", Theme::Bronze, size);
    holder.raritySilver = MetalDisc(badge, "Silver", Theme::Silver, size);
    holder.rarityGold = MetalDisc(badge, "Gold", Theme::Gold, size);
    holder.tierText = Figure(badge, "Tier", size * 0.48f).SetColor(Theme::Navy).SetTextAlign(Align::Center);
    // Called only when the discs and the text are set, because the holder was added before any of
    // them existed.
    holder.UpdateUi();
    return holder;
}

engine::Label& RemainingTimeChip(Parent parent, std::string textKey) {
    // Returns the label inside the chip, so that the caller can update the time without rebuilding
    // the chip.
    return LabelOf(Named("TimeLeft", Chip(parent, Text(std::move(textKey)), "clock")));
}

void DailyWinChip(Parent parent) {
    auto& holder = Stack(parent, "DailyWin");
    auto& pending = Chip(holder, Text("Season: First Win Pending"), "white-balance-sunny", Theme::Gold);
    auto& won = Chip(holder, Text("Season: Won Daily"), "check", Theme::Good);
    // Sets both chips at once, so whichever event arrives, one is shown and the other hidden.
    const auto show = [&pending, &won](bool hasWon) {
        pending.SetShown(!hasWon);
        won.SetShown(hasWon);
    };
    auto& daily = holder.Object().Add<DailyWinUI>();
    daily.WonDaily.Subscribe([show] { show(true); }).Detach();
    daily.FirstWinPending.Subscribe([show] { show(false); }).Detach();
}

void SkiPassPlate(Parent parent) {
    // Disabled, it says why, which has to stay legible.
    engine::Feedback feedback = Theme::ButtonFeedback;
    feedback.DisabledOpacity = 0.9f;
    auto& plate = parent.Make<engine::Button>("SeasonStatus", Theme::PlateBox, feedback);
    plate.OnClick(GoTo(Phases::MainMenu::SkiPass));
    plate.SetLayout({engine::Flow::Row, Theme::Gap, {28.0f, 0.0f}, Align::Start, Align::Center});
    plate.SetSize(560.0f, Theme::Touch);
    SlideIn(plate, {0.0f, Theme::Loose});
    auto& status = plate.Object().Add<SkiPassButton>();

    auto& lines = Column(plate, Theme::Tight).SetGrow();
    auto& top = Row(lines);
    Label(top, Text("Menu: Ski Pass"), Theme::ButtonText.Sized(26));
    auto& time = Row(top, Theme::Tight);
    Icon(time, "clock", 24.0f, Theme::Muted);
    status.timeRemainingText = Named("TimeLeft", Label(time, {}, Theme::NoteText.Sized(22)));
    // The row, so that the clock goes wherever its text goes.
    status.timeAndClaimHolder = time;
    // Takes up the free width and pushes what follows to the right end of the line.
    Spacer(top);
    status.trophyProgressText = TrophyAmount(top, "Trophies", 26.0f);
    // `TrophyAmount` returns just the label; its parent is the row that also holds the trophy
    // icon.
    status.trophyHolder = status.trophyProgressText->ParentWidget();
    status.progressBar = Bar(lines, "Bar", Theme::Gold, 12.0f);
    // Added to the upper line although it is made after the bar, so it stands behind the trophies
    // there.
    status.noSeasonActiveText = Named("NoSeason", Label(top, Text("Season: None"), Theme::NoteText.Sized(22)));
    status.nextTierHolder = TierBadge(plate, "NextTier", 64.0f);
    status.claimMarker = Badge(plate);
}

} // namespace vellora
