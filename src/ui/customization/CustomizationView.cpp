/*
 * Builds the outfit screen's widgets under the given root and stores references to them in a
 * CustomizationScreenHandler, which works with them from then on. BuildCustomizationView adds the
 * handler first, because later builders read the skier from it and bind their clicks to it. The
 * page then gets the wardrobe, with category tiles, item lists and colours, next to the fitting
 * room with the skier, the price and the keep button. One table of categories feeds the tiles, the
 * lists and the camera. The camera follows the handler's CategoryChanged event and the screen's
 * phases, and leaving those phases abandons the outfit.
 */
#include "ui/customization/CustomizationView.h"

#include "framework/phases/SetGamePhase.h"
#include "progression/customization/assembly/CustomizationSetter.h"
#include "ui/common/ItemLooks.h"
#include "ui/common/Kit.h"
#include "ui/common/components/ShardsHolder.h"
#include "ui/customization/CustomizationScreenHandler.h"
#include "ui/customization/ItemLists.h"
#include "ui/customization/ItemTiles.h"
#include "ui/customization/OutfitCamera.h"
#include "ui/customization/PurchaseList.h"
#include "ui/menus/stage/MenuStage.h"
#include "ui/menus/stage/SkierMenuAnimator.h"
#include "ui/menus/stage/SkierMenuRotator.h"

