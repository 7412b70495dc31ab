/*
 * Runs the inventory against a test server and checks that shards, items and passes are counted
 * exactly once, whatever fails in between. A claim changes the device at once, waits in a queue
 * that the cache file keeps, and leaves it when the server has answered. A race booking adds a
 * record in the preferences, which a start compares with the bookings already noted in the cache.
 * The tests interrupt this path with offline starts, injected faults, damaged files and a killed
 * process, then compare device, server and disk. The last ones need no device and work on the
 * storage alone.
 */
#include "ProgressionDevice.h"
#include "base/Files.h"
#include "progression/inventory/ClaimBooking.h"
#include "support/ErrorCapture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace vellora::test {
namespace {

class Inventory : public ProgressionTest {
protected:
    static constexpr const char* ClaimPath = "/inventory/claim";
    static constexpr const char* FreeGloves = "3d29b8d8-7343-5da4-a111-7b468c10b733";
    static constexpr const char* GlovesFor30 = "51ad8f34-91c3-56ef-92a8-059d70604082";
    static constexpr const char* RewardHelmet = "d8a497c5-2634-58e5-a646-299cca1ac869";

    // The first launch supplies the player id under which the server keeps the balance, and the
    // second one reads the 100 shards. The totals in the tests below build on this 100.
    void SetUp() override {
        player = Relaunch().PlayerId();
        server.SetShards(player, 100);
        Relaunch();
    }

    /// Ends with a second offline start, so the queue has been through the cache.
    void QueueFiftyAndTwenty() {
        RelaunchOffline().Inventory.ClaimReward(RewardShard{50});
        device->Inventory.ClaimReward(RewardShard{20});
        // The new device has to rebuild 100 + 50 + 20 = 170 from the cache file alone.
        EXPECT_EQ(Relaunch().Inventory.Shards(), 170);
    }

    // Matches by substring of the request body, so the text has to follow the spacing of the JSON,
    // and "shards": 20 would match a claim of 200 too. Claims that do not match are left alone.
    void DenyClaimsWith(const std::string& text) {
        server.Inject(
            [text](const server::Request& request) {
                return request.Path.ends_with(ClaimPath) && request.Body.find(text) != std::string::npos;
            },
            Fault::Answer(403));
    }

    // Reads the balance from three places, since each can be wrong alone: the running device, the
    // server's books and the cache file parsed anew. An empty queue shows that no claim is left to
    // post later. Call it after the requests have been answered.
    void ExpectSettledAt(int shards) {
        EXPECT_EQ(device->Inventory.Shards(), shards);
        EXPECT_EQ(server.Store().Economy.Shards(player), shards);
        const InventoryState cache = InventoryStorage(device->Folders.AppData).LoadFromLocalStorage().value();
        EXPECT_EQ(cache.Shards, shards);
        EXPECT_TRUE(cache.PendingClaims.empty());
    }

    // The id has to be one that the inventory lists. The reference belongs to the current device,
    // so fetch it again after a relaunch.
    InventoryItem& Item(const char* id) { return *device->Inventory.GetInventoryItem(id); }

