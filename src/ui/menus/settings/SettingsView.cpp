/*
 * Builds the settings dialog: a screen with one SettingsMenuHandler, a way back and a set of tabs,
 * each filled by its own function. The builders lay out rows of options and store the switches,
 * the language button and its label in the handler's fields. The handler later binds them to their
 * values, so the code here deals with layout, texts and where a few buttons lead.
 */
#include "ui/menus/settings/SettingsView.h"

#include "framework/Systems.h"
#include "ui/common/Kit.h"
#include "ui/debug/DebugDisplays.h"
#include "ui/menus/settings/SettingsMenuHandler.h"
#include "ui/tutorial/ReplayTutorialConfirmationPopup.h"

namespace vellora {

namespace {

constexpr float OptionHeight = 136.0f;

engine::Widget& SettingsGroup(Parent row, const std::string& name) {
    return Card(row, Text("Settings: " + name)).SetSpacing(Theme::Gap);
}

engine::Widget& SideBySide(Parent page) {
    return Grid(page, 2, Theme::Wide);
}

/// A switch with a line that says what it does.
ToggleButtonHandler& Option(Parent group, const std::string& name) {
    // The name doubles as part of the text keys: "Sfx" needs both "Settings: Sfx" and "Settings:
    // Sfx Hint".
    auto& option = SettingsSwitch(group, name, Text("Settings: " + name));
    auto& title = LabelOf(option);
    // Must come before the title moves into the new column below; afterwards its parent would be
    // that column, and the row around it would not get the height.
    title.ParentWidget()->SetMinSize(0.0f, OptionHeight);
    auto& texts = Column(option, 0.0f).SetGrow().SetPadding({0.0f, Theme::Gap});
    // Puts the texts ahead of the parts the switch already has.
    texts.Object().SetSiblingIndex(0);
    title.SetStyle(Theme::StrongText).SetGrow(0.0f).Object().SetParent(texts.Object());
    Note(texts, Text("Settings: " + name + " Hint"));
    return option;
}

// Shares its height and text layout with Option, but the title is made here instead of being
// moved. What a press does is left to the caller or, for the language, to the handler.
engine::Button& OptionButton(Parent group, const std::string& name) {
    auto& tile = TileButton(group, name);
    tile.SetMinSize(0.0f, OptionHeight);
    auto& texts = Column(tile, 0.0f).SetGrow().SetPadding({0.0f, Theme::Gap});
    Strong(texts, Text("Settings: " + name));
    Note(texts, Text("Settings: " + name + " Hint"));
    return tile;
}

void BuildGeneralTab(Parent page, SettingsMenuHandler& settings) {
    auto& groups = SideBySide(page);
    auto& game = SettingsGroup(groups, "Sound And Language");
    settings.SfxToggle = Option(game, "Sfx");
    settings.MusicToggle = Option(game, "Music");
    auto& language = OptionButton(game, "Language");
    settings.LocaleButton = language;
    // Gets no text here; the handler fills it in when it binds and again after each press.
    settings.LocaleLabel = Named("Chosen", Strong(language)).SetColor(Theme::Glacier);
    Icon(language, "chevron-right", 56.0f, Theme::Muted);

    auto& help = SettingsGroup(groups, "Data And Help");
    settings.AnalyticsToggle = Option(help, "Analytics");
    auto& support = OptionButton(help, "Support").OnClick(settings, &SettingsMenuHandler::ContactSupport);
    Icon(support, "email-outline", 56.0f, Theme::Muted);
    auto& account = OptionButton(help, "Account").OnClick(GoTo(Phases::Account::Main));
    Icon(account, "chevron-right", 56.0f, Theme::Muted);
    // Changing or wiping the account would pull the profile from under a race.
    ShowDuring(account.Object(), {Phases::MainMenu::Main});
    // Built first, because the button below needs the popup as the target of its press.
    auto& replay = BuildReplayTutorialPopUp(settings);
    auto& tutorial = OptionButton(help, "Tutorial").OnClick(replay, &ReplayTutorialConfirmationPopup::Show);
    Icon(tutorial, "school", 56.0f, Theme::Muted);
    // Like the account, offered in the main menu only, and so not when the settings open over a
    // race.
    ShowDuring(tutorial.Object(), {Phases::MainMenu::Main});
}

void BuildVisualsTab(Parent page, SettingsMenuHandler& settings) {
    auto& groups = SideBySide(page);
    auto& aids = SettingsGroup(groups, "Indicators");
    settings.BrakeIndicatorToggle = Option(aids, "Brake");
    settings.FlagIndicatorsToggle = Option(aids, "Gates");
    settings.ProgressionIndicatorToggle = Option(aids, "Progress");

    auto& graphics = SettingsGroup(groups, "Graphics");
    settings.OpponentTrailsToggle = Option(graphics, "Trail");
    settings.LowFidelityModeToggle = Option(graphics, "LowFidelity");
}

void BuildNotificationsTab(Parent page, SettingsMenuHandler& settings) {
    auto& groups = SideBySide(page);
    auto& push = SettingsGroup(groups, "Push");
    settings.NewsNotificationToggle = Option(push, "News");
    settings.GameplayNotificationToggle = Option(push, "Gameplay");
    settings.SocialNotificationToggle = Option(push, "Social");

    auto& mail = SettingsGroup(groups, "Mail");
    settings.NewsletterToggle = Option(mail, "Newsletter");
    auto& condition = Row(mail).SetPadding({Theme::Wide, Theme::Tight});
    Icon(condition, "information-outline", Theme::IconSize, Theme::Glacier);
    Note(condition, Text("Settings: Newsletter Condition")).SetGrow();
}

} // namespace

void BuildSettingsView(engine::SceneObject& root) {
    auto& screen = Screen(root, "SettingsMenu", {Phases::Settings::Open}, ScreenLayer::Dialog);
    // Added before the tabs, which fill its fields. They must be filled before its OnStart runs,
    // as that binds once and skips a control that is not set by then.
    auto& settings = screen.Object().Add<SettingsMenuHandler>();
    const MenuPage page = Page(screen, Text("Settings: Title"), Backdrop::Dimmed);
    page.Back.OnClick(GoTo(Phases::Settings::Idle));

    auto& tabs = Tabs(Column(page.Body).SetWidth(1792.0f));
    BuildGeneralTab(tabs.AddPage("General", Text("Settings: General"), "tune"), settings);
    BuildControlsTab(tabs.AddPage("Controls", Text("Settings: Controls"), "gamepad-variant"), settings);
    BuildVisualsTab(tabs.AddPage("Visuals", Text("Settings: Visuals"), "eye"), settings);
    BuildNotificationsTab(tabs.AddPage("Notifications", Text("Settings: Notifications"), "bell"), settings);

    auto& version = Stack(page.Corner, "Version");
    version.Object().Add<BuildInformationUI>(Label(version, {}, Theme::NoteText)).IsPresentInRetailBuilds = true;
}

} // namespace vellora