namespace vellora {

using engine::Widget;

namespace {

// With the padding on both sides, a card's content gets at most 976 - 2 * 32 = 912, which the
// overview's three columns share with their gaps.
constexpr float WardrobeWidth = 976.0f;
constexpr float WardrobePadding = 32.0f;
constexpr float CategoryHeight = 256.0f;

struct OutfitCategory {
    InventoryItemType Type;
    const char* Name;
    /// What the camera closes in on; none for the whole figure.
    std::optional<CustomizationTargets> Area;
};

// Tiles and lists are both created in this order, so with three to a row the grid starts with
// Helmet, Goggles and Suit. A type without an entry gets neither a tile nor a list, and the camera
// has no area for it.
constexpr OutfitCategory OutfitCategories[] = {{InventoryItemType::Helmet, "Helmet", CustomizationTargets::HEAD},
                                               {InventoryItemType::Goggles, "Goggles", CustomizationTargets::HEAD},
                                               {InventoryItemType::Suit, "Suit", CustomizationTargets::SUIT},
                                               {InventoryItemType::Ski, "Skis", CustomizationTargets::SKIS},
                                               {InventoryItemType::Gloves, "Gloves", CustomizationTargets::GLOVES},
                                               {InventoryItemType::Medal, "Medal", CustomizationTargets::SUIT},
                                               {InventoryItemType::Trail, "Trail", std::nullopt},
                                               {InventoryItemType::Taunt, "Taunt", std::nullopt},
                                               {InventoryItemType::Icon, "Icon", std::nullopt}};

// None comes back both for the overview and for a category that has no area of its own, and the
// camera is told the same in either case. Gloves gives GLOVES, Trail gives the none of its entry,
// and an empty type gives the none at the end.
std::optional<CustomizationTargets> AreaOf(std::optional<InventoryItemType> type) {
    for (const OutfitCategory& category : OutfitCategories) {
        // An empty optional is unequal to every value, so the overview needs no check of its own.
        if (category.Type == type) {
            return category.Area;
        }
    }
    return std::nullopt;
}

engine::Box& WardrobeCard(Parent parent, std::string name, LocalizedString title = {}) {
    auto& card = Named(std::move(name), Card(parent, std::move(title)));
    SlideIn(card.SetPadding(WardrobePadding).SetSpacing(Theme::Gap), {-Theme::Loose, 0.0f});
    return card;
}

void BuildOverview(Parent parent, CustomizationScreenHandler& handler) {
    auto& card = WardrobeCard(parent, "Categories");
    auto& grid = Grid(card, 3);
    for (const OutfitCategory& category : OutfitCategories) {
        // The callback copies the type but only refers to the handler, which sits on the screen
        // object above these tiles.
        CategoryTile(grid, category.Name, category.Type)
            .OnClick([&handler, type = category.Type] { handler.OpenCategory(type); })
            .SetHeight(CategoryHeight);
    }
    handler.categorySelectButtons = card.Object();
}

// Makes one category's list, hidden at first, with the list component on the card's own object.
// The variant holder is left for the caller to set, as all lists share one.
CustomizationItemList& BuildItemList(Parent parent, InventoryItemType type) {
    auto& card = WardrobeCard(parent, "Items");
    auto& list = card.SetShown(false).Object().Add<CustomizationItemList>(type);
    auto& header = Row(card, Theme::Wide);
    Heading(header, ItemTypeName(type)).SetGrow();
    Label(header, Text("Outfit: More Items"), Theme::NoteText);
    list.itemButtonTemplate = BuildItemTile;
    list.itemParent = ScrollStrip(card, "Strip").Object();
    list.emptyState = EmptyState(card, Text("Outfit: No Items"), "hanger").Object();
    return list;
}

// The colours card is built before the lists because each of them needs its holder.
void BuildItemLists(Parent parent, CustomizationScreenHandler& handler) {
    auto& card = WardrobeCard(parent, "Variants", Text("Outfit: Colours"));
    auto& variants = card.SetShown(false).Object().Add<ItemVariantHolder>();
    auto& strip = ScrollStrip(card, "Strip");
    variants.itemButtonTemplate = BuildVariantTile;
    variants.itemParent = strip.Object();
    variants.scrollRect = ScrollViewOf(strip);
    handler.itemVariantHolder = variants;

    // Without a widget of its own, it takes no room while no list is shown.
    engine::SceneObject& lists = parent.Object().CreateChild("Lists");
    // Puts the lists above the colours although they are created later. With the overview at 0 and
    // the colours at 1, the lists start at 2; taking index 1 pushes the colours to 2.
    lists.SetSiblingIndex(card.Object().SiblingIndex());
    for (const OutfitCategory& category : OutfitCategories) {
        BuildItemList(lists, category.Type).itemVariantHolder = variants;
    }
    handler.itemListContainer = lists;
}

/// In one place: the way out of the screen, or inside a category the way back to the overview.
void BuildWaysBack(engine::Button& close, CustomizationScreenHandler& handler) {
    // The page has already placed its back button, so the stack is created under that button's
    // parent, moved to the front, and only then takes the button in.
    auto& place = Stack(*close.Object().Parent(), "Ways Back");
    place.Object().SetSiblingIndex(0);
    close.OnClick(handler, &CustomizationScreenHandler::Close).Object().SetParent(place.Object());
    // Tied to the overview's phase alone: inside a category the phase is CustomizationCategory,
    // which leaves the place to the button below.
    ShowDuring(close.Object(), {Phases::MainMenu::Customization});

    auto& up = Named("Overview", BackButton(place)).OnClick(handler, &CustomizationScreenHandler::BackToCategorySelect);
    handler.backToCategorySelectButton = up.SetShown(false).Object();
}

// The name is both the object's name and the end of the text key, so "Male" looks up "Outfit:
// Male". It must match an existing text, and is copied rather than moved because the label still
// needs it.
engine::SceneObject& BodyTypeFace(Parent button, std::string name, std::string icon) {
    auto& face = Named(name, Row(button, 12.0f));
    Icon(face, std::move(icon), Theme::IconSize, Theme::Glacier);
    Label(face, Text("Outfit: " + name), Theme::ButtonText);
    return face.Object();
}

// Both faces go into the same button, and neither is hidden here: the handler picks between them
// through the two references.
void BuildBodyTypeButton(Parent parent, CustomizationScreenHandler& handler) {
    auto& button = parent.Make<engine::Button>("BodyType", Theme::SecondaryBox, Theme::ButtonFeedback);
    button.OnClick(handler, &CustomizationScreenHandler::ToggleBodyType).SetHeight(Theme::Touch);
    button.SetLayout({engine::Flow::Row, Theme::Wide, {32.0f, 0.0f}, Align::Center, Align::Center});
    handler.showForMale = BodyTypeFace(button, "Male", "gender-male");
    handler.showForFemale = BodyTypeFace(button, "Female", "gender-female");
    Icon(button, "swap-horizontal", Theme::IconSize, Theme::Muted);
}

// Returns the amount and not the column around it, since the amount is what the handler has to
// update.
ShardsHolder& CaptionedShards(Parent parent, std::string name, LocalizedString caption) {
    auto& column = Column(parent, 0.0f);
    Caption(column, std::move(caption));
    return ShardsAmount(column, std::move(name));
}

void BuildFittingRoom(Parent parent, CustomizationScreenHandler& handler) {
    auto& room = Named("Fitting", Column(parent)).SetGrow();
    // Dereferences the handler's skier, so AddOutfitHandler must have run before.
    handler.skierMenuRotator = Stack(room, "Skier").SetGrow().Object().Add<SkierMenuRotator>(*handler.skierModel);

    auto& actions = Row(room).SetAlignment(Align::End, Align::Center);
    // Starts hidden, and is the object that HideCosts switches off. The keep button stands outside
    // it, so it stays available when there is nothing to pay.
    auto& costs = Plate(actions, "Costs").SetSpacing(32.0f).SetHeight(Theme::PrimaryHeight).SetShown(false);
    PopIn(costs);
    handler.costsHolder = costs.Object();
    handler.shardCosts = CaptionedShards(costs, "Price", Text("Outfit: Price"));
    handler.shardCostsOwned = CaptionedShards(costs, "Owned", Text("Outfit: Owned"));
    PrimaryButton(actions, "Keep", Text("Outfit: Keep"), "check")
        .OnClick(handler, &CustomizationScreenHandler::ConfirmSkier);
}

void BuildPurchasePopUp(Parent screen, CustomizationScreenHandler& handler) {
    const ConfirmationCard popUp =
        ConfirmationPopUp(screen, "Purchase", Text("Outfit: Buy Title"), Text("Outfit: Buy"));
    auto& bill = popUp.Body.SetSpacing(Theme::Gap).Object().Add<PurchaseList>();
    bill.itemTemplate = BuildPurchaseRow;
    bill.itemContainer = Named("Items", Column(popUp.Body, 0.0f)).Object();
    Divider(popUp.Body);
    // The total is a row from the same template, but it stands below the divider and outside
    // itemContainer, apart from the purchased items. Only this instance gets the heading style.
    bill.totalItem = popUp.Body.Object().Instantiate("Total", BuildPurchaseRow).Get<PurchaseListItem>();
    bill.totalItem->textLabel->SetStyle(Theme::HeadingText.Sized(34));
    bill.totalString = Text("Outfit: Total");
    handler.confirmPurchasePopUp = popUp.Handler;
    handler.confirmPurchaseList = bill;
}

// The question is fixed text, so the handler needs just the pop-up's own handler and no reference
// to the content.
void BuildDiscardPopUp(Parent screen, CustomizationScreenHandler& handler) {
    const ConfirmationCard popUp = ConfirmationPopUp(screen, "Discard", Text("Outfit: Discard Title"),
                                                     Text("Outfit: Discard"), ConfirmationKind::Destructive);
    Body(popUp.Body, Text("Outfit: Discard Question"));
    handler.confirmResetPopUp = popUp.Handler;
}

// The skier's object must carry a CustomizationSetter, which is fetched here. The three
// SetGamePhase components share the screen object and differ only by their phase, so the handler's
// named references are what tells them apart.
CustomizationScreenHandler& AddOutfitHandler(engine::SceneObject& screen, const MenuStage& stage) {
    auto& handler = screen.Add<CustomizationScreenHandler>();
    handler.skierModel = stage.Skier;
    handler.customizationSetter = stage.Skier.Object().Get<CustomizationSetter>();
    handler.skierMenuAnimator = stage.Animator;
    handler.closeGamePhase = screen.Add<SetGamePhase>(Phases::MainMenu::Main);
    handler.backToCategoryOverviewPhase = screen.Add<SetGamePhase>(Phases::MainMenu::Customization);
    handler.categoryPhase = screen.Add<SetGamePhase>(Phases::MainMenu::CustomizationCategory);
    return handler;
}

void FollowPhases(ActiveInPhase& shown, CustomizationScreenHandler& handler, const MenuStage& stage) {
    // Looked up before the outfit camera is added, so the search meets only what the spot already
    // had. The spot needs a virtual camera below it, as the result is dereferenced at once.
    auto& menuCamera = *stage.Spot.GetInChildren<engine::VirtualCamera>();
    auto& camera = stage.Spot.CreateChild("OutfitCamera").Add<OutfitCamera>(stage.Skier, menuCamera);
    // The camera hangs from the stage's spot, not from the screen. WhileAlive ties the
    // subscriptions to the handler, which the last one also calls.
    handler.WhileAlive(handler.CategoryChanged.Subscribe([&camera](auto type) { camera.Highlight(AreaOf(type)); }));
    handler.WhileAlive(shown.OnActivated.Subscribe([&camera] { camera.SetOpen(true); }));
    // The screen covers both the overview's and the category's phase, so this is for leaving the
    // two altogether, including ways out that never went through Close and its question.
    handler.WhileAlive(shown.OnDeactivated.Subscribe([&camera, &handler] {
        handler.Abandon();
        camera.SetOpen(false);
    }));
}

} // namespace

void BuildCustomizationView(engine::SceneObject& root, const MenuStage& stage) {
    auto& screen =
        Screen(root, "Customization", {Phases::MainMenu::Customization, Phases::MainMenu::CustomizationCategory});
    auto& handler = AddOutfitHandler(screen.Object(), stage);
    FollowPhases(*screen.Object().Get<ActiveInPhase>(), handler, stage);

    const MenuPage page = Page(screen, Text("Outfit: Title"));
    page.Footer.SetShown(false);
    BuildWaysBack(page.Back, handler);
    BuildBodyTypeButton(page.Corner, handler);
    handler.ownedShards = ShardsAmount(Plate(page.Corner).SetHeight(Theme::Touch), "Shards");

    // The wardrobe has a fixed width and comes first in the body; the fitting room is set to grow
    // and takes the width that is left.
    auto& wardrobe = Named("Wardrobe", Column(page.Body, Theme::Wide)).SetWidth(WardrobeWidth);
    BuildOverview(wardrobe, handler);
    BuildItemLists(wardrobe, handler);
    BuildFittingRoom(page.Body, handler);

    // The pop-ups are children of the screen rather than of the page's body, so they take no part
    // in its layout.
    BuildPurchasePopUp(screen, handler);
    BuildDiscardPopUp(screen, handler);
}

} // namespace vellora
