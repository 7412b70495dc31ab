/*
 * Builds the ski setup screen and its two dialogs and hands their widgets to
 * SkiSettingsMenuHandler, which does the work afterwards. The order of building matters: the
 * points display comes before the counters, which animate it, and the page's parts come before the
 * tutorial, which is given references to them. Looks that depend on state, such as a row's border
 * or the colour of the points, are subscribed to events of the item or the menu.
 */
#include "ui/setup/SkiSetupView.h"

#include "presentation/audio/AudioButtonOnClick.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/Sounds.h"
#include "ui/common/Kit.h"
#include "ui/race/hud/RaceDisplays.h"
#include "ui/setup/ButtonSlider.h"
#include "ui/setup/SkiSettingsMenuHandler.h"
#include "ui/tutorial/SkiSetupTutorial.h"

namespace vellora {
namespace {

using engine::Widget;

constexpr int ProfileNameLength = 16;

/// Fills a bar to a counter's share of all the points, however the counter was changed.
class CounterBar final : public engine::Component {
public:
    CounterBar(ButtonSlider& points, ProgressBar& fill) : counter(points), bar(fill) {}

private:
    // Read after each frame and not on an event, because SetValue and SetMax change the counter
    // silently. The cast keeps the fraction: 25 of 100 points would give 0.25, where whole numbers
    // would give 0.
    void OnAfterFrame() override { bar->SetProgress(static_cast<float>(counter->GetValue()) / SkiSettings::MaxPoints); }