    std::string player;
};

TEST_F(Inventory, QueuedClaimsAreBookedOnceWhenTheServerComesUp) {
    QueueFiftyAndTwenty();
    server.Start();
    device->Reconnect();
    ExpectSettledAt(170);
}

TEST_F(Inventory, ADeniedClaimIsTakenBack) {
    QueueFiftyAndTwenty();
    device->Inventory.ClaimReward(RewardCustomization{RewardHelmet});
    EXPECT_TRUE(Item(RewardHelmet).Owned);
    DenyClaimsWith("\"shards\": 20");
    DenyClaimsWith(RewardHelmet);
    server.Start();
    device->Reconnect();
    // Of the 170 shown while offline, the refused 20 go and the accepted 50 stay: 100 + 50 = 150.
    ExpectSettledAt(150);
    EXPECT_FALSE(Item(RewardHelmet).Owned);
}

/// A refusal is for good, on the first post as on a later one: neither the claim nor its shards or item stay.
TEST_F(Inventory, AClaimRefusedOnItsFirstPostIsNotQueued) {
    DenyClaimsWith("\"shards\": 30");
    DenyClaimsWith(RewardHelmet);
    device->Inventory.ClaimReward(RewardShard{30});
    device->Inventory.ClaimReward(RewardCustomization{RewardHelmet});
    device->Settle();
    ExpectSettledAt(100);
    EXPECT_FALSE(Item(RewardHelmet).Owned);
    // Coming online posts what is still queued. The count must stay at two, one post for each
    // refused claim.
    device->Backend().OnlineStatusChanged.Raise(true);
    device->Settle();
    EXPECT_EQ(server.Requests(ClaimPath).size(), 2u) << "a refused claim was posted again";
    EXPECT_EQ(Relaunch().Inventory.Shards(), 100);
}

TEST_F(Inventory, OverlappingReportsOfOnlinePostAClaimOnce) {
    server.Inject(ClaimPath, Fault::CutShort(), 1);
    device->Inventory.ClaimReward(RewardShard{5});
    device->Settle();
    EXPECT_EQ(device->Inventory.Shards(), 105);
    // The cut answer leaves the claim queued, and both signals arrive before the retry can finish.
    // One failed post plus one retry makes two; a retry for each signal would make three.
    device->Backend().OnlineStatusChanged.Raise(true);
    device->Backend().OnlineStatusChanged.Raise(true);
    device->Settle();
    EXPECT_EQ(server.Requests(ClaimPath).size(), 2u);
    ExpectSettledAt(105);
}

TEST_F(Inventory, AClaimSurvivesQuittingBeforeItsAnswer) {
    server.Inject(ClaimPath, Fault::Answer(500), 1);
    device->Inventory.ClaimReward(RewardShard{5});
    // Waits without stepping the device, so that the claim has reached the server while its answer
    // is still unhandled when the relaunch comes.
    while (server.Requests(ClaimPath).empty()) {
        std::this_thread::yield();
    }
    Relaunch();
    ExpectSettledAt(105);
}

/// The game ended once the booking of a race was in the preferences, before the inventory had taken its claims.
TEST_F(Inventory, ABookedClaimIsTakenOnceHoweverOftenTheGameStarts) {
    RelaunchOffline();
    // Writes the record straight into the preferences, past the inventory, which therefore first
    // meets the claim at the next start.
    ClaimBooking{"booking", {{.Id = "5b0f8f2e-58a4-4d8e-9a43-0c6d3f7e2a11", .Shards = 40}}}.Write(device->Preferences);
    ASSERT_TRUE(device->Preferences.Save());
    EXPECT_EQ(RelaunchOffline().Inventory.Shards(), 140);
    EXPECT_EQ(RelaunchOffline().Inventory.Shards(), 140);
    server.Start();
    device->Reconnect();
    ExpectSettledAt(140);
    // The claim is no longer queued, so only the cache's note of the booking keeps it from counting again.
    EXPECT_EQ(RelaunchOffline().Inventory.Shards(), 140);
    std::filesystem::remove(InventoryStorage(device->Folders.AppData).FileName());
    EXPECT_EQ(RelaunchOffline().Inventory.Shards(), 0) << "a lost cache brought back a booking that it had taken";
    server.Start();
    EXPECT_EQ(Relaunch().Inventory.Shards(), 140);
}

TEST_F(Inventory, AnEarlierBookingThatAnOlderCopyOfThePreferencesBringsBackIsNotTakenAgain) {
    RelaunchOffline();
    const ClaimBooking first{"first", {{.Id = "0e6f6a3c-1f1b-4c52-8d6e-3c1c2f0d7a01", .Shards = 40}}};
    const ClaimBooking second{"second", {{.Id = "0e6f6a3c-1f1b-4c52-8d6e-3c1c2f0d7a02", .Shards = 30}}};
    const auto bringBack = [&](const ClaimBooking& booking) {
        booking.Write(device->Preferences);
        ASSERT_TRUE(device->Preferences.Save());
    };
    bringBack(first);
    EXPECT_EQ(RelaunchOffline().Inventory.Shards(), 140);
    server.Start();
    device->Reconnect();
    ExpectSettledAt(140);
    // Its claim is booked and no longer queued; then comes the next race.
    bringBack(second);
    EXPECT_EQ(RelaunchOffline().Inventory.Shards(), 170);
    bringBack(first);
    // The latest booking is now the second one, so remembering just that would let the first in
    // again and give 210.
    EXPECT_EQ(RelaunchOffline().Inventory.Shards(), 170) << "the first booking counted twice";
}

/// A race booked offline, and a start after it: its shards are queued in the cache, whose damage must not cost them.
TEST_F(Inventory, ADamagedCacheFallsBackOnTheBookingRecordAndShowsNoBalanceOffline) {
    RelaunchOffline();
    {
        PlayerProfileManager::BookingTransaction booking(device->Profiles);
        device->Inventory.ClaimReward(RewardShard{70});
        booking.Commit();
    }
    EXPECT_EQ(RelaunchOffline().Inventory.Shards(), 170);
    const std::filesystem::path cache = InventoryStorage(device->Folders.AppData).FileName();
    // Cuts the cache off after its first 100 bytes, which leaves JSON without an end. The result
    // of the write is true on failure, hence the assertion for false.
    const auto damage = [&] {
        const Bytes bytes = ReadFile(cache).value();
        ASSERT_FALSE(WriteFileAtomically(cache, ByteView(bytes).first(100)));
    };
    damage();
    {
        const ErrorCapture errors;
        ProgressionDevice& offline = RelaunchOffline();
        EXPECT_FALSE(offline.Inventory.IsBalanceKnown());
        EXPECT_TRUE(offline.Inventory.FoundCacheDamaged());
        EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("cache")));
    }
    server.Start();
    device->Reconnect();
    EXPECT_TRUE(device->Inventory.IsBalanceKnown());
    // The server knew of just 100; the missing 70 come from the booking record in the preferences.
    ExpectSettledAt(170);
    // This time the claim has been answered, so falling back on the record must not add 70 again
    // and reach 240.
    damage();
    EXPECT_EQ(Relaunch().Inventory.Shards(), 170);
    EXPECT_EQ(server.Store().Economy.Shards(player), 170);
    EXPECT_EQ(RelaunchOffline().Inventory.Shards(), 170);
    EXPECT_TRUE(ClaimBooking::Read(device->Preferences)->Claims.empty()) << "all its claims have been answered";
}

