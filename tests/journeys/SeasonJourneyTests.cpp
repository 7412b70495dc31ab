/*
 * Plays the season from the main menu through a race, its reward screens and the ski pass, and
 * checks texts, bars and bookings on the way. SeasonGame moves the clock to a point before the
 * season's end and holds the steps that the tests share; the tests write trophies and claimed
 * tiers straight into the pass and let the game go on from there. The fixture owns the folder and
 * the server, so a second game built on them shows what outlived the first. One test also puts an
 * old file back between two games, to stand for a kill in the middle of a claim.
 */
#include "base/Files.h"
#include "engine/widgets/controls/Button.h"
#include "journeys/Journey.h"
#include "progression/challenges/Manager.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/seasons/SeasonManager.h"
#include "services/backend/rest/Endpoints.h"
#include "support/ErrorCapture.h"
#include "ui/challenges/ChallengesUIController.h"
#include "ui/common/components/ProgressBar.h"
#include "ui/season/pass/SkiPassRewardItem.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace vellora::test {
namespace {

using namespace Phases;
using namespace testing;
using engine::Key;

class SeasonGame : public Journey {
public:
    // The clock can be moved only once the main menu is reached, as the season manager must know
    // the expiration by then. The wait is one second longer than the interval of the weekly check,
    // to let that check come round under the new time.
    SeasonGame(const TemporaryFolder& home, TestServer& server, engine::PixelSize screen = {1280, 720},
               bool drawing = false)
        : Journey(home.Path(), {.Screen = screen, .Drawing = drawing, .Server = &server}) {
        ReachMainMenu();
        SetTimeLeft(std::chrono::days(24));
        Wait(Challenges::Manager::WeeklyCheckSeconds + 1);
    }

    // Counts back from the season's expiration, so an empty span puts the clock exactly on it. The
    // cast is unchecked and relies on the world running on a ManualClock.
    void SetTimeLeft(engine::TimeSpan span) {
        auto& clock = static_cast<engine::ManualClock&>(GetWorld().Use<engine::Clock>());
        clock.Set(Root().SeasonManager->SeasonExpiration() - span);
    }

    // The live pass of the profile, not a copy: what a test assigns here is what the game reads
    // next. There must be a current season, as the pointer is followed without a check.
    PlayerSeasonPass& Pass() { return *Root().PlayerProfileManager->GetCurrentSeasonPass(); }
    const Season& Ladder() { return *Root().SeasonManager->GetSeason(); }
    IInventoryManager& Inventory() { return *Root().InventoryManager; }
    float Fill(std::string_view bar) { return Find<ProgressBar>(bar).Progress(); }
    bool IsClaimable(const std::string& tile) { return Find(tile).IsInteractable(); }

    /// Alone, which earns 8 trophies.
    void RaceToRewards() {
        // Stops as soon as the rewards phase begins, so a caller can still read the progress as it
        // was before the new trophies are counted in.
        EnterTrack("Larchmeadow");
        RaceToFinish();
        Wait(3);
        Tap("Finish/Continue");
        Tap("Leaderboard/Continue");
        WaitForPhase(Race::EndOfRaceRewards);
    }

    // Waits for the main menu first, so it may be called right after the key or tap that leaves
    // another screen.
    void OpenSkiPass() {
        WaitForPhase(MainMenu::Main);
        Tap("MainMenu/SeasonStatus");
        WaitForPhase(MainMenu::SkiPass);
    }

    // Returns once the pop-up is idle again, which lets calls follow one another directly.
    void ClaimNext() {
        Tap("ClaimNext");
        Tap("ClaimPopUp/Confirm");
        WaitForPhase(Popup::Idle);
    }
};

// The folder and the server outlive the games, which are locals of the tests. Building a second
// SeasonGame on them is therefore a restart.
class SeasonJourney : public Test {
protected:
    // Runs after the test's body, when its games are already destroyed, so lines captured during
    // their shutdown count as well.
    void TearDown() override { EXPECT_THAT(errors.Lines(), IsEmpty()); }

