/*
 * Fills the news list and holds it back until its pictures are settled. LoadNewsfeed makes an
 * entry per item and counts them; each entry loads its picture and reports through a callback, and
 * the last report swaps the loading note for the list. The unread marker works apart from this,
 * refreshed by the newsfeed's events.
 */
#include "ui/menus/news/NewsfeedScreen.h"

#include "engine/assets/Assets.h"
#include "engine/localization/Localization.h"
#include "engine/render/gpu/Texture.h"
#include "framework/Systems.h"
#include "progression/news/Newsfeed.h"
#include "ui/common/components/SmallComponents.h"

namespace vellora {

void NewsfeedItemUI::Set(const NewsfeedItem& item, std::function<void()> loadedCallback) {
    published = engine::ToCivil(item.Timestamp);
    title->SetText(item.Title);
    description->SetText(item.Body.Description);
    ShowDate();
    _loadedCallback = std::move(loadedCallback);
    // Tied to the entry's life and not to its being enabled, since the list stays switched off
    // until the pictures are done.
    WhileAlive(LoadPicture(item.Body.ImageGuid));
}

void NewsfeedItemUI::OnEnable() {
    WhileEnabled(Use<engine::Localization>().SelectedLocaleChanged().Subscribe([this](const auto&) { ShowDate(); }));
}

void NewsfeedItemUI::ShowDate() const {
    // Empty until Set has run, so a change of language before that writes nothing.
    if (published) {
        const engine::Culture& culture = Use<engine::Localization>().CurrentCulture();
        timestamp->SetText(culture.FormatShortDate(published->Year, published->Month, published->Day));
    }
}

engine::Task<> NewsfeedItemUI::LoadPicture(std::string address) {
    engine::AssetHandle<engine::Texture> picture;
    if (!address.empty()) {
        picture = Use<engine::Assets>().Load<engine::Texture>(address);
    }
    const engine::Future<bool> completion = picture.Completed();
    co_await completion;
    OnLoadableLoaded(picture);
}

void NewsfeedItemUI::OnLoadableLoaded(const engine::AssetHandle<engine::Texture>& picture) {
    // A failed picture hides the image, but still goes on to the callback, or the list would wait
    // for it for ever.
    image->SetPicture(picture.Result()).SetShown(picture.Succeeded());
    // Taken out of the member before the call, so one Set leads to one report at most.
    if (const auto callback = std::exchange(_loadedCallback, nullptr)) {
        callback();
    }
}

void NewsfeedScreen::LoadNewsfeed() {
    const std::vector<NewsfeedItem>& items = Systems::Get().Newsfeed->NewsfeedItems();
    // Also ends the callbacks of entries from an earlier load, which would otherwise lower the new
    // count.
    newsFeedItemContainer->DestroyChildrenNow();
    // Set in full before the loop, as an entry may report while the others are still being made:
    // with three items, only the third report reaches zero.
    itemsToLoad = static_cast<int>(items.size());
    for (const NewsfeedItem& item : items) {
        auto* entry = UiUtils::InstantiateDynamicUi(newsfeedItemTemplate, *newsFeedItemContainer);
        entry->Get<NewsfeedItemUI>()->Set(item, [this] { OnNewsSet(); });
    }
}

void NewsfeedScreen::ReadNewsfeed() {
    Systems::Get().Newsfeed->ReadNews();
}

void NewsfeedScreen::OnEnable() {
    Newsfeed& newsfeed = *Systems::Get().Newsfeed;
    // Has to come before LoadNewsfeed, which can end in showing the list; the other way round
    // would hide it again.
    ShowList(false);
    if (newsfeed.IsLoaded()) {
        LoadNewsfeed();
    }
    WhileEnabled(newsfeed.NewsLoaded.Subscribe(*this, &NewsfeedScreen::LoadNewsfeed));
}

void NewsfeedScreen::OnDisable() {
    itemsToLoad = 0;
    // As the scene goes, the list may have gone before the screen.
    if (newsFeedItemContainer) {
        newsFeedItemContainer->DestroyChildrenNow();
    }
}

void NewsfeedScreen::OnNewsSet() {
    if (--itemsToLoad == 0) {
        ShowList(true);
    }
}

void NewsfeedScreen::ShowList(bool isShown) {
    loadingUI->SetActive(!isShown);
    newsFeedItemContainer->SetActive(isShown);
}

void NewsfeedButton::Refresh() {
    const Newsfeed* newsfeed = Systems::Get().Newsfeed;
    // Without a newsfeed, or before it has loaded, the marker stays off.
    unreadNewsIndicator->SetActive(newsfeed && newsfeed->IsLoaded() && newsfeed->HasUnreadNews());
}

void NewsfeedButton::OnEnable() {
    if (Newsfeed* newsfeed = Systems::Get().Newsfeed) {
        WhileEnabled(newsfeed->NewsLoaded.Subscribe(*this, &NewsfeedButton::Refresh));
        WhileEnabled(newsfeed->OnNewsRead.Subscribe(*this, &NewsfeedButton::Refresh));
    }
    // The events tell only of later changes, so the present state is read once here.
    Refresh();
}

} // namespace vellora
