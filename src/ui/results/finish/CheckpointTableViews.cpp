/*
 * Builds the two checkpoint cards, one against a ghost and one for a race alone. Each card holds a
 * head and a scroll list, and its table controller gets the list and a row-building function as
 * the template. The rows themselves are made later, when the controller's SetData runs the
 * template once for each checkpoint.
 */
#include "ui/results/finish/CheckpointTableViews.h"

#include "ui/common/Kit.h"
#include "ui/race/hud/MissedFlagCounter.h"

namespace vellora {
namespace {

// Heads and rows both take their widths from here and leave no spacing between cells, so the
// columns stay in line; a cell with a width of its own would break that.
constexpr float TimeColumnWidth = 224.0f;
constexpr float GapColumnWidth = 264.0f;
constexpr float TableTextSize = 30.0f;

engine::Box& TableCard(Parent parent, std::string name) {
    auto& card = Named(std::move(name), Card(parent));
    card.SetShrinks(true).SetSpacing(Theme::Tight).SetPadding({32.0f, Theme::Wide, Theme::Tight, Theme::Wide});
    return card;
}

/// Its cells line up with those of the rows below, which leave room for the scroll bar.
engine::Widget& TableHead(engine::Widget& card) {
    auto& head = Named("Head", Row(card, 0.0f)).SetPadding({Theme::Gap, 0.0f, Theme::Wide + Theme::Tight, 0.0f});
    Caption(head.SetHeight(40.0f), Text("Finish: Checkpoint")).SetGrow();
    return head;
}

MissedFlagCounter& SkierHead(engine::Widget& head, std::string name, LocalizedString caption) {
    auto& cell = Named(std::move(name), Row(head, 12.0f)).SetWidth(TimeColumnWidth);
    Caption(cell, std::move(caption));
    return MissedGates(cell, 26.0f);
}

// Hands the index label back through the reference. The label takes all spare width, which pushes
// the cells added after it to the right end, under their captions.
engine::Widget& TableRow(engine::SceneObject& root, engine::Ref<engine::Label>& indexText) {
    auto& row = root.Add<engine::Box>(engine::BoxStyle{.Fill = Theme::TileBox.Fill, .Radius = 12});
    row.SetLayout({engine::Flow::Row, 0.0f, {Theme::Gap, 0.0f, Theme::Tight, 0.0f}, Align::Start, Align::Center});
    indexText = Figure(row.SetHeight(54.0f), "Index", TableTextSize).SetColor(Theme::Muted);
    indexText->SetGrow();
    return row;
}

engine::Label& TimeCell(engine::Widget& row, std::string name, engine::Color color = Theme::Ice) {
    auto& time = Figure(row, std::move(name), TableTextSize).SetColor(color);
    time.SetWidth(TimeColumnWidth);
    return time;
}

// The controller goes on the row's root, where SetData of the table looks it up by type; a row
// without it would stay blank.
void BuildDuelRow(engine::SceneObject& root) {
    auto& entry = root.Add<CheckpointTimeEntryUiController>();
    auto& row = TableRow(root, entry.indexText);
    entry.playerTimeText = TimeCell(row, "Player");
    entry.ghostTimeText = TimeCell(row, "Ghost", Theme::Glacier);
    // The three panels share this place, and the row's SetData shows one of them: with 61.2 s
    // against the ghost's 61.5 s that is "Ahead".
    auto& gap = Stack(row, "Gap").SetSize(GapColumnWidth, 44.0f);
    const auto decorator = [&gap](std::string name, engine::Color color) -> engine::Widget& {
        return Panel(gap, {.Fill = color, .Radius = 8, .Slant = Theme::Slant}, std::move(name));
    };
    entry.playerAdvantageDecorator = decorator("Ahead", Theme::Good);
    entry.ghostAdvantageDecorator = decorator("Behind", Theme::Bad);
    entry.noAdvantageDecorator = decorator("Level", Theme::Even);
    // Added after the panels, so that the number lies over them.
    entry.diffTimeText = Figure(gap, "Difference", TableTextSize).SetTextAlign(Align::Center);
}

void BuildSoloRow(engine::SceneObject& root) {
    auto& entry = root.Add<CheckpointTimeSoloEntryUiController>();
    entry.playerTimeText = TimeCell(TableRow(root, entry.indexText), "Player");
}

} // namespace

CheckpointTimeUiController& DuelTable(Parent parent) {
    auto& card = TableCard(parent, "Duel");
    auto& table = card.Object().Add<CheckpointTimeUiController>();
    auto& head = TableHead(card);
    // Captions go in the order of the cells in BuildDuelRow: player, ghost, gap.
    table.playerMissedFlags = SkierHead(head, "Player", Text("Finish: You"));
    table.ghostMissedFlags = SkierHead(head, "Ghost", Text("Finish: Ghost"));
    Caption(head, Text("Finish: Gap")).SetTextAlign(Align::Center).SetWidth(GapColumnWidth);
    table.entryContainer = FittedScrollList(card, "Rows");
    table.entryTemplate = BuildDuelRow;
    return table;
}

CheckpointTimeSoloUiController& SoloTable(Parent parent) {
    auto& card = TableCard(parent, "Solo");
    auto& table = card.Object().Add<CheckpointTimeSoloUiController>();
    table.playerMissedFlags = SkierHead(TableHead(card), "Player", Text("Finish: You"));
    table.entryContainer = FittedScrollList(card, "Rows");
    table.entryTemplate = BuildSoloRow;
    return table;
}

} // namespace vellora