    ErrorCapture errors;
    TemporaryFolder home;
    TestServer server;
};

// The pass starts at 15 trophies and the race adds 8, which makes 23. The first tier takes 20 of
// them and 3 are left towards the next goal of 25. Tiers are counted from 0 in the pass and from 1
// on the screen, so "Tier1" is index 0.
TEST_F(SeasonJourney, ARaceCompletesATierWhoseRewardsAreClaimedOnce) {
    std::string gloves;
    int shards = 0;
    {
        // The block ends the first game before another one opens the same folder.
        SeasonGame game(home, server);
        gloves = std::get<RewardCustomization>(*game.Ladder().SeasonTiers[0].PassReward).Item;
        game.Pass().Trophies = 15;
        game.RaceToRewards();
        // Read without a wait, while the bar still stands at the old 15; three seconds later the
        // same text has moved on to the next tier.
        EXPECT_EQ(game.TextOf("Rewards/Progress"), "15 / 20");
        game.Wait(3);
        game.Capture("rewards");
        EXPECT_EQ(game.TextOf("Rewards/Source"), "Run completed");
        EXPECT_EQ(game.TextOf("Rewards/Total"), "8");
        EXPECT_EQ(game.TextOf("Rewards/Progress"), "3 / 25");
        EXPECT_FLOAT_EQ(game.Fill("Rewards/Bar"), 3.0f / 25);
        game.PressKey(Key::Enter);
        game.Capture("rewards-tier-up", 1);
        EXPECT_EQ(game.TextOf("TierUp/Badge"), "1");
        game.PressKey(Key::Enter);

        game.WaitFor("RaceChallenges/daily-races");
        game.Wait(3);
        // The race moves this challenge from 0 to 1 of 3. The card for wins stays hidden.
        EXPECT_EQ(game.TextOf("daily-races/Progress"), "1/3");
        EXPECT_FLOAT_EQ(game.Find<engine::Box>("daily-races/Fill").FillAmount(), 1.0f / 3);
        EXPECT_FALSE(game.IsShown("daily-wins"));
        // Or each change of language would empty the cards, to reveal the entries again.
        game.Find("RaceChallenges").Object().GetInChildren<ChallengesUIController>()->SetEnabled(false);
        game.Capture("race-challenges");
        game.PressKey(Key::Enter);

        game.WaitForPhase(Race::EndOfRaceNext);
        game.Capture("next-race", 1.5);
        EXPECT_EQ(game.TextOf("Next/CurrentTier"), "1");
        EXPECT_EQ(game.TextOf("Next/Progress"), "3 / 25");
        game.Tap("Next/Menu");
        game.WaitForPhase(MainMenu::Main);
        game.Capture("main-menu-claimable");
        EXPECT_EQ(game.TextOf("SeasonStatus/Trophies"), "3/25");

        game.OpenSkiPass();
        EXPECT_FALSE(game.IsClaimable("Free/Tier1")) << "the bar has yet to reach it";
        game.Capture("ski-pass", 6);
        EXPECT_EQ(game.TextOf("Goals/Tier2/Goal"), "3/25");
        EXPECT_FALSE(game.IsShown("Goals/Tier1/Goal"));
        EXPECT_FALSE(game.IsClaimable("Free/Tier2"));

        // Cancelling must leave the reward open, or the second tap on the tile would find nothing
        // to claim. The claim is then confirmed three times, by two clicks and a key, before the
        // pop-up has closed; the balance may still rise by 30 just once, not by 60 or 90.
        shards = game.Inventory().Shards();
        game.Tap("Free/Tier1");
        game.Tap("ClaimPopUp/Cancel");
        game.WaitForPhase(Popup::Idle);
        game.Tap("Free/Tier1");
        game.Wait(0.5);
        auto& confirm = game.Find<engine::Button>("ClaimPopUp/Confirm");
        confirm.Click();
        confirm.Click();
        game.PressKey(Key::Enter);
        game.WaitForPhase(Popup::Idle);
        game.Tap("Premium/Tier1");
        game.Capture("ski-pass-claim");
        game.PressKey(Key::Enter);
        game.Wait(1);
        EXPECT_FALSE(game.IsShown("ClaimNext"));

        // The goal is read at once on this second visit, with no time for the bar to run, unlike
        // on the first.
        game.PressKey(Key::Escape);
        game.OpenSkiPass();
        EXPECT_EQ(game.TextOf("Goals/Tier2/Goal"), "3/25") << "a race is shown only once";
    }
    SeasonGame game(home, server);
    EXPECT_EQ(game.Inventory().Shards(), shards + 30);
    EXPECT_TRUE(game.Inventory().GetInventoryItem(gloves)->Owned);
    // FieldsAre must list as many matchers as the pass has fields, so a field added there has to
    // be added here too. The two zeros are the index of the first tier, claimed on both the free
    // and the premium side.
    EXPECT_THAT(game.Pass(), FieldsAre(_, 23, _, 0, 0));
}

/// The names of the files renamed into these folders since the start, in order.
class RenameWatch {
public:
    // A file that is written under a temporary name and then renamed shows up here under its final
    // name. Without IN_NONBLOCK, Names() would hang in its last read, when the queue is empty. If
    // the descriptor could not be opened, adding a folder fails and the expectation reports it.
    explicit RenameWatch(std::initializer_list<std::filesystem::path> folders)
        : watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const std::filesystem::path& folder : folders) {
            EXPECT_GE(inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO), 0) << folder;
        }
    }
    ~RenameWatch() { close(watch); }
    // A copy would close the same descriptor a second time.
    RenameWatch(const RenameWatch&) = delete;
    RenameWatch& operator=(const RenameWatch&) = delete;

    // Takes the events out of the queue, so a second call returns only what was renamed since the
    // first.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The events are read in place through a cast, hence the alignment. The size leaves room
        // for at least one event with the longest file name, without which read would fail.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size = 0; (size = read(watch, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                names.emplace_back(event->len > 0 ? event->name : "");
                // Events vary in length: a header of 16 bytes whose name field takes 16 more puts
                // the next event 32 bytes further on.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int watch;
};

