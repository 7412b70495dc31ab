#pragma once

#include "server/store/Accounts.h"
#include "server/store/Database.h"
#include "server/store/Economy.h"
#include "server/store/GhostArchive.h"
#include "server/store/PlayerData.h"

namespace vellora::server {

/// How a data folder is opened.
struct StoreOptions {
    /// Lets a new database be made in a folder whose database has gone, and with it every account it held.
    bool MayStartAfresh = false;
    Durability Commits = Durability::Synced;
};

/// Everything that the server remembers, in `server.db` of its data folder. Deleting an account deletes all that
/// belongs to it.
struct Store {
    /// Creates `folder`, for its owner only, when it is missing. Throws when the folder has held a database that is
    /// now missing or empty, unless `options` allow a new one: its players would come back as strangers with nothing.
    explicit Store(const std::filesystem::path& folder, const StoreOptions& options = {});

    Database Tables;
    server::Accounts Accounts{Tables};
    server::PlayerData PlayerData{Tables};
    server::Economy Economy{Tables};
    GhostArchive Ghosts{Tables};
};

} // namespace vellora::server
