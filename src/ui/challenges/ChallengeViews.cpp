/*
 * Builds the challenge lists: the menu screen, the screen after a race, and a compact list or
 * single entry for use inside other views. A ChallengesUIController gets a root for each of the
 * daily, weekly and permanent groups, and a template function that turns an empty object into an
 * entry. The menu and the compact list show results at once, while the screen after a race brings
 * entries in one after another. FillEntry defines how an entry looks and connects its events, so
 * all of these share one design.
 */
#include "ui/challenges/ChallengeViews.h"

#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/Sounds.h"
#include "ui/common/Kit.h"
#include "ui/common/components/ShardsHolder.h"
#include "ui/season/SeasonParts.h"
#include "ui/season/StatusWidgets.h"

namespace vellora {
namespace {

using engine::BoxStyle;
using engine::Flow;

constexpr float RevealSeconds = 0.12f;
/// Until then, an empty group may only be waiting for its turn.
constexpr float EmptyStateDelaySeconds = 1.0f;

// Gives the entry two emitters on its own object, one for the start of a fill and one for a full
// bar. An entry whose duration is 0 has no fill start and so makes no appearing sound.
void AddEntrySounds(ChallengeProgressUI& entry) {
    engine::SceneObject& object = entry.Object();
    auto& audio = object.Add<AudioWeeklyChallenge>(object.Add<AudioEventEmitter>(Sounds::Swoosh),
                                                   object.Add<AudioEventEmitter>(Sounds::Reward));
    entry.OnFillStarted.Subscribe(audio, &AudioWeeklyChallenge::Appear).Detach();
    entry.OnChallengeCompleted.Subscribe(audio, &AudioWeeklyChallenge::Full).Detach();
}

// Turns an entry into its completed look. It runs when the bar stops full, after the challenge's
// own icon has been set, and so the check mark replaces that icon.
void ShowAsMet(ChallengeProgressUI& entry, engine::Box& disc) {
    disc.SetColor(Theme::Good);
    entry.Icon->SetName("check").SetColor(Theme::Ice);
    entry.Fill->Style.Fill = Theme::Good;
    // A leftover gradient would blend the plain colour into another one.
    entry.Fill->Style.FadeTo.reset();
    entry.RewardsHolder->SetOpacity(0.45f);
}

// Builds an entry on an empty object and stores its widgets in the ChallengeProgressUI, which uses
// most of them without a null check. The texts stay empty until the entry is populated.
void FillEntry(engine::SceneObject& root) {
    auto& tile = root.Add<engine::Box>(Theme::TileBox);
    tile.SetLayout({Flow::Row, Theme::Gap, {Theme::Gap, 14.0f}, Align::Start, Align::Center});
    auto& entry = root.Add<ChallengeProgressUI>();

    auto& disc = Panel(tile, {.Fill = Theme::Glacier.WithAlpha(0.16f), .Radius = BoxStyle::Round}, "Disc");
    entry.Icon = Icon(disc.SetSize(64.0f, 64.0f), {}, 38.0f, Theme::Glacier);

    auto& texts = Column(tile, 2.0f).SetGrow();
    auto& top = Row(texts, Theme::Tight);
    entry.NameLabel = Named("Name", Label(top, {}, Theme::StrongText.Sized(26)));
    entry.NameLabel->SetGrow();
    entry.RewardsHolder = Named("Rewards", Row(top, 12.0f));
    entry.DescriptionLabel = Named("Description", Note(texts)).SetStyle(Theme::NoteText.Sized(22));

    auto& progress = Row(texts);
    auto& bar = Bar(progress, "Bar", Theme::Glacier, 12.0f);
    // The bar's moving part is found by its name, so renaming that child would break the lookup.
    entry.Fill = bar.Track().SetGrow().Object().Find("Fill")->Get<engine::Box>();
    entry.ProgressLabel = Figure(progress, "Progress", 24.0f);

    // Connected during building, so that even a bar that jumps to full while being populated gets
    // the completed look. Both references point into the entry's own object tree.
    entry.OnChallengeCompleted.Subscribe([&entry, &disc] { ShowAsMet(entry, disc); }).Detach();
    AddEntrySounds(entry);
}

void FillArrivingEntry(engine::SceneObject& root) {
    FillEntry(root);
    // FillEntry must come first, since it adds the widget that is moved here.
    SlideIn(*root.Get<engine::Widget>(), {0.0f, -Theme::Wide});
}

void AddTimeLeft(engine::Widget& header, std::string_view group) {
    // The weekly group alone shows the time that remains.
    if (group == "Weekly") {
        RemainingTimeChip(header, "Challenges: Time Left").Object().Add<ChallengesRemainingTime>();
    }
}

// All three groups share one list here, so the header is passed as a function that builds it
// within the list. The lambda copies the group's name because it runs after this call has
// returned.
ChallengesUIController::Group GroupInList(engine::Widget& list, std::string group) {
    const auto header = [group](engine::SceneObject& root) {
        auto& row = root.Add<engine::Widget>().SetLayout({.Direction = Flow::Row, .Across = Align::Center});
        Caption(row.SetHeight(48.0f), Text("Challenges: " + group + " Header")).SetGrow();
        AddTimeLeft(row, group);
    };
    return {list.Object(), header};
}

// A group with its own card and scroll list. The header is built outside the list, so it stays in
// place while the entries scroll, and the returned group needs only a root.
ChallengesUIController::Group GroupOnCard(Parent parent, const std::string& group, const LocalizedString& emptyText) {
    auto& card = Named(group, Card(parent));
    card.SetPadding({Theme::Wide, 28.0f, Theme::Tight, Theme::Wide}).SetSpacing(Theme::Gap).SetGrow();
    auto& header = Row(card).SetPadding({Theme::Tight, 0.0f, Theme::Wide, 0.0f}).SetHeight(48.0f);
    Label(header, Text("Challenges: " + group), Theme::HeadingText.Sized(36)).SetGrow();
    AddTimeLeft(header, group);
    auto& list = ScrollList(card, "List", emptyText, "flag-checkered");
    // The text for an empty list is found by name and appears late, so it does not flash up before
    // the entries arrive.
    PopIn(*ScrollViewOf(list).Object().Find("Empty")->Get<engine::Widget>(), 1.0f, EmptyStateDelaySeconds);
    return {.Root = list.Object()};
}

/// A card for each group, side by side.
ChallengesUIController& ChallengeCards(engine::Canvas& screen, const MenuPage& page, const LocalizedString& emptyText) {
    auto& cards = page.Body.SetSpacing(Theme::Wide);
    // The controller lives on its own child of the screen and is shown along with it, while the
    // entries go into the cards.
    auto& list = screen.Object().CreateChild("Challenges").Add<ChallengesUIController>();
    screen.Object().Get<ActiveInPhase>()->ShowWhileActivated(list.Object());
    list.Daily = GroupOnCard(cards, "Daily", emptyText);
    list.Weekly = GroupOnCard(cards, "Weekly", emptyText);
    list.Permanent = GroupOnCard(cards, "Permanent", emptyText);
    // A default that the caller may replace, as the screen after a race does.
    list.ProgressUpdateTemplate = FillEntry;
    ShardsPlate(page.Corner);
    return list;
}

} // namespace

// Makes a single entry outside any list; the caller has to populate it.
ChallengeProgressUI& ChallengeEntry(Parent parent) {
    return *parent.Object().Instantiate("Challenge", FillEntry).Get<ChallengeProgressUI>();
}

ChallengesUIController& ChallengeList(Parent parent) {
    auto& entries = ScrollList(parent, "ChallengeList");
    auto& list = entries.Object().Add<ChallengesUIController>();
    list.Daily = GroupInList(entries, "Daily");
    list.Weekly = GroupInList(entries, "Weekly");
    list.Permanent = GroupInList(entries, "Permanent");
    list.ProgressUpdateTemplate = FillEntry;
    // 0 makes a bar show its result without filling.
    list.ProgressFillDurationSeconds = 0;
    return list;
}

void BuildChallengesView(engine::SceneObject& root) {
    auto& screen = Screen(root, "ChallengesMenu", {Phases::MainMenu::Challenges});
    const MenuPage page = Page(screen, Text("Menu: Challenges"), Backdrop::Dimmed);
    page.Back.OnClick(GoTo(Phases::MainMenu::Main));
    // The menu shows where the challenges stand, so the bars do not replay earlier progress.
    ChallengeCards(screen, page, Text("Challenges: None")).ProgressFillDurationSeconds = 0;

    DailyWinChip(page.Footer);
    Spacer(page.Footer);
    PrimaryButton(page.Footer, "Race", Text("Menu: Race"), "flag-checkered")
        .OnClick(GoTo(Phases::MainMenu::TrackSelection));
}

void BuildRaceChallengesView(engine::SceneObject& root) {
    auto& screen = Screen(root, "RaceChallenges", {Phases::Race::EndOfRaceWeeklyChallenges});
    const MenuPage page = Page(screen, Text("Menu: Challenges"), Backdrop::Dimmed);
    page.Back.OnClick(GoTo(Phases::Race::EndOfRaceRewards));
    PrimaryButton(page.Footer, "Continue", Text("Common: Continue")).OnClick(GoTo(Phases::Race::EndOfRaceNext));

    // Unlike the menu, this screen leaves the fill duration alone and limits the list to what the
    // race has changed, on the current track.
    auto& list = ChallengeCards(screen, page, Text("Challenges: No Progress"));
    list.ProgressUpdateTemplate = FillArrivingEntry;
    list.timeBetweenRevealsSeconds = RevealSeconds;
    list.OnlyShowChallengesWithProgressThisRace = true;
    list.UseCurrentTrackAsFilterTrack = true;
    // The same phase that the Continue button leads to, so a race without progress skips the
    // screen and goes on as usual.
    list.AdvanceToGamePhaseIfNoProgress = Phases::Race::EndOfRaceNext;
}

} // namespace vellora
