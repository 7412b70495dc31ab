#include "server/store/PlayerData.h"

#include "server/store/Secrets.h"

namespace vellora::server {
namespace {

std::string_view ToColumn(Section section) {
    constexpr std::string_view Names[] = {"user-data", "statistics", "objects", "notes"};
    return Names[static_cast<int>(section)];
}

std::map<std::string, std::string> ToMap(const std::vector<Row>& rows) {
    std::map<std::string, std::string> map;
    for (const Row& row : rows) {
        map.emplace(row.Text(0), row.Text(1));
    }
    return map;
}

} // namespace

std::map<std::string, std::string> PlayerData::All(std::string_view account, Section section) {
    return ToMap(database.Query("SELECT key, value FROM entries WHERE account = ? AND section = ?",
                                {account, ToColumn(section)}));
}

std::optional<std::string> PlayerData::Get(std::string_view account, Section section, std::string_view key) {
    return database.QueryText("SELECT value FROM entries WHERE account = ? AND section = ? AND key = ?",
                              {account, ToColumn(section), key});
}

void PlayerData::Set(std::string_view account, Section section, std::string_view key, std::string_view value) {
    database.Execute("INSERT OR REPLACE INTO entries VALUES (?, ?, ?, ?)", {account, ToColumn(section), key, value});
}

void PlayerData::Remove(std::string_view account, Section section, std::string_view key) {
    database.Execute("DELETE FROM entries WHERE account = ? AND section = ? AND key = ?",
                     {account, ToColumn(section), key});
}

std::map<std::string, std::string> PlayerData::Files(std::string_view account) {
    std::map<std::string, std::string> tokens;
    for (const Row& row : database.Query("SELECT name FROM files WHERE account = ?", {account})) {
        const std::string& name = tokens.emplace(row.Text(0), RandomToken()).first->first;
        database.Execute("UPDATE files SET token_hash = ? WHERE account = ? AND name = ?",
                         {Sha256(tokens.at(name)), account, name});
    }
    return tokens;
}

std::optional<std::string> PlayerData::Download(std::string_view token) {
    return database.QueryText("SELECT body FROM files WHERE token_hash = ?", {Sha256(token)});
}

int PlayerData::CountFileNames(std::string_view account) {
    const std::vector<Row> names = database.Query(
        "SELECT name FROM files WHERE account = ?1 UNION SELECT name FROM uploads WHERE account = ?1", {account});
    return static_cast<int>(names.size());
}

std::string PlayerData::BeginUpload(std::string_view account, std::string_view name) {
    std::string token = RandomToken();
    database.Execute("INSERT OR REPLACE INTO uploads VALUES (?, ?, ?, NULL)", {account, name, Sha256(token)});
    return token;
}

bool PlayerData::ReceiveUpload(std::string_view token, std::string_view body) {
    return database.Execute("UPDATE uploads SET body = ? WHERE token_hash = ?", {body, Sha256(token)}) > 0;
}

bool PlayerData::FinishUpload(std::string_view account, std::string_view name) {
    const bool wasReceived = database.Execute("INSERT INTO files SELECT account, name, ?, body FROM uploads "
                                              "WHERE account = ? AND name = ? AND body IS NOT NULL "
                                              "ON CONFLICT (account, name) DO UPDATE SET body = excluded.body",
                                              {Sha256(RandomToken()), account, name}) > 0;
    if (wasReceived) {
        AbortUpload(account, name);
    }
    return wasReceived;
}

void PlayerData::AbortUpload(std::string_view account, std::string_view name) {
    database.Execute("DELETE FROM uploads WHERE account = ? AND name = ?", {account, name});
}

} // namespace vellora::server
