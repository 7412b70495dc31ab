/*
 * Builds the layout widgets of the screens: plain containers from Stack, painted ones from Panel,
 * and scrolling ones around a ScrollView. The scrolling builders return the content rather than
 * the view, so that callers add entries to it directly, and ScrollViewOf leads back to the view. A
 * ScrollList can also carry a placeholder, which a component on the content shows or hides each
 * frame.
 */
#include "ui/common/kit/Containers.h"

#include "engine/widgets/controls/Scrollbar.h"
#include "ui/common/components/SmallComponents.h"
#include "ui/common/kit/Texts.h"

namespace vellora {

using engine::Flow;
using engine::Widget;

namespace {

constexpr float ScrollbarWidth = 24.0f;

// Must sit on the object whose children are the entries, because it counts those. The placeholder
// has to live elsewhere, or it would count as an entry itself.
class ShowWhileEmpty : public engine::Component {
public:
    explicit ShowWhileEmpty(Widget& emptyState) : placeholder(emptyState) {}

private:
    void OnAfterFrame() override {
        const auto& entries = Object().Children();
        // Inactive entries do not count: a list of three hidden ones is as empty as a list with
        // none. Running after the frame takes in the entries that were added or switched during
        // it.
        placeholder->SetShown(std::none_of(entries.begin(), entries.end(), [](auto& e) { return e->IsActive(); }));
    }

    engine::Ref<Widget> placeholder;
};

void AddScrollbar(engine::ScrollView& view) {
    const engine::BoxStyle thumb{.Fill = Theme::Muted.WithAlpha(0.45f), .Radius = engine::BoxStyle::Round};
    auto& bar = Parent(view).Make<engine::Scrollbar>("Scrollbar", view, thumb, Theme::ButtonFeedback);
    // The anchors span the full height of the view's right edge, and the pivot keeps the bar
    // inside that edge.
    bar.SetAnchors(Anchor::BottomRight, Anchor::TopRight).SetPivot(Anchor::Right);
    // The left padding leaves a strip as wide as Theme::Tight at the right of the bar's 24 units.
    bar.SetWidth(ScrollbarWidth).SetPadding({ScrollbarWidth - Theme::Tight, 0.0f, 0.0f, 0.0f});
    // Its default value of 1 is what puts the list back at the top when it is shown again.
    bar.Object().Add<ScrollbarController>();
}

} // namespace

Widget& Stack(Parent parent, std::string name) {
    return parent.Make<Widget>(std::move(name));
}

Widget& Row(Parent parent, float spacing) {
    return Stack(parent, "Row").SetLayout({.Direction = Flow::Row, .Spacing = spacing, .Across = Align::Center});
}

Widget& Column(Parent parent, float spacing) {
    return Stack(parent, "Column").SetLayout({.Direction = Flow::Column, .Spacing = spacing});
}

Widget& Grid(Parent parent, int columns, float spacing) {
    return Stack(parent, "Grid").SetLayout({.Direction = Flow::Grid, .Spacing = spacing, .Columns = columns});
}

Widget& Spacer(Parent parent) {
    return Stack(parent, "Spacer").SetGrow();
}

engine::Box& Divider(Parent parent) {
    auto& line = Panel(parent, {.Fill = Theme::Line}, "Divider");
    line.SetHeight(2.0f);
    return line;
}

engine::Box& Panel(Parent parent, const engine::BoxStyle& style, std::string name) {
    return parent.Make<engine::Box>(std::move(name), style);
}

engine::Box& Card(Parent parent, LocalizedString title) {
    auto& card = Panel(parent, Theme::CardBox, "Card");
    card.SetLayout({.Direction = Flow::Column, .Spacing = Theme::Wide, .Padding = Theme::Loose});
    // Keeps a click on the bare card from reaching what lies beneath it.
    card.SetBlocksPointers(true);
    if (!title.IsEmpty()) {
        Heading(card, std::move(title));
    }
    return card;
}

engine::Box& Tile(Parent parent, std::string name) {
    auto& tile = Panel(parent, Theme::TileBox, std::move(name));
    tile.SetLayout({Flow::Row, Theme::Wide, {Theme::Wide, Theme::Tight}, Align::Start, Align::Center});
    tile.SetMinSize(0.0f, Theme::Touch);
    return tile;
}

engine::Box& Plate(Parent parent, std::string name) {
    auto& plate = Panel(parent, Theme::PlateBox, std::move(name));
    plate.SetLayout({Flow::Row, Theme::Gap, {32.0f, 12.0f}, Align::Center, Align::Center});
    return plate;
}

engine::Box& Picture(Parent parent, std::string name) {
    return Panel(parent, {.Fill = {}, .Radius = Theme::Radius}, std::move(name)).SetPicture(nullptr);
}

Widget& ScrollList(Parent parent, std::string name, LocalizedString emptyText, std::string emptyIcon) {
    auto& view = parent.Make<engine::ScrollView>(std::move(name), engine::ScrollDirection::Vertical);
    // Reserves the width of the scroll bar on the right, so that entries do not run under it.
    view.SetGrow().SetPadding({0.0f, 0.0f, ScrollbarWidth, 0.0f});
    auto& content = Named("Content", Column(view, Theme::Tight));
    view.SetContent(content);
    AddScrollbar(view);
    // Without a text there is no placeholder at all, and the icon is ignored.
    if (!emptyText.IsEmpty()) {
        auto& placeholder = EmptyState(view, std::move(emptyText), std::move(emptyIcon));
        // The placeholder is a child of the view and the component sits on the content, which
        // keeps the two apart for the count. It starts hidden until the first check.
        content.Object().Add<ShowWhileEmpty>(placeholder.Stretch(Theme::Loose).SetShown(false));
    }
    return content;
}

Widget& FittedScrollList(Parent parent, std::string name) {
    auto& content = ScrollList(parent, std::move(name));
    // Takes back the growth that ScrollList has set, so the list no longer claims spare room, and
    // lets it shrink when room is short.
    ScrollViewOf(content).SetGrow(0.0f).SetShrinks(true);
    return content;
}

Widget& ScrollStrip(Parent parent, std::string name) {
    auto& view = parent.Make<engine::ScrollView>(std::move(name), engine::ScrollDirection::Horizontal);
    // Replaces the centring that Row sets, so the entries fill the height of the strip.
    auto& content = Named("Content", Row(view)).SetAlignment(Align::Start, Align::Stretch);
    view.SetContent(content);
    return content;
}

engine::ScrollView& ScrollViewOf(const Widget& content) {
    // Searches upwards from the content, so it must be given a widget that lies inside a scroll
    // view, such as the result of ScrollList or ScrollStrip.
    return *engine::Ref<engine::ScrollView>(content.Object().GetInParents<engine::ScrollView>());
}

Widget& EmptyState(Parent parent, LocalizedString text, std::string icon) {
    // Stretching across gives the text the full width, within which it is then centred line by
    // line.
    auto& column = Named("Empty", Column(parent)).SetAlignment(Align::Center, Align::Stretch);
    Icon(column, std::move(icon), 96.0f, Theme::Muted.WithAlpha(0.5f));
    Body(column, std::move(text)).SetColor(Theme::Muted).SetTextAlign(Align::Center);
    return column;
}

} // namespace vellora