/// The game was killed after the booking's save of the preferences, or after the cache had taken it too, and then 16
/// bytes of the record's line were damaged: the books are as before the booking or as after it, never half of each.
TEST_F(Inventory, ADamagedBookingLineLeavesTheBooksAsBeforeOrAfter) {
    RelaunchOffline();
    const std::filesystem::path cache = InventoryStorage(device->Folders.AppData).FileName();
    const std::filesystem::path preferences = device->Folders.Settings / "preferences";
    const Bytes cacheBefore = ReadFile(cache).value();
    {
        PlayerProfileManager::BookingTransaction booking(device->Profiles);
        device->Profiles.AddReward({RewardQuickplaySkillpoints{5}});
        device->Profiles.AddReward({RewardShard{70}});
        booking.Commit();
    }
    device.reset();
    const Bytes cacheAfter = ReadFile(cache).value();
    const Bytes written = ReadFile(preferences).value();
    std::string text(AsText(written));
    // The searched text is 14 characters long, so the damage starts 16 characters into the value.
    // Replacing 16 characters by 16 keeps the length, and only the content is wrong.
    text.replace(text.find("sBookedClaims\t") + 30, 16, 16, 'x');
    const Bytes older = ReadFile(preferences.string() + ".previous").value();
    for (const bool hasCacheTaken : {false, true}) {
        SCOPED_TRACE(hasCacheTaken);
        // All three files are put back in both rounds, because the start in between may have
        // rewritten them. With the old cache the result is 0 points and 100 shards, with the new
        // one 5 and 170; 5 with 100 would be half a booking.
        ASSERT_FALSE(WriteFileAtomically(cache, hasCacheTaken ? cacheAfter : cacheBefore));
        ASSERT_FALSE(WriteFileAtomically(preferences.string() + ".previous", older));
        ASSERT_FALSE(WriteFileAtomically(preferences, text));
        ProgressionDevice& run = RelaunchOffline();
        EXPECT_EQ(run.Profile().SkillPointsCasual, hasCacheTaken ? 5u : 0u);
        EXPECT_EQ(run.Inventory.Shards(), hasCacheTaken ? 170 : 100);
        if (!hasCacheTaken) {
            // So the player is told that the progress was set back.
            EXPECT_THAT(run.Preferences.Damage().SetBack, testing::Contains("PlayerProfile"));
            EXPECT_FALSE(run.Preferences.Damage().MayHaveLost(ClaimBooking::Key));
        }
        device.reset();
        for (const auto& entry : std::filesystem::directory_iterator(preferences.parent_path())) {
            if (entry.path().filename().string().starts_with("preferences.damaged")) {
                std::filesystem::remove(entry.path());
            }
        }
    }
}

