/*
 * Converts news between the back end's record, whose body is serialized text, and an item with a
 * parsed body.
 */
#include "progression/news/NewsfeedItem.h"

#include "framework/util/Serialization.h"

#include <fmt/core.h>

namespace vellora {

// The id, title and time stamp are copied as they are; only the body can make this fail.
std::optional<NewsfeedItem> NewsfeedItem::FromPlayFabClient(const TitleNewsItem& news) {
    const auto body = Serialization::Deserialize<ItemBody>(news.Body);
    return body ? std::optional(NewsfeedItem{news.NewsId, news.Title, news.Timestamp, *body}) : std::nullopt;
}

// Writes the body back as one line of text.
TitleNewsItem NewsfeedItem::ToPlayFabClient() const {
    return {PlayFabNewsID, Title, Timestamp, Serialization::Serialize(Body, Serialization::Layout::OneLine)};
}

std::string NewsfeedItem::ToString() const {
    return fmt::format("Title: {}\nTimestamp: {}\n-- Body --\nNewsGuid: {}\nImage: {}\nDescription: {}", Title,
                       engine::FormatIso8601(Timestamp), Body.NewsGuid, Body.ImageGuid, Body.Description);
}

} // namespace vellora
