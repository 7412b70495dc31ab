/*
 * Builds the news pop-up and the button that opens it, and connects both to the components that
 * follow the newsfeed. The screen is made once, while its entries are made from a template
 * whenever the list is loaded.
 */
#include "ui/menus/news/NewsView.h"

#include "framework/Systems.h"
#include "progression/news/Newsfeed.h"
#include "ui/common/Kit.h"
#include "ui/menus/news/NewsfeedScreen.h"

namespace vellora {

namespace {

void BuildNewsEntry(engine::SceneObject& root) {
    // Must sit on the root itself, where LoadNewsfeed looks for it after making an entry.
    auto& entry = root.Add<NewsfeedItemUI>();
    auto& tile = Tile(root).SetPadding(Theme::Wide).SetSpacing(32.0f);
    entry.image = Picture(tile);
    entry.image->SetSize(448.0f, 280.0f).SetAlign(Align::Start);
    auto& texts = Column(tile, Theme::Tight).SetGrow();
    entry.timestamp = Named("Date", Caption(texts));
    entry.title = Named("Headline", Heading(texts)).SetWraps(true);
    entry.description = Named("Description", Body(texts));
}

} // namespace

void BuildNewsView(engine::SceneObject& root) {
    auto& screen = Screen(root, "Newsfeed", {Phases::Popup::News}, ScreenLayer::Dialog);
    auto& news = screen.Object().Add<NewsfeedScreen>();
    const PopUpCard card = PopUp(screen, Text("News: Title"), 1440.0f);
    card.Card.SetHeight(920.0f);

    // The list and the loading note share this area; NewsfeedScreen shows one and hides the other.
    auto& area = Stack(card.Body).SetGrow();
    news.newsFeedItemContainer = ScrollList(area, "List").SetSpacing(Theme::Gap).Object();
    // The function itself is the template, and runs once for each news item.
    news.newsfeedItemTemplate = BuildNewsEntry;
    auto& loading = Named("Loading", Column(area, Theme::Wide)).SetAlignment(Align::Center, Align::Center);
    Spinner(loading);
    Note(loading, Text("News: Loading"));
    news.loadingUI = loading.Object();

    // Marked on opening, and again on closing for what has arrived meanwhile.
    screen.Object().Get<ActiveInPhase>()->OnActivated.Subscribe(news, &NewsfeedScreen::ReadNewsfeed).Detach();
    PrimaryButton(card.Buttons, "Close", Text("Common: Close"))
        .AddHotkey(engine::Key::Escape)
        .OnClick(news, &NewsfeedScreen::ReadNewsfeed)
        .OnClick(GoTo(Phases::Popup::Idle));
    // Bound to the component's life and not to its being enabled, as the request to open comes
    // while the pop-up is closed.
    news.WhileAlive(Systems::Get().Newsfeed->OnUnreadNews.Subscribe(GoTo(Phases::Popup::News)));
}

engine::Button& NewsButton(Parent parent) {
    auto& button = IconButton(parent, "News", "newspaper").OnClick(GoTo(Phases::Popup::News));
    // The badge is handed over as an object, so the component can switch it on and off as a whole.
    button.Object().Add<NewsfeedButton>(Named("Unread", Badge(button)).Object());
    return button;
}

} // namespace vellora