TEST_F(Inventory, AFailedReadFallsBackOnTheCache) {
    QueueFiftyAndTwenty();
    server.Start();
    // Claims still get through; just the reading of the inventory fails, so items and variants
    // have to come from the cache.
    server.Inject("/GetUserInventory", Fault::Answer(500));
    Relaunch();
    ExpectSettledAt(170);
    device->Await(device->Inventory.UpdateInventoryFromPlayFab());
    EXPECT_TRUE(Item(FreeGloves).Owned);
    EXPECT_EQ(Item(FreeGloves).Variants.size(), 2u);
}

TEST_F(Inventory, BadCatalogueEntriesAreSkipped) {
    std::vector<CatalogItem>& catalog = server.Backend().Title.Catalog;
    const std::size_t itemCount = device->Inventory.GetAll().size();
    // Adds a duplicate, an entry whose custom data is not JSON, a pass without custom data and an
    // item whose class is in lower case. Only the last becomes an item, hence itemCount + 1, and
    // its class is matched regardless of case.
    catalog.push_back(catalog.front());
    catalog.push_back({.ItemId = "broken", .ItemClass = "Helmet", .CustomData = "{"});
    catalog.push_back({.ItemId = "bare pass", .ItemClass = "SkiPass"});
    catalog.push_back({.ItemId = "unknown", .ItemClass = "helmet"});
    const ErrorCapture errors;
    Relaunch();
    EXPECT_EQ(errors.Lines().size(), 2u);
    EXPECT_EQ(device->Inventory.GetAll().size(), itemCount + 1);
    EXPECT_EQ(device->Inventory.GetSkiPasses().size(), 1u);
    EXPECT_EQ(Item("unknown").Type(), InventoryItemType::Helmet);
    EXPECT_FALSE(Item("unknown").IsAvailable);
    EXPECT_TRUE(Item(RewardHelmet).IsAvailable && Item(RewardHelmet).Locked && !Item(RewardHelmet).Owned);
}

TEST_F(Inventory, OnlyAConfirmedPurchaseChangesAnything) {
    const auto buy = [this](const char* id) {
        return device->Await(device->Inventory.PurchaseItemWithShards(Item(id))).ErrorCode;
    };
    const auto buyPass = [this](bool realMoney) {
        return device->Await(device->Inventory.PurchaseSkiPass(device->Seasons.SeasonID(), realMoney)).ErrorCode;
    };
    EXPECT_EQ(buy("4361647e-bb97-56ec-bd41-0f494fd95ac1"), ServiceError::InventoryInsufficientShards);
    EXPECT_EQ(buyPass(false), ServiceError::InventoryPurchaseFailed);
    EXPECT_EQ(buy(GlovesFor30), ServiceError::None);
    ExpectSettledAt(70);

    device->Inventory.ClaimReward(RewardShard{500});
    device->Settle();
    // The balance is now 70 + 500 = 570. The attempt with real money fails and leaves it alone;
    // the one with shards takes 500 and ends at 70 again.
    EXPECT_EQ(buyPass(true), ServiceError::InventoryPurchaseFailed);
    EXPECT_FALSE(device->Inventory.HasSkiPassForCurrentSeason());
    EXPECT_EQ(buyPass(false), ServiceError::None);
    ExpectSettledAt(70);

    RelaunchOffline();
    EXPECT_TRUE(Item(GlovesFor30).Owned && device->Inventory.HasSkiPassForCurrentSeason());
    EXPECT_EQ(buyPass(false), ServiceError::InventoryPurchaseOffline);
    EXPECT_FALSE(device->Inventory.ClaimReward(RewardTrophy{1}));
}

TEST_F(Inventory, AnItemHoldsItsDefinitionWhileItIsUsed) {
    InventoryItem& item = Item(FreeGloves);
    bool isAnnounced = false;
    const Connection listener = item.OnLoaded.Subscribe([&isAnnounced] { isAnnounced = true; });
    const std::size_t held = device->Assets.HeldCount();
    item.Load(device->World);
    // Loading is asynchronous: until OnLoaded is raised the item has nothing to hand out.
    EXPECT_EQ(item.UseItem(), nullptr);
    ASSERT_TRUE(device->RunUntil([&] { return isAnnounced; }));
    EXPECT_EQ(item.UseItem()->InventoryItem.lock().get(), &item);
    EXPECT_EQ(device->Assets.HeldCount(), held + 1);
    item.Release();
    EXPECT_FALSE(item.IsLoaded());
    EXPECT_EQ(device->Assets.HeldCount(), held);
}

