/*
 * Loads the news and the account's read mark at intervals, and works out from both whether
 * something is unread. LoadNewsFeed fills the items first and then compares the newest with the
 * mark. Unread news may then wait for a suitable phase before OnUnreadNews asks for the pop-up.
 * ReadNews moves the mark and stores it.
 */
#include "progression/news/Newsfeed.h"

#include "engine/platform/Clock.h"
#include "engine/tasks/Waits.h"
#include "framework/CoreSystems.h"
#include "framework/phases/Phases.h"
#include "progression/WhenLoggedIn.h"
#include "services/backend/ServiceRegistry.h"
#include "services/backend/hosted/HostedKeys.h"

namespace vellora {
namespace {

using engine::Task;
using namespace Phases;

// A missing or unparsable mark becomes the earliest date, so all news counts as unread.
engine::DateTime ReadMarkIn(const UserDataResult& userData) {
    const auto mark = userData.Data.find(HostedKeys::NewsfeedRead);
    return mark == userData.Data.end() ? engine::MinDateTime
                                       : engine::ParseIso8601(mark->second.Value).value_or(engine::MinDateTime);
}

} // namespace

Newsfeed::Newsfeed(ServiceRegistry& services, const engine::Clock& clock, CoreSystems& core)
    : services(services), clock(clock), core(core), tasks(services.Environment().Scheduler) {}

void Newsfeed::Initialize() {
    tasks.Start(KeepLoading());
}

void Newsfeed::Reload() {
    if (isLoaded) {
        tasks.Start(LoadNewsFeed());
    }
}

Task<> Newsfeed::KeepLoading() {
    if (!services.ServiceBackend().IsOnline() || !services.PlayFabClientApi().IsConnected()) {
        co_await WhenLoggedIn(services);
    }
    co_await LoadNewsFeed();
    while (true) {
        co_await engine::Seconds(refreshTimeout);
        // Started as a task of its own, so a slow load does not delay the next interval.
        tasks.Start(LoadNewsFeed());
    }
}

Task<> Newsfeed::LoadNewsFeed() {
    // Taken before the first wait, so that an overlapping load cannot count as the first too.
    const bool isFirstLoad = std::exchange(doInitialFetch, false);
    const auto news = co_await services.PlayFabClientApi().GetNewsfeed(amountNewsToLoad);
    // On failure the old items stay, and the read mark is still fetched.
    if (news) {
        SetItems(*news.Result);
    }
    const IPlayFabClientApi::Keys keys{HostedKeys::NewsfeedRead};
    const auto userData = co_await services.PlayFabClientApi().GetUserData(keys);
    if (userData) {
        newsfeedRead = ReadMarkIn(*userData.Result);
        HandleUnreadNews(isFirstLoad);
        isLoaded = true;
        NewsLoaded.Raise();
    }
}

void Newsfeed::SetItems(const TitleNewsResult& answer) {
    items.clear();
    for (const TitleNewsItem& news : answer.News) {
        if (auto item = NewsfeedItem::FromPlayFabClient(news); item && item->Timestamp < clock.UtcNow()) {
            items.push_back(std::move(*item));
        }
    }
    // HandleUnreadNews and ReadNews take front() as the newest item.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.Timestamp > b.Timestamp; });
    // Nothing is set here, only cleared: ReadNews uses items.front() whenever the flag is set,
    // even while the read mark is still loading.
    hasUnreadNews = hasUnreadNews && !items.empty();
}

void Newsfeed::HandleUnreadNews(bool isFirstLoad) {
    hasUnreadNews = !items.empty() && newsfeedRead < items.front().Timestamp;
    const bool isPopupWanted = !core.IsCurrentPhase(Popup::News) && (isFirstLoad || !showAutomaticOnlyOnStartup);
    // The exchange comes last, so the one chance is spent only when there is unread news and a
    // pop-up is wanted.
    if (!hasUnreadNews || !isPopupWanted || !std::exchange(shouldRegisterPopup, false)) {
        return;
    }
    // Either machine may be the last to reach the right phase, so both are watched.
    for (const MetaPhase machine : {Popup::Meta, MainMenu::Meta}) {
        phaseListeners +=
            core.GetGamePhasesFor(machine)->OnPhaseStarted.Subscribe([this](GamePhase) { TryShowNewsfeedPopup(); });
    }
    TryShowNewsfeedPopup();
}

void Newsfeed::TryShowNewsfeedPopup() {
    if (core.IsCurrentPhase(Popup::Idle) && core.IsCurrentPhase(MainMenu::Main) &&
        !core.GetGamePhasesFor(MainMenu::Meta)->IsCurrentPhaseEnding()) {
        // Dropped before the event, so later phase changes do not ask again.
        phaseListeners.Clear();
        OnUnreadNews.Raise();
    }
}

void Newsfeed::ReadNews() {
    shouldRegisterPopup = !showAutomaticOnlyOnStartup;
    if (hasUnreadNews) {
        newsfeedRead = items.front().Timestamp;
        tasks.Start(StoreReadMark());
    }
}

Task<> Newsfeed::StoreReadMark() {
    const std::map<std::string, std::string> mark{{HostedKeys::NewsfeedRead, engine::FormatIso8601(newsfeedRead)}};
    const PlayFabOutcome outcome = co_await services.PlayFabClientApi().UpdateUserData(mark);
    if (outcome) {
        hasUnreadNews = false;
    }
    // Raised after a failure too, so listeners have to check HasUnreadNews.
    OnNewsRead.Raise();
}

} // namespace vellora
