/*
 * Drives the outfit screen as a player would, by tapping named buttons, and checks what is bought,
 * worn, saved and kept in memory. The fixture launches the game to the main menu; from there Open
 * enters the screen, TryOn picks an item within a category, and the tests confirm, cancel or
 * leave. Results are read in several places that must agree: the labels, the profile's loadout,
 * the skier figures, the inventory and the server. Relaunching on the same home folder and server
 * shows what was really saved.
 */
#include "engine/platform/Platform.h"
#include "journeys/Journey.h"
#include "progression/customization/ItemRecord.h"
#include "progression/customization/assembly/SkierAssembler.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/ISkierView.h"
#include "race/RaceHandler.h"
#include "services/Services.h"
#include "services/backend/hosted/IPlayFabClientApi.h"
#include "support/ErrorCapture.h"
#include "ui/common/Theme.h"
#include "ui/customization/ItemButtons.h"
#include "ui/customization/PurchaseList.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>

namespace vellora::test {
namespace {

using engine::Key;

// The game is declared after the folder, the error capture and the server, so it is destroyed
// before them.
class OutfitJourney : public testing::Test {
protected:
    // The members below have been initialised by the time this body runs, so Launch can use them.
    OutfitJourney() { Launch(); }
    // Holds for each test of the fixture: one that provokes errors on purpose has to clear them
    // before it ends.
    void TearDown() override { EXPECT_THAT(errors.Lines(), testing::IsEmpty()); }

    // Also restarts a running game. The old one ends before the new one opens the same folder, so
    // references taken from it, such as those from Worn or Inventory, must not be used afterwards.
    // The server and its balances stay.
    void Launch(engine::PixelSize screen = {1280, 720}) {
        game.reset();
        game.emplace(home.Path(), JourneyOptions{.Screen = screen, .Server = &server});
        game->ReachMainMenu();
    }

    // The balance is changed on the server, behind the game's back, so the game has to fetch its
    // inventory again before it can show or spend it.
    void GiveShards(int shards) {
        server.SetShards(game->Root().Services->Registry().PlayFabClientApi().PlayerId(), shards);
        const auto update = Inventory().UpdateInventoryFromPlayFab();
        game->WaitUntil([&] { return update.IsDone(); }, "the new balance");
    }

    // Turns an item's name into the id that names its button: "Suit Bolt" is looked up as "Item:
    // Suit Bolt". The name must exist in the content, because the result is dereferenced at once.
    std::string Id(const std::string& name) const {
        return std::find_if(items.begin(), items.end(), [&](auto& item) { return item.NameKey == "Item: " + name; })
            ->Id;
    }

    void Open() {
        game->Tap("MainMenu/Outfit");
        game->WaitForPhase(Phases::MainMenu::Customization);
    }

    /// From the overview into the category.
    void TryOn(const std::string& category, const std::string& item, const std::string& variant = {}) {
        game->Tap("Categories/" + category);
        game->Tap("Items/" + Id(item));
        if (!variant.empty()) {
            game->Tap("Variants/" + Id(variant));
        }
        game->Wait(0.2);
    }

    // Waits until no active button lacks its picture. The buttons are searched anew on each check,
    // since changing the page changes them.
    void AwaitThumbnails() {
        const auto buttons = [&] { return game->GetWorld().FindComponents<BaseCustomizationItemButton>(); };
        const auto isBlank = [](auto* button) { return button->IsActiveAndEnabled() && !button->itemImage->Picture(); };
        // Gives the page time to set up its buttons first: with none found, the condition below
        // would hold at once.
        game->Step(10);
        game->WaitUntil([&] { return std::ranges::none_of(buttons(), isBlank); }, "the thumbnails");
    }

    void Capture(const std::string& name) {
        AwaitThumbnails();
        game->Capture("outfit-" + name, 1.0);
    }

    IInventoryManager& Inventory() { return *game->Root().InventoryManager; }
    PlayerProfileManager& Profiles() { return *game->Root().PlayerProfileManager; }
    // The profile's live loadout, which changes with it. A test that wants to compare later has to
    // copy it first.
    const PlayerLoadout& Worn() { return *Profiles().Profile().Loadout; }
    SkierAssembler& MenuSkier() { return *game->GetWorld().Permanent().Find("MenuSkier")->Get<SkierAssembler>(); }

