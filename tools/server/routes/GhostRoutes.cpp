#include "engine/localization/Localization.h"
#include "framework/util/StringExtensions.h"
#include "ghost/GhostStorage.h"
#include "server/GhostVerifier.h"
#include "server/routes/Routes.h"
#include "server/store/Secrets.h"
#include "services/accounts/AccountRules.h"
#include "services/backend/rest/Endpoints.h"
#include "services/backend/rest/RestRecords.h"

namespace vellora::server {
namespace {

/// The answer when the account has no room for another file.
constexpr int InsufficientStorage = 507;

/// None also for bytes after the ghost, which would be served with it.
std::optional<GhostDataPair> TryReadGhost(std::string_view file) {
    try {
        return GhostStorage::ReadExactly(AsBytes(file));
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

/// For a run that was not verified: covers what makes the run, so that another id, name, outfit or statistic does not
/// make it a new one.
std::string FingerprintOf(const GhostDataPair& ghost) {
    GhostDataPair run = ghost;
    run.GhostId.clear();
    run.RaceData.PlayerInfo = {};
    run.RaceData.SkiSettings.Name.clear();
    run.RaceData.Round = {.KeyEvents = ghost.RaceData.Round.KeyEvents, .Result = ghost.Result()};
    Bytes file;
    GhostStorage::WriteToStream(file, run);
    return Sha256(std::string(file.begin(), file.end()));
}

/// The game names its player as the account does, or else after the start of its id, in the language that it shows.
/// The made-up names stay his own after he chooses one, since a run skied before is shared after.
Uploader UploaderOf(Call& call) {
    const std::optional<Account> account = call.Store.Accounts.Find(call.Account);
    Require(account.has_value(), Status::Unauthorized, "The account has been deleted");
    Uploader uploader{account->Id, {}};
    if (!StringExtensions::IsNullOrWhiteSpace(account->DisplayName)) {
        uploader.Names.push_back(account->DisplayName);
    }
    engine::Localization texts(call.Title.Strings);
    for (const engine::Locale& locale : texts.AvailableLocales()) {
        texts.SelectLocale(locale.Code);
        uploader.Names.push_back(texts.Get(AccountRules::DefaultDisplayName(account->Id)));
    }
    return uploader;
}

ArchivedGhost FindGhost(Call& call) {
    std::optional<ArchivedGhost> ghost = call.Store.Ghosts.Find(call.Tail);
    Require(ghost.has_value(), Status::NotFound, "There is no such ghost");
    return std::move(*ghost);
}

/// True when the caller sent this ghost before, which changes nothing. An id never comes to stand for another file;
/// one that was not verified stands for none, and whatever its owner sends under it again changes nothing.
bool IsResent(Call& call, std::string_view file) {
    const std::optional<UploadedAs> earlier = call.Store.Ghosts.Compare(call.Tail, file);
    if (!earlier) {
        return false;
    }
    Require(earlier->Account == call.Account && earlier->KeepsThisOrNone, Status::Conflict, "The id is taken");
    return true;
}

bool HasRoomFor(Call& call, std::size_t bytes) {
    return call.Store.Ghosts.BytesOf(call.Account) + bytes <= call.Guards.Settings.GhostBytesPerAccount;
}

constexpr const char* NoRoom = "The account keeps as many ghosts as it may";

void RequireRoomFor(Call& call, std::size_t bytes) {
    Require(HasRoomFor(call, bytes), InsufficientStorage, NoRoom);
}

/// Only a verified run keeps its file: any other keeps its verdict.
void Archive(Call& call, ArchivedGhost upload) {
    Database::Transaction transaction(call.Store.Tables);
    Require(call.Store.Accounts.Find(call.Account).has_value(), Status::Unauthorized, "The account has been deleted");
    if (IsResent(call, upload.Bytes)) {
        return;
    }
    if (upload.Status == GhostVerificationStatus::Success && call.Store.Ghosts.HasVerifiedRun(upload.Fingerprint)) {
        upload.Status = GhostVerificationStatus::Duplicate;
    }
    if (upload.Status == GhostVerificationStatus::Success) {
        RequireRoomFor(call, upload.Bytes.size());
    } else {
        upload.Bytes.clear();
    }
    call.Store.Ghosts.Add(upload);
    transaction.Commit();
}

/// A verified run is known by its replay, so that one whose inputs differ only where they do nothing is a duplicate.
Response JudgeAndArchive(Call& call) {
    const std::optional<GhostDataPair> ghost = TryReadGhost(call.Http.Body);
    Require(ghost.has_value(), Status::BadRequest, "This is not a ghost file, or bytes follow it");
    // The game remembers whom it has beaten by the id in the file.
    Require(ghost->GhostId == call.Tail, Status::BadRequest, "The file holds another ghost");
    const Judgement judgement = call.Verifier.Judge(*ghost, UploaderOf(call));
    const std::string fingerprint = judgement.Replay.empty() ? FingerprintOf(*ghost) : judgement.Replay;
    Archive(call, {call.Tail, call.Account, fingerprint, judgement.Verdict, call.Http.Body});
    return JsonResponse(BackendResponse{.Success = true});
}

/// Reading the file and replaying it are the slow step, and each account and all together have a rate of them, which
/// a file that is no ghost uses up as well, and one that finds the queue full does not. A ghost sent again is replayed
/// no more, but counts against its account's rate all the same, so that one sent over and over is slowed as well; and
/// it is told so before its file is read to be compared.
Outcome UploadGhost(Call& call) {
    Require(IsIdentifier(call.Tail), Status::BadRequest, "This cannot be a ghost's id");
    Quota& uploads = call.Guards.Verifications;
    RequireNoWait(uploads.Take(call.Account, call.Now), "uploads");
    if (IsResent(call, call.Http.Body)) {
        return JsonResponse(BackendResponse{.Success = true});
    }
    // A player whose ghosts fill the account's share keeps the rate for when some room is made.
    const bool hasRoom = HasRoomFor(call, call.Http.Body.size());
    if (!hasRoom) {
        uploads.GiveBack(call.Account, call.Now);
    }
    Require(hasRoom, InsufficientStorage, NoRoom);
    if (const std::chrono::seconds wait = call.Guards.AllVerifications.Take({}, call.Now);
        wait > std::chrono::seconds::zero()) {
        uploads.GiveBack(call.Account, call.Now);
        RequireNoWait(wait, "uploads from all players");
    }
    const auto giveBack = [&guards = call.Guards, account = call.Account, taken = call.Now] {
        guards.Verifications.GiveBack(account, taken);
        guards.AllVerifications.GiveBack({}, taken);
    };
    return Aside{Pool::Verifying, JudgeAndArchive, giveBack};
}

Response GetGhostRecord(Call& call) {
    const ArchivedGhost ghost = FindGhost(call);
    const GhostDataInfo info = GhostStorage::ReadInfoFromStream(AsBytes(ghost.Bytes)).value_or(GhostDataInfo{});
    return JsonResponse(GhostMetaData{.Id = ghost.Id,
                                      .Fingerprint = ghost.Fingerprint,
                                      .PlayerId = ghost.Account,
                                      .RaceTrack = info.Track,
                                      .FinishTimeMs = info.Result.Time.TotalMilliseconds,
                                      .MissedGates = info.Result.MissedFlagCount,
                                      .NumberOfCrashes = info.Crashes,
                                      .TrackVersion = info.TrackVersion.TrackVersion,
                                      .CurvesVersion = info.TrackVersion.CurvesVersion,
                                      .FlagsVersion = info.TrackVersion.FlagsVersion,
                                      .FeatureMapsVersion = info.TrackVersion.FeatureMapsVersion,
                                      .Status = ghost.Status});
}

/// A game that could not get the verdict fetches the file regardless, so only verified ones are served.
Response GetGhostFile(Call& call) {
    ArchivedGhost ghost = FindGhost(call);
    Require(ghost.Status == GhostVerificationStatus::Success, Status::NotFound, "The ghost has not been verified");
    return {.ContentType = "application/octet-stream", .Body = std::move(ghost.Bytes)};
}

} // namespace

void AddGhostRoutes(Router& router) {
    router.AddSlow("POST", Endpoints::Ghost, Access::Ticket, UploadGhost);
    router.Add("GET", Endpoints::Ghost, Access::Ticket, GetGhostRecord);
    router.Add("GET", std::string(ContentPath) + Endpoints::Ghost, Access::Open, GetGhostFile);
}

} // namespace vellora::server
