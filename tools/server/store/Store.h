#pragma once

#include "server/store/Accounts.h"
#include "server/store/Database.h"
#include "server/store/Economy.h"
#include "server/store/GhostArchive.h"
#include "server/store/PlayerData.h"

namespace vellora::server {

/// Everything that the server remembers. Deleting an account deletes all that belongs to it.
struct Store {
    /// Creates `folder`, for its owner only, when it is missing.
    explicit Store(const std::filesystem::path& folder);

    Database Tables;
    server::Accounts Accounts{Tables};
    server::PlayerData PlayerData{Tables};
    server::Economy Economy{Tables};
    GhostArchive Ghosts{Tables};
};

} // namespace vellora::server