    engine::Ref<ButtonSlider> counter;
    engine::Ref<ProgressBar> bar;
};

// Serves as the menu's row template, so it runs once for each row, and the root must end up with
// the SkiSettingsProfileItem that AddRow fetches.
void BuildProfileRow(engine::SceneObject& root) {
    auto& row = root.Add<engine::Button>(Theme::TileBox, Theme::FlatFeedback);
    row.SetLayout({engine::Flow::Row, Theme::Gap, {Theme::Wide, 0.0f, 12.0f, 0.0f}, Align::Start, Align::Center});
    row.SetHeight(112.0f);
    auto& item = root.Add<SkiSettingsProfileItem>();
    item.profileButton = row;
    item.numberText = Figure(row, "Number", 36.0f).SetColor(Theme::Muted);
    item.nameText = Named("Name", Strong(row));
    // Starting from no width and growing, the name takes the room that the number, chip and button
    // leave.
    item.nameText->SetWidth(0.0f).SetGrow();
    item.equippedIcon = Named("Equipped", Chip(row, Text("Ski Setup: Equipped"), "check", Theme::Good));
    item.equipButton = Button(row, "Equip", Text("Ski Setup: Equip"));
    // The button is its own holder, so hiding the holder hides the button itself.
    item.equipButtonHolder = item.equipButton->SetMinSize(0.0f, 0.0f).SetPadding({28.0f, 0.0f});
    row.Style.Border = Theme::Accent;
    // The lambda may keep a reference to the row because the button and the item sit on the same
    // object and go together. The accent border is set above, and selection only switches its
    // width between 4 and 0.
    item.IsSelected.Subscribe([&row](bool isSelected) { row.Style.BorderWidth = isSelected ? 4.0f : 0.0f; }).Detach();
}

Widget& BuildProfileList(Widget& parent, SkiSettingsMenuHandler& menu) {
    auto& card = Named("Profiles", Card(parent));
    card.SetWidth(624.0f).SetPadding({32.0f, 32.0f, Theme::Tight, 32.0f});
    Caption(card, Text("Ski Setup: Profiles"));
    menu.profileList = ScrollList(card, "List");
    menu.profileListElementTemplate = BuildProfileRow;
    return card;
}

Widget& ModifiedMark(Widget& parent) {
    return Named("Modified", Badge(parent));
}

void BuildPointsLeft(Widget& parent, SkiSettingsMenuHandler& menu) {
    auto& plate = Plate(parent, "Points");
    plate.SetHeight(Theme::Touch);
    plate.Style.BorderWidth = 3.0f;
    Caption(plate, Text("Ski Setup: Points Left"));
    auto& points = Figure(plate, "Left", 52.0f).SetTextAlign(Align::End);
    // BuildCounter and the tutorial reach the points through this reference, so it must be set
    // before either is built.
    menu.pointsAvailableText = points;
    points.SetMinSize(68.0f, 0.0f);
    // Besides the entrance, this gives the number the Transition that BuildCounter fetches and
    // replays.
    PopIn(points, 2.0f);
    const auto highlight = [&plate, &points](bool areAvailable) {
        plate.Style.Border = areAvailable ? Theme::Good : Theme::Line;
        points.SetColor(areAvailable ? Theme::Good : Theme::Ice);
    };
    menu.PointsAreAvailable.Subscribe(highlight).Detach();
}

/// `name` is also the end of its texts' keys.
ButtonSlider& BuildCounter(Widget& parent, const std::string& name, std::string icon, engine::Ref<Widget>& mark,
                           Widget& pointsLeft) {
    auto& tile = Tile(parent, name).SetPadding({32.0f, Theme::Gap}).SetGrow();
    auto& counter = tile.Object().Add<ButtonSlider>();
    Icon(tile, std::move(icon), 64.0f, Theme::Glacier);
    auto& about = Column(tile, Theme::Tight).SetWidth(0.0f).SetGrow();
    // A name of "Speed" gives the keys "Ski Setup: Speed" and "Ski Setup: Speed Hint".
    Heading(about, Text("Ski Setup: " + name));
    Note(about, Text("Ski Setup: " + name + " Hint"));
    tile.Object().Add<CounterBar>(counter, Bar(about, "Bar", Theme::Glacier));

    // A detector reports down and up separately, which ButtonSlider needs to tell a tap from a
    // hold; a plain click would not do.
    counter.decrementBtn = IconButton(tile, "Minus", "minus").Object().Add<PressDetector>();
    counter.numberText = Figure(tile, "Value", 60.0f).SetTextAlign(Align::Center);
    counter.numberText->SetWidth(112.0f);
    counter.incrementBtn = IconButton(tile, "Plus", "plus").Object().Add<PressDetector>();
    // Fills the caller's reference, through which UpdateMarks later shows or hides the mark.
    mark = ModifiedMark(tile);

    auto& refusal = tile.Object().Add<AudioEventEmitter>(Sounds::Error);
    // Dereferenced unchecked: the widget passed in must already carry a Transition.
    auto& nudge = *pointsLeft.Object().Get<engine::Transition>();
    counter.OnDecrementPressedWhileMinValue.Subscribe([&refusal] { refusal.Play(); }).Detach();
    counter.OnIncrementPressedWhileMaxValue.Subscribe([&refusal] { refusal.Play(); }).Detach();
    // Only a refused plus points at the remaining points. The menu sets a counter's bound to its
    // value plus what is left, so being at the bound means that none are left: a value of 40 with
    // 0 left has a bound of 40.
    counter.OnIncrementPressedWhileMaxValue.Subscribe([&nudge] { nudge.PlayIntro(); }).Detach();
    return counter;
}

/// Gives the column of the counters.
Widget& BuildEditor(Widget& parent, SkiSettingsMenuHandler& menu) {
    auto& card = Named("Editor", Card(parent));
    card.SetGrow().SetMaxWidth(1400.0f);
    auto& head = Row(card, Theme::Wide);
    menu.profileNumberText = Figure(head, "Number", 64.0f).SetColor(Theme::Accent);
    auto& name = Stack(head, "Naming").SetGrow();
    menu.profileName = Field(name, "ProfileName", Text("Ski Setup: Name")).SetCharacterLimit(ProfileNameLength);
    Icon(name, "pencil", Theme::SmallIconSize, Theme::Muted).SetAnchor(Anchor::Right, {-Theme::Wide, 0.0f});
    menu.profileNameModfiedIndicator = ModifiedMark(name);
    BuildPointsLeft(head, menu);

    auto& counters = Named("Counters", Column(card)).SetGrow();
    // Valid only after BuildPointsLeft above has set it.
    Widget& left = *menu.pointsAvailableText;
    menu.speedSlider = BuildCounter(counters, "Speed", "speedometer", menu.speedModfiedIndicator, left);
    menu.carveSlider = BuildCounter(counters, "Carve", "vector-curve", menu.carveModfiedIndicator, left);
    menu.gripSlider = BuildCounter(counters, "Grip", "magnet", menu.gripModfiedIndicator, left);
    return counters;
}

SkiSettingsDialog& BuildUnsavedDialog(engine::SceneObject& root, std::string name, GamePhase phase,
                                      LocalizedString question) {
    // The dialog has no call to open it; it appears when the menu sets this phase.
    auto& screen = Screen(root, std::move(name), {phase}, ScreenLayer::Dialog);
    auto& dialog = screen.Object().Add<SkiSettingsDialog>();
    const PopUpCard popUp = PopUp(screen, Text("Ski Setup: Unsaved Title"), 1040.0f);
    Body(popUp.Body, std::move(question));
    dialog.outside = Parent(screen).Make<engine::Button>("Outside");
    // The button covers the whole screen but takes the card's place among its siblings, which
    // moves the card after it, so that clicks on the card do not count as clicks outside.
    dialog.outside->Stretch().Object().SetSiblingIndex(popUp.Card.Object().SiblingIndex());
    // Cancelling counts as a click outside, for which SettleChanges returns false and editing goes
    // on.
    CancelButton(popUp.Buttons).OnClick([&dialog] { dialog.ChooseOption(SkiSettingsDialog::Option::ClickedOutside); });
    dialog.discard = DangerButton(popUp.Buttons, "Discard", Text("Ski Setup: Discard"));
    dialog.save = PrimaryButton(popUp.Buttons, "Save", Text("Ski Setup: Save"));
    return dialog;
}

} // namespace

void BuildSkiSetupView(engine::SceneObject& root) {
    using namespace Phases::Popup;
    // The screen also serves the tutorial's phase, so the lesson runs on the real controls.
    auto& screen = Screen(root, "SkiSetup", {Phases::Race::SkiSettings, Phases::Race::SkiSettingsTutorial});
    auto& menu = screen.Object().Add<SkiSettingsMenuHandler>(
        SkiSettingsMenuHandler::MenuPhases{.previousGamePhase = Phases::Race::PreRace,
                                           .noPopupPhase = Idle,
                                           .gamePhaseDirtyProfileSwitch = SkiSettingsDirtySwitch,
                                           .gamePhaseDirtyLeave = SkiSettingsDirtyLeave});
    const MenuPage page = Page(screen, Text("Ski Setup: Title"), Backdrop::Dimmed);
    menu.backButton = page.Back;
    Heading(page.Corner).SetColor(Theme::Muted).Object().Add<TrackNameSetter>();
    Widget& profiles = BuildProfileList(page.Body, menu);
    Widget& counters = BuildEditor(page.Body, menu);

    Note(page.Footer, Text("Ski Setup: Rule")).SetGrow();
    menu.resetButton = Button(page.Footer, "Reset", Text("Ski Setup: Reset"), "backup-restore");
    menu.saveButton = PrimaryButton(page.Footer, "Save", Text("Ski Setup: Save"), "content-save");
    AddClickSound(*menu.saveButton, Sounds::Confirm);
    // The points' parent is the plate around them, so the tutorial gets the whole plate and not
    // just the number.
    BuildSkiSetupTutorial(root, {counters, *menu.pointsAvailableText->ParentWidget(), profiles, *menu.saveButton});

    // The menu's OnCreate subscribes to both dialogs unchecked, so both must be set by the time it
    // runs.
    menu.dialogDirtyProfileSwitch =
        BuildUnsavedDialog(root, "UnsavedSwitch", SkiSettingsDirtySwitch, Text("Ski Setup: Unsaved Switch"));
    menu.dialogDirtyLeave =
        BuildUnsavedDialog(root, "UnsavedLeave", SkiSettingsDirtyLeave, Text("Ski Setup: Unsaved Leave"));
}

} // namespace vellora
