/*
 * Assembles the tiles and the bill row of the customization screen in code. Each builder adds
 * widgets to an object, adds the component that drives them and stores in its fields the parts it
 * will change later, such as the label, picture or price. The tiles for items and variants share
 * BuildStripTile, and the variant tile then lays a cost and a lock over it. Children are added in
 * the order in which the column shows them.
 */
#include "ui/customization/ItemTiles.h"

#include "ui/common/ItemLooks.h"
#include "ui/common/Kit.h"
#include "ui/common/components/ShardsHolder.h"
#include "ui/customization/ItemButtons.h"
#include "ui/customization/PurchaseList.h"

namespace vellora {

using engine::Flow;

namespace {

constexpr float StripTileWidth = 208.0f;
constexpr float StripTileHeight = 288.0f;

engine::Button& ShowcaseButton(engine::SceneObject& object) {
    auto& tile = object.Add<engine::Button>(Theme::ShowcaseBox, Theme::ButtonFeedback);
    tile.SetLayout({.Direction = Flow::Column, .Padding = {Theme::Tight, 12.0f}});
    return tile;
}

/// Takes the tile's spare height.
void AddThumbnail(engine::Button& tile, BaseCustomizationItemButton& button) {
    // The well grows, so the name and other labels below it get their height first and the picture
    // takes the rest.
    auto& well = Stack(tile, "Thumbnail").SetGrow();
    button.itemImage = Picture(well).SetPictureFit(engine::PictureFit::Contain);
    button.spinner = Named("Spinner", Spinner(well, 56.0f)).Object();
}

engine::Label& ItemName(Parent parent) {
    return Named("Name", Label(parent, {}, Theme::ChipText).SetTextAlign(Align::Center));
}

// Lies over the whole tile and starts hidden. The tick is a child of the frame, so switching the
// returned object shows or hides both.
engine::SceneObject& EquippedFrame(engine::Button& tile) {
    auto& frame = Panel(tile, Theme::ChosenFrame, "Equipped");
    frame.Stretch().SetShown(false);
    auto& disc = Panel(frame, {.Fill = Theme::Accent, .Radius = engine::BoxStyle::Round}, "Tick");
    disc.SetSize(44.0f, 44.0f).SetAnchor(Anchor::TopRight, {-12.0f, -12.0f});
    Icon(disc, "check", Theme::SmallIconSize);
    return frame.Object();
}

// Kind must be a BaseCustomizationItemButton with a Selected method, a label and an
// equippedIndicator.
template <typename Kind>
Kind& BuildStripTile(engine::SceneObject& root) {
    auto& tile = ShowcaseButton(root);
    auto& button = root.Add<Kind>();
    tile.OnClick(button, &Kind::Selected).SetSize(StripTileWidth, StripTileHeight);
    AddThumbnail(tile, button);
    button.label = ItemName(tile).SetWraps(true);
    // A fixed height keeps the pictures of neighbouring tiles equally large, whether a name takes
    // one line or wraps.
    button.label->SetHeight(64.0f);
    button.equippedIndicator = EquippedFrame(tile);
    return button;
}

} // namespace

engine::Button& CategoryTile(Parent parent, std::string name, InventoryItemType type) {
    auto& tile = ShowcaseButton(parent.Object().CreateChild(std::move(name)));
    auto& button = tile.Object().Add<CustomizationCategoryButton>(type);
    button.thumbnailSize = ThumbnailSize::Large;
    AddThumbnail(tile, button);
    Label(tile, ItemTypeName(type), Theme::ButtonText.Sized(26)).SetTextAlign(Align::Center);
    button.label = ItemName(tile).SetStyle(Theme::NoteText.Sized(22));
    button.label->SetHeight(28.0f);
    return tile;
}

void BuildItemTile(engine::SceneObject& root) {
    BuildStripTile<CustomizationItemButton>(root);
}

void BuildVariantTile(engine::SceneObject& root) {
    auto& button = BuildStripTile<CustomizationItemVariantButton>(root);
    button.costLabel = ShardsAmount(root, "Cost", 26.0f);
    auto& cost = *button.costLabel->Object().Get<engine::Widget>();
    cost.SetPadding({12.0f, 6.0f}).SetAnchor(Anchor::TopLeft, {10.0f, -10.0f}).SetShown(false);
    // The tag is added after the amount's own children, so it is moved to the front of them to lie
    // behind the figure.
    Panel(cost, {.Fill = Theme::Night.WithAlpha(0.8f), .Radius = engine::BoxStyle::Round}, "Tag")
        .Stretch()
        .Object()
        .SetSiblingIndex(0);

    auto& lock = Panel(root, {.Fill = Theme::Night.WithAlpha(0.55f), .Radius = Theme::Radius}, "Lock");
    Icon(lock.Stretch(), "lock", 64.0f);
    // Holds the shade and its icon as one object, so both are switched together.
    button.lockSymbol = lock.Object();
}

void BuildPurchaseRow(engine::SceneObject& root) {
    auto& line = root.Add<engine::Widget>();
    line.SetLayout({Flow::Row, Theme::Wide, {}, Align::Start, Align::Center}).SetHeight(48.0f);
    auto& row = root.Add<PurchaseListItem>();
    row.textLabel = Label(line, {}, Theme::BodyText);
    // The text takes all the spare width, which pushes the price to the right end of the row.
    row.textLabel->SetGrow();
    row.price = ShardsAmount(line, "Price", 32.0f);
}

} // namespace vellora
