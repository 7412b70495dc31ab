/*
 * Defines the request bodies for the player's entity. `GetEntityToken` runs on the session ticket
 * and gives the `EntityKey` that the object and file requests carry; the others are sent with the
 * entity token. Storing a file takes several steps: `InitiateFileUploads` gives an address,
 * `HostedClient::Upload` puts the bytes there, and `FinalizeFileUploads` makes them the file, or
 * `AbortFileUploads` gives the attempt up.
 */
#pragma once

#include "services/backend/hosted/DataRecords.h"
#include "services/backend/hosted/Operation.h"
#include "services/backend/hosted/PlayFabResult.h"

// The requests for the player's entity: its profile, objects and files.
namespace vellora::Hosted {

// `HostedClient` doesn't keep the token in this answer: its `Accept` stores credentials from a
// `LoginResult` alone.
struct GetEntityToken {
    static constexpr Operation Kind{"GetEntityToken", Access::Ticket};
    using Result = EntityTokenResult;

    void Describe(auto&) {}
};

// Sends no `EntityKey`, unlike the requests below for objects and files; the header's token is
// what identifies the player.
struct GetProfile {
    static constexpr Operation Kind{"GetProfile", Access::EntityToken};
    using Result = EntityProfile;

    void Describe(auto&) {}
};

struct SetProfileLanguage {
    static constexpr Operation Kind{"SetProfileLanguage", Access::EntityToken};
    using Result = NoFields;

    // The language without its region, such as "en".
    std::string Language;

    void Describe(auto& json) { json("Language", Language); }
};

struct GetObjects {
    static constexpr Operation Kind{"GetObjects", Access::EntityToken};
    using Result = ObjectsResult;

    EntityKey Entity;

    void Describe(auto& json) { json("Entity", Entity); }
};

struct SetObjects {
    static constexpr Operation Kind{"SetObjects", Access::EntityToken};
    using Result = NoFields;

    EntityKey Entity;
    // By name, with each value being JSON text, the same form in which `ObjectsResult` returns
    // them.
    std::map<std::string, std::string> Objects;

    void Describe(auto& json) {
        json("Entity", Entity);
        json("Objects", Objects);
    }
};

struct GetFiles {
    static constexpr Operation Kind{"GetFiles", Access::EntityToken};
    using Result = FilesResult;

    EntityKey Entity;

    void Describe(auto& json) { json("Entity", Entity); }
};

struct InitiateFileUploads {
    static constexpr Operation Kind{"InitiateFileUploads", Access::EntityToken};
    using Result = FileUploadsResult;

    EntityKey Entity;
    std::vector<std::string> FileNames;

    void Describe(auto& json) {
        json("Entity", Entity);
        json("FileNames", FileNames);
    }
};

// Until this succeeds the uploaded bytes are not yet the file, so a successful `Upload` alone is
// no reason to report the file as saved.
struct FinalizeFileUploads {
    static constexpr Operation Kind{"FinalizeFileUploads", Access::EntityToken};
    using Result = NoFields;

    EntityKey Entity;
    std::vector<std::string> FileNames;

    void Describe(auto& json) {
        json("Entity", Entity);
        json("FileNames", FileNames);
    }
};

// Ends an upload that was initiated but won't be finalized, for example after `Upload` returned
// false. Name the same files as in `InitiateFileUploads`.
struct AbortFileUploads {
    static constexpr Operation Kind{"AbortFileUploads", Access::EntityToken};
    using Result = NoFields;

    EntityKey Entity;
    std::vector<std::string> FileNames;

    void Describe(auto& json) {
        json("Entity", Entity);
        json("FileNames", FileNames);
    }
};

} // namespace vellora::Hosted
