#pragma once

#include "server/store/Database.h"

#include <map>

namespace vellora::server {

/// The key-value tables that each account has.
enum class Section {
    UserData,
    Statistics,
    /// Entity objects, as JSON text.
    Objects,
    /// What the server itself notes about an account; see `Note`.
    Notes,
};

namespace Note {
constexpr const char* ContactEmail = "contact-email";
constexpr const char* Language = "language";
constexpr const char* Newsletter = "newsletter";
constexpr const char* Promoted = "promoted";
constexpr const char* PushToken = "push-token";
} // namespace Note

/// What accounts store: small values, and files. A file is reached through an unguessable token, without a session;
/// the tokens of files and of uploads are stored only as their `Sha256`.
class PlayerData {
public:
    explicit PlayerData(Database& database) : database(database) {}

    std::map<std::string, std::string> All(std::string_view account, Section section);
    std::optional<std::string> Get(std::string_view account, Section section, std::string_view key);
    void Set(std::string_view account, Section section, std::string_view key, std::string_view value);
    void Remove(std::string_view account, Section section, std::string_view key);

    /// A new download token for each file, by name. Only the latest token of a file reaches it, because only the
    /// token's hash is stored. Needs the caller's transaction, like every other step that writes more than once.
    std::map<std::string, std::string> Files(std::string_view account);
    std::optional<std::string> Download(std::string_view token);
    /// The number of names among the account's files and unfinished uploads.
    int CountFileNames(std::string_view account);

    /// Gives the upload token, which replaces that of an unfinished upload of the same name.
    std::string BeginUpload(std::string_view account, std::string_view name);
    /// False when no upload has that token.
    bool ReceiveUpload(std::string_view token, std::string_view body);
    /// Makes the received bytes the file. False when none were received.
    bool FinishUpload(std::string_view account, std::string_view name);
    void AbortUpload(std::string_view account, std::string_view name);

private:
    Database& database;
};

} // namespace vellora::server
