#pragma once

#include "ghost/GhostMetaData.h"
#include "server/store/Database.h"

namespace vellora::server {

struct ArchivedGhost {
    std::string Id;
    std::string Account;
    /// Equal for two files that hold the same run.
    std::string Fingerprint;
    GhostVerificationStatus Status = GhostVerificationStatus::Pending;
    /// The ghost file as it was uploaded; empty unless it was verified.
    std::string Bytes;
};

/// Who uploaded a ghost, and whether a file is the one that it keeps.
struct UploadedAs {
    std::string Account;
    /// Also true when the ghost keeps no file, having not been verified.
    bool KeepsThisOrNone = false;
};

/// The uploaded ghosts.
class GhostArchive {
public:
    explicit GhostArchive(Database& database) : database(database) {}

    /// The id must be new.
    void Add(const ArchivedGhost& ghost);
    std::optional<ArchivedGhost> Find(std::string_view id);
    /// Compares `file` with the kept one in the database, without reading that out. None for an unknown id.
    std::optional<UploadedAs> Compare(std::string_view id, std::string_view file);
    bool HasVerifiedRun(std::string_view fingerprint);
    /// The bytes of the files that the account keeps.
    std::size_t BytesOf(std::string_view account);
    void SetStatus(std::string_view id, GhostVerificationStatus status);

private:
    Database& database;
};

} // namespace vellora::server