    TemporaryFolder home;
    ErrorCapture errors;
    TestServer server;
    std::optional<Journey> game;
    // Read from the installed content and not from the game, so ids can be looked up whichever
    // game is running.
    std::vector<ItemRecord> items = ItemRecord::ReadAll(InstalledDataFolder() / "content");
};

// The prices behind the numbers: the Glacier suit costs 60 and the Midnight helmet 50. With 100
// shards each is affordable alone, but both come to 110.
TEST_F(OutfitJourney, OnlyAnAffordableOutfitIsBoughtAndThenWornInTheRaceAndByItsGhost) {
    const std::string suit = Id("Suit Meridian Glacier");
    GiveShards(100);
    Open();
    Capture("overview");
    TryOn("Suit", "Suit Meridian", "Suit Meridian Glacier");
    Capture("suits");
    const auto priceColor = [&](const std::string& variant) {
        return game->Find<engine::Label>("Variants/" + Id(variant) + "/Cost/Amount").GetColor();
    };
    EXPECT_EQ(priceColor("Suit Meridian Gold"), Theme::Bad) << "it costs 320";
    EXPECT_NE(priceColor("Suit Meridian Glacier"), Theme::Bad);
    // Escape leads back to the overview, where TryOn has to begin.
    game->PressKey(Key::Escape);
    TryOn("Helmet", "Helmet Apex", "Helmet Apex Midnight");
    Capture("helmets");
    EXPECT_EQ(game->TextOf("Costs/Price"), "110");
    EXPECT_EQ(game->Find<engine::Label>("Costs/Price/Amount").GetColor(), Theme::Bad);
    // The suit tried on earlier stays on the skier while another category is open.
    EXPECT_EQ(MenuSkier().Suit->GUID, suit);

    // The bill says at once that 100 shards do not pay it; Buy still answers, with the same words, and buys nothing.
    game->PressKey(Key::Enter);
    game->Capture("outfit-too-dear");
    EXPECT_EQ(game->TextOf("Purchase/" + suit), "Suit: Meridian Glacier");
    EXPECT_EQ(game->TextOf("Purchase/Total/Price"), "110");
    EXPECT_EQ(game->Find<engine::Label>("Purchase/Total/Price/Amount").GetColor(), Theme::Bad);
    EXPECT_THAT(game->TextOf("Purchase/Error"), testing::HasSubstr("shards"));
    ASSERT_TRUE(game->Find("Purchase/Confirm").IsInteractable());
    game->Tap("Purchase/Confirm");
    game->Wait(0.5);
    EXPECT_TRUE(game->IsShown("Purchase/Confirm"));
    EXPECT_THAT(game->TextOf("Purchase/Error"), testing::HasSubstr("shards"));
    // The game itself refuses the purchase; nothing is sent for the server to turn down.
    EXPECT_THAT(server.Requests("/PurchaseItem"), testing::IsEmpty());

    game->Tap("Purchase/Cancel");
    // Cancelling kept what was tried on. Going back to the plain helmet takes 50 off the bill, so
    // the suit's 60 remain, and the changed body type adds nothing.
    game->Tap("Variants/" + Id("Helmet Apex"));
    game->Tap("BodyType");
    game->Tap("Keep");
    game->Capture("outfit-purchase");
    EXPECT_FALSE(game->IsShown("Purchase/Error"));
    EXPECT_NE(game->Find<engine::Label>("Purchase/Total/Price/Amount").GetColor(), Theme::Bad);
    game->Tap("Purchase/Confirm");
    game->WaitForPhase(Phases::MainMenu::Customization);
    Capture("bought");
    // 100 less the suit's 60.
    EXPECT_EQ(game->TextOf("Customization/Shards"), "40");
    EXPECT_FALSE(game->IsShown("Costs"));
    game->PressKey(Key::Escape);
    game->WaitForPhase(Phases::MainMenu::Main);

    // From here on, the balance, the ownership and the outfit have to come from what was saved.
    Launch();
    EXPECT_EQ(Inventory().Shards(), 40);
    EXPECT_TRUE(Inventory().GetInventoryItem(suit)->Owned);
    // Looks at the figure's instantiated suit and not at the profile, so an outfit that was saved
    // but not put on fails. The part may be missing, hence the check before its id is read.
    const auto wearsIt = [&](const engine::SceneObject* skier) {
        const auto& figure = *skier->GetInChildren<SkierAssembler>();
        const auto* shown = figure.GetInstantiatedCustomization<SuitCustomizationPart>();
        return figure.SkierType == SkierBodyType::Female && shown && shown->Part->GUID == suit;
    };
    game->EnterTrack("Larchmeadow");
    game->Wait(0.5);
    EXPECT_TRUE(wearsIt(game->Host().PlayerSkierObject()));
    game->RaceToFinish();

    // The ghost keeps the outfit of its run, whatever the player wears by then.
    Profiles().SetSkierType(SkierBodyType::Male);
    Profiles().Profile().Loadout->SuitGUID = Id("Suit Bolt");
    game->Host().GetRaceHandler().RestartRace(HostGameManager::RestartMode::ShowIntro);
    game->Tap("Opponent/Next");
    game->StartRace();
    // The host gives the ghost's skier as an interface, so the cast is needed to reach its scene
    // object. If it were not a component, the cast would throw and fail the test.
    EXPECT_TRUE(wearsIt(&dynamic_cast<engine::Component&>(*game->Host().GhostSkier()).Object()));
}

TEST_F(OutfitJourney, LeavingAsksOnlyAboutChangesAndUndoesThemAll) {
    // A copy, as the live loadout changes with what is worn.
    const PlayerLoadout before = Worn();
    Open();
    TryOn("Goggles", "Goggles None");
    Capture("goggles");
    // Ends on the goggles that were worn at the start. Nothing differs any more, so Back must
    // reach the main menu without asking.
    game->Tap("Items/" + Id("Goggles Horizon"));
    game->Tap("Variants/" + Id("Goggles Horizon"));
    game->Tap("Overview");
    game->Tap("Customization/Back");
    game->WaitForPhase(Phases::MainMenu::Main);

    Open();
    game->Tap("BodyType");
    for (const auto& [category, item, variant] : {std::tuple{"Skis", "Ski Arrow", "Ski Arrow Venom"},
                                                  {"Gloves", "Gloves Mitten", "Gloves Mitten Candy"},
                                                  {"Medal", "Medal Podium", "Medal Podium Gold"},
                                                  {"Trail", "Trail Ribbon", "Trail Ribbon Candy"},
                                                  {"Taunt", "Taunt Twist", ""},
                                                  {"Icon", "Icon Gate", ""}}) {
        TryOn(category, item, variant);
        Capture(category);
        game->Tap("Overview");
    }
    // Now the body and six categories differ, so Back asks, and confirming has to undo all of them
    // at once.
    game->Tap("Customization/Back");
    game->Capture("outfit-discard");
    game->Tap("Discard/Confirm");
    game->WaitForPhase(Phases::MainMenu::Main);
    game->Wait(0.2);

    EXPECT_EQ(Worn(), before);
    EXPECT_EQ(Profiles().SkierType(), SkierBodyType::Male);
    // The menu's skier is checked as well as the profile, since it was wearing the discarded
    // choices.
    EXPECT_EQ(MenuSkier().SkierType, SkierBodyType::Male);
    EXPECT_EQ(MenuSkier().Ski->GUID, before.SkisGUID);
    EXPECT_EQ(MenuSkier().Medal, nullptr);
}

TEST_F(OutfitJourney, AToggledBodyIsSavedEvenAfterTheWornItemWasChosenAgain) {
    // A 4:3 screen; the later launch is 21:9, as 1680 / 720 = 21 / 9. The captures show the layout
    // at both.
    Launch({1024, 768});
    Open();
    game->Tap("BodyType");
    // Picks the suit that is worn already, so only the body differs when Keep is tapped.
    TryOn("Suit", "Suit Meridian", "Suit Meridian");
    Capture("4x3");
    game->Tap("Keep");
    Launch({1680, 720});
    EXPECT_EQ(Profiles().SkierType(), SkierBodyType::Female);

    Open();
    // Toggles the saved female body back to male, a change that is never kept.
    game->Tap("BodyType");
    Capture("21x9");
    // Leaves by a change of phase and not by Back, so no question is asked.
    game->Root().SetGamePhase(Phases::MainMenu::TrackSelection);
    game->WaitForPhase(Phases::MainMenu::TrackSelection);
    EXPECT_EQ(Profiles().SkierType(), SkierBodyType::Female) << "being taken away discards the change";
}

TEST_F(OutfitJourney, AFailedPurchaseKeepsWhatWasBoughtAndCanBeRepeated) {
    const PlayerLoadout before = Worn();
    GiveShards(200);
    Open();
    TryOn("Suit", "Suit Meridian", "Suit Meridian Glacier");
    game->Tap("Overview");
    TryOn("Helmet", "Helmet Apex", "Helmet Apex Midnight");
    // Only the first purchase request fails. The bill goes on to the next item, so the helmet is
    // bought and the suit is not.
    server.Inject("/PurchaseItem", Fault::Answer(500), 1);
    game->Tap("Keep");
    game->Tap("Purchase/Confirm");
    game->WaitFor("Purchase/Error");
    // The failure was injected, so its error lines are expected and must not fail TearDown.
    errors.Clear();
    // 200 less the helmet's 50. The new bill lists only the suit's 60.
    EXPECT_EQ(Inventory().Shards(), 150);
    EXPECT_EQ(game->TextOf("Purchase/Total/Price"), "60");
    // The helmet is owned by now, but nothing is worn until the whole bill is paid.
    EXPECT_EQ(Worn(), before);

    game->Tap("Purchase/Confirm");
    game->WaitForPhase(Phases::MainMenu::Customization);
    // 150 less 60: the helmet was not charged a second time.
    EXPECT_EQ(Inventory().Shards(), 90);
    EXPECT_EQ(Worn().SuitGUID, Id("Suit Meridian Glacier"));
    EXPECT_EQ(Worn().HelmetGUID, Id("Helmet Apex Midnight"));
}

TEST_F(OutfitJourney, APurchaseThatEndsAfterItsPopUpWasCancelledKeepsNothingThatWasNotConfirmed) {
    const PlayerLoadout before = Worn();
    GiveShards(100);
    Open();
    TryOn("Suit", "Suit Meridian", "Suit Meridian Glacier");
    // The server keeps the request unanswered until Release, which leaves time to cancel the
    // pop-up while the purchase is under way.
    server.Inject("/PurchaseItem", Fault::Hold());
    game->Tap("Keep");
    game->Tap("Purchase/Confirm");
    game->WaitUntil([&] { return server.HeldCount() == 1; }, "the purchase");
    // The game goes to the background, which cancels the pop-up, and comes back.
    auto& platform = game->GetWorld().Use<engine::Platform>();
    platform.PauseChanged.Raise(true);
    platform.PauseChanged.Raise(false);
    game->WaitUntil([&] { return !game->IsShown("Purchase"); }, "the pop-up to close");
    game->Wait(0.5);
    // A new choice, made while the old purchase is still open. The late answer must neither
    // replace it nor put it on.
    game->Tap("Items/" + Id("Suit Bolt"));
    game->Tap("Variants/" + Id("Suit Bolt"));
    server.Release();
    // The purchase does go through, and 100 less 60 tells when the answer has been handled.
    game->WaitUntil([&] { return Inventory().Shards() == 40; }, "the purchase to end");
    game->Wait(0.5);
    EXPECT_TRUE(Inventory().GetInventoryItem(Id("Suit Meridian Glacier"))->Owned);
    EXPECT_EQ(Worn().SuitGUID, before.SuitGUID);
    EXPECT_TRUE(game->Root().IsCurrentPhase(Phases::MainMenu::CustomizationCategory));

    // Only now is Suit Bolt confirmed. It needs no purchase, so Keep leads straight back to the
    // overview.
    game->Tap("Keep");
    game->WaitForPhase(Phases::MainMenu::Customization);
    EXPECT_EQ(Worn().SuitGUID, Id("Suit Bolt"));
}

TEST_F(OutfitJourney, ButtonsAndBillsReleaseExactlyTheUsesThatTheyTook) {
    const auto bolt = Inventory().GetInventoryItem(Id("Suit Bolt"));
    Open();
    // The list's button finds this one already loading.
    game->Tap("Categories/Suit");
    bolt->Load(game->GetWorld());
    AwaitThumbnails();
    // Two rounds, so that a use released too often shows while the list is open, and one that is
    // never released shows after leaving.
    for (int visit = 0; visit < 2; ++visit) {
        game->Tap("Items/" + bolt->Id());
        game->Tap("Overview");
        EXPECT_TRUE(bolt->IsLoaded()) << "the list's button still holds it";
        game->Tap("Categories/Suit");
    }
    game->Tap("Overview");
    game->Tap("Customization/Back");
    game->WaitForPhase(Phases::MainMenu::Main);
    // The bill's line is tested from an unloaded item, so going on would make no sense if it were
    // still held.
    ASSERT_FALSE(bolt->IsLoaded());

    const auto& line = *game->GetWorld().Permanent().Find("Purchase")->Find("Total")->Get<PurchaseListItem>();
    line.SetData(bolt);
    // An item that is not loaded has no texts to show yet, which leaves only the separator.
    EXPECT_EQ(line.textLabel->Text(), ": ");
    bolt->Load(game->GetWorld());
    game->Step(5);
    line.SetData(bolt);
    EXPECT_EQ(line.textLabel->Text(), "Suit: Bolt");
    EXPECT_FALSE(bolt->IsLoaded()) << "the one use that the line took was the last";
}

TEST_F(OutfitJourney, AHiddenButtonHoldsNoPicture) {
    // Those that the screen shows, and those that it hides.
    const auto pictured = [&] {
        std::pair<int, int> counts;
        // The default search would not do here, as the second count is about inactive buttons.
        for (const auto* button :
             game->GetWorld().FindComponents<BaseCustomizationItemButton>(engine::Search::IncludeInactive)) {
            if (button->itemImage && button->itemImage->Picture()) {
                ++(button->IsActiveAndEnabled() ? counts.first : counts.second);
            }
        }
        return counts;
    };
    Open();
    AwaitThumbnails();
    // One picture for each of the nine categories.
    EXPECT_EQ(pictured(), std::pair(9, 0));
    game->Tap("Categories/Suit");
    AwaitThumbnails();
    EXPECT_GT(pictured().first, 0);
    EXPECT_EQ(pictured().second, 0) << "the categories' are made again when they are shown";

    game->Tap("Overview");
    game->Tap("Customization/Back");
    game->WaitForPhase(Phases::MainMenu::Main);
    // Each picture is as much as 1 MB, and more as the renderer holds it.
    EXPECT_EQ(pictured(), std::pair(0, 0));
    Open();
    AwaitThumbnails();
    EXPECT_EQ(pictured(), std::pair(9, 0));
}

TEST(OutfitScreenJourney, BrowsingTheCategoriesHoldsOnlyTheShownOnesThumbnails) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators keep what is freed, and the heap's own figures do not count it";
#endif
    // Heap bytes in use. glibc counts large blocks that it maps on their own in hblkhd and not in
    // uordblks, so both are needed for big pictures. As doubles, the figures can be subtracted
    // without wrapping when memory shrinks.
    const auto inUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    const TemporaryFolder home;
    TestServer server;
    Journey game(home.Path(), {.Drawing = true, .Server = &server});
    game.ReachMainMenu();
    game.Tap("MainMenu/Outfit");
    game.WaitForPhase(Phases::MainMenu::Customization);
    std::vector<double> held;
    for (const char* category : {"Helmet", "Goggles", "Suit", "Skis", "Gloves", "Medal", "Trail", "Taunt", "Icon"}) {
        game.Tap(std::string("Categories/") + category);
        game.Wait(1);
        // Going back first means that each figure is taken on the same page, the overview, with
        // the category closed.
        game.PressKey(engine::Key::Escape);
        game.Wait(0.2);
        held.push_back(inUse());
    }
    // Each category's pictures, as the renderer holds them, came to about 25 MB.
    EXPECT_LT(held.back() - held.front(), 40e6);
}

} // namespace
} // namespace vellora::test
