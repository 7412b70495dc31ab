#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/platform/DateTime.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Label.h"

namespace vellora {

struct NewsfeedItem;

/// One entry of the news.
class NewsfeedItemUI final : public engine::Component {
public:
    /// `loadedCallback` runs once the picture has loaded or failed to, and never after the entry is gone.
    void Set(const NewsfeedItem& item, std::function<void()> loadedCallback);

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Label> timestamp;
    engine::Ref<engine::Box> image;

private:
    void OnEnable() override;
    /// In the culture of the language that is chosen now: the texts come in the account's, with the next load.
    void ShowDate() const;
    engine::Task<> LoadPicture(std::string address);
    void OnLoadableLoaded(const engine::AssetHandle<engine::Texture>& picture);

    std::function<void()> _loadedCallback;
    std::optional<engine::CivilTime> published;
};

/// Lists the news, once all their pictures are there.
class NewsfeedScreen final : public engine::Component {
public:
    void LoadNewsfeed();
    void ReadNewsfeed();

    /// Puts a `NewsfeedItemUI` on its root.
    engine::Template newsfeedItemTemplate;
    engine::Ref<engine::SceneObject> newsFeedItemContainer;
    engine::Ref<engine::SceneObject> loadingUI;

private:
    void OnEnable() override;
    /// The list is made again on each visit, so its entries and their pictures go as the screen is left.
    void OnDisable() override;
    void OnNewsSet();
    void ShowList(bool isShown);

    int itemsToLoad = 0;
};

/// Shows a marker while there are unread news.
class NewsfeedButton final : public engine::Component {
public:
    explicit NewsfeedButton(engine::SceneObject& marker) : unreadNewsIndicator(marker) {}

    void Refresh();

private:
    void OnEnable() override;

    engine::Ref<engine::SceneObject> unreadNewsIndicator;
};

} // namespace vellora