/// A game killed right after the first write of a claimed tier, which leaves the other file as it was before the
/// claim, starts again with the tier and its reward both booked or neither.
TEST_F(SeasonJourney, AKillAfterAClaimedTiersFirstWriteLeavesTheClaimWholeOrUndone) {
    // Which of the two is written first is not assumed but found out below, so the test holds for
    // either order.
    const std::filesystem::path files[] = {home.Path() / "settings/preferences", home.Path() / "data/inventory"};
    std::optional<std::vector<std::uint8_t>> before[std::size(files)];
    std::string firstWritten;
    std::string player;
    int shards = 0;
    int reward = 0;
    {
        SeasonGame game(home, server);
        player = game.Root().PlayerProfileManager->Profile().MetaData.Id;
        reward = static_cast<int>(std::get<RewardShard>(*game.Ladder().SeasonTiers[0].FreeReward).Shards);
        game.Pass().Trophies = 23;
        game.OpenSkiPass();
        // As killed, the game gets neither the claim nor the profile to the server.
        server.Inject(Endpoints::InventoryClaim, Fault::Answer(500));
        server.Inject("/InitiateFileUploads", Fault::Answer(500));
        shards = game.Inventory().Shards();
        for (std::size_t file = 0; file < std::size(files); ++file) {
            before[file] = ReadFile(files[file]);
        }
        // Created after the set-up, so that renames made before the claim are not taken for its
        // first write.
        const RenameWatch watch({files[0].parent_path(), files[1].parent_path()});
        game.ClaimNext();
        ASSERT_EQ(game.Pass().ClaimedFreeTier, 0);
        for (const std::string& name : watch.Names()) {
            if (firstWritten.empty() && (name == files[0].filename() || name == files[1].filename())) {
                firstWritten = name;
            }
        }
    }
    ASSERT_FALSE(firstWritten.empty());
    // Done after the first game is destroyed, as anything it still wrote on its way out would undo
    // the restored state. The file written first stays as that game left it; the other goes back
    // to its content from before the claim.
    for (std::size_t file = 0; file < std::size(files); ++file) {
        if (files[file].filename() != firstWritten) {
            ASSERT_TRUE(before[file]);
            ASSERT_FALSE(WriteFileAtomically(files[file], *before[file]));
        }
    }
    server.Release();
    SeasonGame game(home, server);
    // Both outcomes are accepted, and the pass decides which one applies: with tier 0 claimed the
    // reward must be in the balance, otherwise the balance must be the old one. Two seconds later
    // the server has to hold the same amount.
    const int booked = game.Pass().ClaimedFreeTier == 0 ? reward : 0;
    EXPECT_EQ(game.Inventory().Shards(), shards + booked) << "with only the " << firstWritten << " written";
    game.Wait(2);
    EXPECT_EQ(server.Store().Economy.Shards(player), shards + booked) << "with only the " << firstWritten << " written";
}

