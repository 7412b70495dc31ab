/*
 * Reads and writes the caller's own key-value data, which one store keeps in sections for user
 * data, statistics, notes and objects. Writes of user data, statistics and objects pass through
 * SetAll, which holds the limits on keys, sizes and counts; the language is a single note with a
 * check of its own. The store is addressed by call.Account, never by an id from the request.
 */
#include "framework/util/StringExtensions.h"
#include "server/routes/Routes.h"
#include "services/backend/hosted/DataOperations.h"
#include "services/backend/hosted/EntityOperations.h"
#include "services/backend/hosted/HostedKeys.h"
#include "services/backend/rest/Endpoints.h"

namespace vellora::server {
namespace {

constexpr std::size_t MaxEntries = 64;
constexpr std::size_t MaxValueSize = 256 << 10;
constexpr const char* EntityType = "title_player_account";

// Merges the entries into the section: keys that are not named keep their values.
void SetAll(Call& call, Section section, const std::map<std::string, std::string>& entries) {
    Require(entries.size() <= MaxEntries, ErrorCode::LimitExceeded, "Too many entries");
    for (const auto& [key, value] : entries) {
        Require(IsIdentifier(key), ErrorCode::InvalidParams, "This cannot be a key");
        Require(value.size() <= MaxValueSize, ErrorCode::LimitExceeded, "A value is too large");
        call.Store.PlayerData.Set(call.Account, section, key, value);
    }
    // The first check bounds one request, this one the whole section. With 60 keys stored, ten
    // entries of which six are new end at 66 and are refused. The refusal comes after the writes,
    // so it relies on them being undone with the request.
    Require(call.Store.PlayerData.All(call.Account, section).size() <= MaxEntries, ErrorCode::LimitExceeded,
            "Too many entries");
}

NoFields UpdateUserData(Call& call, const Hosted::UpdateUserData& request) {
    Require(!request.Data.contains(HostedKeys::PolicyAgreement), ErrorCode::NotAuthorized,
            "Only the service writes the agreement");
    Require(request.KeysToRemove.size() <= MaxEntries, ErrorCode::LimitExceeded, "Too many keys");
    // Removal goes first: a key in both lists ends with its new value, and removed keys make room
    // before SetAll counts.
    for (const std::string& key : request.KeysToRemove) {
        call.Store.PlayerData.Remove(call.Account, Section::UserData, key);
    }
    SetAll(call, Section::UserData, request.Data);
    return {};
}

UserDataResult GetUserData(Call& call, const Hosted::GetUserData& request) {
    Require(request.Keys.size() <= MaxEntries, ErrorCode::LimitExceeded, "Too many keys");
    UserDataResult result;
    for (const std::string& key : request.Keys) {
        // A key without a value is left out of the answer; it does not fail the request.
        if (const auto value = call.Store.PlayerData.Get(call.Account, Section::UserData, key)) {
            result.Data[key] = {*value};
        }
    }
    return result;
}

NoFields UpdateStatistics(Call& call, const Hosted::UpdatePlayerStatistics& request) {
    std::map<std::string, std::string> entries;
    for (const StatisticValue& statistic : request.Statistics) {
        // A name that is repeated in the request counts once, with its last value.
        entries[statistic.StatisticName] = std::to_string(statistic.Value);
    }
    SetAll(call, Section::Statistics, entries);
    return {};
}

StatisticsResult GetStatistics(Call& call, const Hosted::GetPlayerStatistics&) {
    StatisticsResult result;
    for (const auto& [name, value] : call.Store.PlayerData.All(call.Account, Section::Statistics)) {
        // std::stoi throws on text that is not a number, so this section must hold only decimal
        // text, as UpdateStatistics writes it.
        result.Statistics.push_back({name, std::stoi(value)});
    }
    return result;
}

EntityTokenResult GetEntityToken(Call& call, const Hosted::GetEntityToken&) {
    // The token is computed from the ticket, so the same ticket gives the same token each time.
    const std::string ticket = call.Http.Header(StringExtensions::ToLower(Endpoints::AuthorizationHeader));
    return {Accounts::EntityTokenOf(ticket), {call.Account, EntityType}};
}

EntityProfile GetProfile(Call& call, const Hosted::GetProfile&) {
    return {call.Store.PlayerData.Get(call.Account, Section::Notes, Note::Language).value_or("")};
}

NoFields SetProfileLanguage(Call& call, const Hosted::SetProfileLanguage& request) {
    Require(request.Language.size() == 2 && IsIdentifier(request.Language), ErrorCode::InvalidParams,
            "A language has two letters");
    call.Store.PlayerData.Set(call.Account, Section::Notes, Note::Language, request.Language);
    return {};
}

ObjectsResult GetObjects(Call& call, const Hosted::GetObjects& request) {
    // Without this check, a request about another entity would be answered with the caller's own
    // objects.
    RequireCaller(call, request.Entity.Id);
    return {call.Store.PlayerData.All(call.Account, Section::Objects)};
}

NoFields SetObjects(Call& call, const Hosted::SetObjects& request) {
    RequireCaller(call, request.Entity.Id);
    SetAll(call, Section::Objects, request.Objects);
    return {};
}

} // namespace

void AddPlayerDataRoutes(Router& router) {
    router.Add(UpdateUserData);
    router.Add(GetUserData);
    router.Add(UpdateStatistics);
    router.Add(GetStatistics);
    router.Add(GetEntityToken);
    router.Add(GetProfile);
    router.Add(SetProfileLanguage);
    router.Add(GetObjects);
    router.Add(SetObjects);
}

} // namespace vellora::server
