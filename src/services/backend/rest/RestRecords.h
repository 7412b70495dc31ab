#pragma once

#include "ghost/GhostMetaData.h"

#include <cstdint>
#include <optional>
#include <string>

// The records of the game's own service, as the game and the server both write them.
namespace vellora {

struct BackendResponse {
    bool Success = false;
    std::string Error;

    void Describe(auto& json) {
        json("success", Success);
        json("error", Error);
    }
};

struct MailjetStatusResponse : BackendResponse {
    bool IsSubscribed = false;

    void Describe(auto& json) {
        BackendResponse::Describe(json);
        json("isSubscribed", IsSubscribed);
    }
};

struct InitialDiscoveryResponse {
    std::optional<std::string> ServiceEndpoint;
    /// `ServerProof` of the request's "challenge" field, from a server that was given a secret; absent otherwise.
    std::optional<std::string> Proof;

    void Describe(auto& json) {
        json("serviceEndpoint", ServiceEndpoint);
        json("proof", Proof);
    }
};

struct PlayFabConfiguration {
    std::string Endpoint;
    std::string TitleId;

    void Describe(auto& json) {
        json("endpoint", Endpoint);
        json("titleId", TitleId);
    }
};

struct ServiceDiscoveryResponse {
    std::optional<vellora::PlayFabConfiguration> PlayFabConfiguration;
    /// The base of ghost files.
    std::string ContentEndpoint;
    /// The base of share links.
    std::string GhostBaseUrl;

    void Describe(auto& json) {
        json("playFabConfiguration", PlayFabConfiguration);
        json("contentEndpoint", ContentEndpoint);
        json("ghostBaseUrl", GhostBaseUrl);
    }
};

/// A reward for the service to book: shards or an item. The id makes it safe to post twice.
struct InventoryClaim {
    std::string Id;
    std::int32_t Shards = 0;
    std::string Item;

    bool operator==(const InventoryClaim& other) const { return Id == other.Id; }

    void Describe(auto& json) {
        json("id", Id);
        json("shards", Shards);
        json("item", Item);
    }
};

void Describe(auto& json, GhostMetaData& ghost) {
    json("id", ghost.Id);
    json("fingerprint", ghost.Fingerprint);
    json("playerId", ghost.PlayerId);
    json("raceTrack", ghost.RaceTrack);
    json("finishTimeMs", ghost.FinishTimeMs);
    json("missedGates", ghost.MissedGates);
    json("numberOfCrashes", ghost.NumberOfCrashes);
    json("playerSkillRank", ghost.PlayerSkillRank);
    json("trackVersion", ghost.TrackVersion);
    json("curvesVersion", ghost.CurvesVersion);
    json("flagsVersion", ghost.FlagsVersion);
    json("featureMapsVersion", ghost.FeatureMapsVersion);
    json("parentGhost", ghost.ParentGhost);
    json("status", ghost.Status);
}

} // namespace vellora