TEST(InventoryCache, ReadsLenientlyAndWritesEveryKey) {
    // Keys match regardless of case, unknown keys are dropped, and absent ones take defaults.
    // isLoaded goes in as true and comes out as false, so the state of loading is not carried
    // over.
    const InventoryState state = *InventoryState::Parse(
        R"({"SHARDS": 40, "other": 1, "items": [{"id": "h", "type": 3, "owned": true, "isLoaded": true}],
            "skiPasses": [{"season": "s", "priceShards": 5}], "pendingClaims": [{"id": "c", "shards": 25}]})");
    std::string text = state.Serialize();
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(text,
              R"({"shards":40,"items":[{"id":"h","type":3,"locked":false,"owned":true,"price":0,"isLoading":false,)"
              R"("isLoaded":false,"isAvailable":false,"variantOf":null,"isVariant":false,"hasVariants":false}],)"
              R"("skiPasses":[{"season":"s","owned":false,"priceRealMoney":0,"priceShards":5}],)"
              R"("pendingClaims":[{"id":"c","shards":25,"item":""}],"lastBooking":"","takenBookings":[]})");
    EXPECT_TRUE(InventoryState::Parse(R"({"lastBooking": "b"})")->Bookings.Contains("b")) << "an earlier build's cache";
}

TEST(InventoryCache, WhatCannotBeIsDamage) {
    for (const char* damaged :
         {R"({"shards": 40, "items": 1})", R"({"shards": -5})", "", "{\"shards\": 4",
          R"({"items": [{"id": "h", "type": 3, "price": -1}]})", R"({"items": [{"id": "h", "type": 11}]})",
          R"({"skiPasses": [{"season": "s", "priceShards": -5}]})",
          R"({"pendingClaims": [{"id": "c", "shards": -25}]})",
          R"({"pendingClaims": [{"id": "c", "item": "not listed"}]})", R"({"pendingClaims": [{"shards": 25}]})"}) {
        EXPECT_FALSE(InventoryState::Parse(damaged)) << damaged;
    }
    // The counterpart of the refused claim above: it is accepted as soon as the items list its id.
    EXPECT_TRUE(
        InventoryState::Parse(R"({"items": [{"id": "h", "type": 3}], "pendingClaims": [{"id": "c", "item": "h"}]})"));
}

TEST(Saving, AKillLeavesTheOldStateOrTheNew) {
    constexpr std::size_t ClaimCount = 300;
    const TemporaryFolder home;
    const engine::Folders folders = engine::Folders::Under(home.Path(), InstalledDataFolder());
    const InventoryStorage cache(folders.AppData);
    // Stores the generation in the profile and in the challengers, so that a mix of two saves
    // shows as two different numbers. The 300 claims make a partly written cache show as a wrong
    // count.
    const auto save = [&](int generation) {
        engine::Preferences preferences(folders.Settings / "preferences");
        ProfileStorage(preferences, folders).Save({.ProfileVersion = generation, .Challengers = {generation}});
        std::ignore =
            cache.SaveToLocalStorage({.PendingClaims = std::vector(ClaimCount, InventoryClaim{"claim", generation})});
    };
    // Gives the first round a complete state to find, even if the child is killed before its first
    // save ends.
    save(1);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child, where fork returned 0, enters this loop, and it saves until it is
        // killed. The parent goes straight past it.
        for (int generation = 2; saver == 0; ++generation) {
            save(generation);
        }
        // Moves the kill through the saves, from 1000 microseconds in round 0 to 7630 in round 39.
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + 170 * round));
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that the files no longer change while they are read.
        waitpid(saver, nullptr, 0);

        engine::Preferences preferences(folders.Settings / "preferences");
        const ProfileStorage storage(preferences, folders);
        ASSERT_EQ(storage.LoadProfile().value().ProfileVersion,
                  storage.LoadChallengers().value().CurrentGhostChallengerID);
        ASSERT_EQ(cache.LoadFromLocalStorage().value().PendingClaims.size(), ClaimCount);
    }
}

} // namespace
} // namespace vellora::test
