#include "presentation/audio/AudioButtonOnClick.h"
#include "presentation/audio/Sounds.h"
#include "ui/common/Kit.h"
#include "ui/race/RaceScreens.h"
#include "ui/race/controls/ControlPanels.h"
#include "ui/race/hud/RaceDisplays.h"
#include "ui/race/menus/GameStateUi.h"
#include "ui/race/menus/IngameMenuHandler.h"

namespace vellora {
namespace {

void BuildOpponentCard(engine::Widget& parent) {
    auto& card = Named("Opponent", Card(parent));
    card.SetWidth(520.0f).SetAlign(Align::End).SetSpacing(Theme::Gap).SetPadding(32.0f);
    auto& info = parent.Object().Add<GhostInfoSetter>();
    info.infoUi = card.Object();

    Caption(card, Text("Race: Opponent"));
    auto& name = Row(card);
    Icon(name, "ghost", Theme::IconSize, Theme::Glacier);
    info.nameText = Named("Name", Strong(name));
    auto& result = Row(card, Theme::Loose);
    info.timeText = Stat(result, "Result", Text("Race: Time"));
    info.missedFlagText = Stat(result, "Missed", Text("Race: Missed Gates"));
}

} // namespace

void BuildPreRaceView(engine::SceneObject& root) {
    auto& screen = Screen(root, "PreRace", {Phases::Race::PreRace});
    auto& menu = screen.Object().Add<IngameMenuHandler>();
    const MenuPage page = Page(screen, {});
    page.Title.Object().Add<TrackNameSetter>();
    page.Back.OnClick(menu, &IngameMenuHandler::GoToTrackSelection);
    menu.HiddenInTutorial = {page.Back.Object()};
    OfflineIndicator(page.Corner);

    BuildOpponentCard(page.Body.SetAlignment(Align::End, Align::Stretch));

    BuildKeyLegend(page.Footer);
    Spacer(page.Footer);
    auto& start = PrimaryButton(page.Footer, "Start", Text("Race: Start"), "play");
    AddClickSound(start.OnClick(menu, &IngameMenuHandler::BeginRace), Sounds::Swoosh);
}

} // namespace vellora
