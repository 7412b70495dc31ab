#pragma once

#include "services/backend/hosted/DataRecords.h"

namespace vellora {

struct NewsfeedItem {
    using ItemBody = NewsBody;

    /// None when the body does not parse.
    static std::optional<NewsfeedItem> FromPlayFabClient(const TitleNewsItem& news);
    TitleNewsItem ToPlayFabClient() const;
    std::string ToString() const;

    std::string PlayFabNewsID;
    /// In the account's language, like the description.
    std::string Title;
    engine::DateTime Timestamp;
    ItemBody Body;
};

} // namespace vellora
