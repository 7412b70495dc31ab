#pragma once

#include "base/Event.h"
#include "engine/tasks/TaskScope.h"
#include "progression/news/NewsfeedItem.h"

namespace vellora {

class CoreSystems;
class ServiceRegistry;

namespace engine {
class Clock;
} // namespace engine

/// The back end's news, kept fresh, and which of them the account has seen.
class Newsfeed {
public:
    Newsfeed(ServiceRegistry& services, const engine::Clock& clock, CoreSystems& core);

    /// Loads as soon as the back end allows it, and from then on regularly.
    void Initialize();
    /// Loads again ahead of time; nothing happens before the first load has ended.
    void Reload();
    /// Marks the newest item as read. `HasUnreadNews` stays set unless the back end takes the mark.
    void ReadNews();

    /// Newest first. Each load replaces them.
    const std::vector<NewsfeedItem>& NewsfeedItems() const { return items; }
    bool IsLoaded() const { return isLoaded; }
    bool HasUnreadNews() const { return hasUnreadNews; }

    int amountNewsToLoad = 5;
    /// Seconds of game time between loads.
    int refreshTimeout = 300;
    /// Only news that the first load finds open the pop-up.
    bool showAutomaticOnlyOnStartup = true;

    Event<> NewsLoaded;
    Event<> OnNewsRead;
    /// Asks for the news pop-up, at a moment when the main menu is showing and no other pop-up is.
    Event<> OnUnreadNews;

private:
    engine::Task<> KeepLoading();
    engine::Task<> LoadNewsFeed();
    void SetItems(const TitleNewsResult& answer);
    void HandleUnreadNews(bool isFirstLoad);
    void TryShowNewsfeedPopup();
    engine::Task<> StoreReadMark();

    ServiceRegistry& services;
    const engine::Clock& clock;
    CoreSystems& core;
    std::vector<NewsfeedItem> items;
    /// The time stamp of the newest item that the player has seen.
    engine::DateTime newsfeedRead = engine::MinDateTime;
    bool isLoaded = false;
    bool hasUnreadNews = false;
    bool shouldRegisterPopup = true;
    bool doInitialFetch = true;
    Connections phaseListeners;
    engine::TaskScope tasks;
};

} // namespace vellora