TEST_F(SeasonJourney, TheLastTierAndTheSeasonEndCleanly) {
    SeasonGame game(home, server, {1024, 768});
    const int last = game.Ladder().LastTier();
    const std::string number = std::to_string(last + 1);
    const std::string goal = std::to_string(game.Ladder().GetTierTrophiesGoal(last));
    // Three trophies short of the end, so the race's 8 overshoot it by 5. With no further tier to
    // carry them to, the text must stay at the full goal.
    game.Pass().Trophies = game.Ladder().GetTierTotalTrophiesGoal(last) - 3;
    // Leaves three rewards open: the free ones of the last two tiers and the premium one of the
    // last. The loop of three claims below depends on this.
    game.Pass().ClaimedFreeTier = last - 2;
    game.Pass().ClaimedPremiumTier = last - 1;
    // With all challenges met and claimed beforehand, the race has none left to move.
    for (const auto& challenge : game.Root().Challenges->AllChallenges()) {
        const PlayerChallenge met{.Progress = challenge->MaxProgress(), .HasRewardBeenClaimed = true};
        challenge->Initialize(challenge->GetType(), &met);
    }

    game.RaceToRewards();
    game.Capture("rewards-last-tier", 3.1);
    EXPECT_EQ(game.TextOf("Rewards/Progress"), goal + " / " + goal);
    game.Tap("Rewards/Continue");
    game.WaitFor("TierUp");
    EXPECT_EQ(game.TextOf("TierUp/Badge"), number);
    game.Tap("Rewards/Continue");
    // No challenge has moved, so their screen is passed over.
    game.WaitForPhase(Race::EndOfRaceNext);
    game.Wait(1);
    EXPECT_EQ(game.TextOf("Next/CurrentTier"), number);
    EXPECT_EQ(game.TextOf("Next/NextTier"), number);
    EXPECT_EQ(game.Fill("Next/Bar"), 1);
    game.Tap("Next/Menu");

    game.OpenSkiPass();
    game.Capture("ski-pass-last-tier", 6);
    EXPECT_EQ(game.Fill("Ladder/Bar"), 1);
    EXPECT_FALSE(game.IsClaimable("Free/Tier" + number)) << "the tier before it comes first";
    for (int claim = 0; claim < 3; ++claim) {
        game.ClaimNext();
    }
    EXPECT_THAT(game.Pass(), FieldsAre(_, _, _, last, last));
    game.WaitFor("SkiPassScreen/Race");

    // The season ends while the ski pass is open, so the screen has to notice it without being
    // opened again.
    game.SetTimeLeft({});
    game.WaitFor("SeasonEnded");
    game.Capture("ski-pass-ended");
    game.PressKey(Key::Escape);
    game.WaitFor("SeasonStatus/NoSeason");
    game.Capture("main-menu-no-season");
    EXPECT_FALSE(game.Find("SeasonStatus").IsInteractable());
}

TEST_F(SeasonJourney, TheRewardsPicturesGoWithTheSkiPassScreen) {
    // The items' pictures are drawn.
    SeasonGame game(home, server, {1280, 720}, true);
    game.OpenSkiPass();
    // Weak pointers, because owning ones would themselves keep the pictures alive and the last
    // check could not pass.
    std::vector<std::weak_ptr<const engine::Texture>> pictures;
    game.WaitUntil(
        [&] {
            // The condition may be tried many times; clearing keeps the list to what the tiles
            // show at the latest try, without duplicates. Tiles whose picture has yet to arrive
            // are passed over.
            pictures.clear();
            for (const SkiPassRewardItem* tile :
                 game.Find("SkiPassScreen").Object().GetAllInChildren<SkiPassRewardItem>()) {
                if (tile->itemImage && tile->itemImage->Picture()) {
                    pictures.push_back(tile->itemImage->Picture());
                }
            }
            return pictures.size() >= 4;
        },
        "the rewards' pictures");
    game.PressKey(Key::Escape);
    game.WaitForPhase(MainMenu::Main);
    game.Step(2);
    // Each item's picture is 1 MB, and more as the renderer holds it; the strip is built again on the next visit.
    EXPECT_TRUE(std::ranges::all_of(pictures, [](const auto& picture) { return picture.expired(); }));
}

} // namespace
} // namespace vellora::test
