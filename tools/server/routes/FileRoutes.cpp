/*
 * Lets a player keep a few named files, which are sent and fetched through addresses that end in a
 * token. InitiateFileUploads hands out an address for each name, UploadFile receives the body
 * there, and FinalizeFileUploads or AbortFileUploads ends the upload by name. GetFiles then lists
 * the addresses from which DownloadFile serves.
 */
#include "server/routes/Routes.h"
#include "services/backend/hosted/EntityOperations.h"

namespace vellora::server {
namespace {

constexpr int MaxFiles = 8;
constexpr const char* FilesPath = "/files/";

std::string AddressOf(const Call& call, const std::string& token) {
    return call.Http.Origin + FilesPath + token;
}

// Every name is checked before the caller's loop handles the first. The result refers into the
// request, which must outlive that loop.
const std::vector<std::string>& CheckedNames(const Call& call, const auto& request) {
    RequireCaller(call, request.Entity.Id);
    Require(request.FileNames.size() <= MaxFiles, ErrorCode::LimitExceeded, "Too many files");
    for (const std::string& name : request.FileNames) {
        Require(IsIdentifier(name), ErrorCode::InvalidParams, "This cannot be a file's name");
    }
    return request.FileNames;
}

FilesResult GetFiles(Call& call, const Hosted::GetFiles& request) {
    RequireCaller(call, request.Entity.Id);
    FilesResult result;
    for (const auto& [name, token] : call.Store.PlayerData.Files(call.Account)) {
        result.Metadata[name] = {AddressOf(call, token)};
    }
    return result;
}

FileUploadsResult InitiateFileUploads(Call& call, const Hosted::InitiateFileUploads& request) {
    FileUploadsResult result;
    for (const std::string& name : CheckedNames(call, request)) {
        result.UploadDetails.push_back({name, AddressOf(call, call.Store.PlayerData.BeginUpload(call.Account, name))});
    }
    // The total is taken after the uploads have begun, because a name the account already has adds
    // nothing: with seven names, a request for one of them and one new name makes eight and
    // passes.
    Require(call.Store.PlayerData.CountFileNames(call.Account) <= MaxFiles, ErrorCode::LimitExceeded, "Too many files");
    return result;
}

// Names are finished in the order given, and the first without an upload ends the request.
NoFields FinalizeFileUploads(Call& call, const Hosted::FinalizeFileUploads& request) {
    for (const std::string& name : CheckedNames(call, request)) {
        Require(call.Store.PlayerData.FinishUpload(call.Account, name), ErrorCode::NoUploadInProgress,
                "Nothing has been uploaded under this name");
    }
    return {};
}

NoFields AbortFileUploads(Call& call, const Hosted::AbortFileUploads& request) {
    for (const std::string& name : CheckedNames(call, request)) {
        call.Store.PlayerData.AbortUpload(call.Account, name);
    }
    return {};
}

Response DownloadFile(Call& call) {
    const std::optional<std::string> body = call.Store.PlayerData.Download(call.Tail);
    Require(body.has_value(), Status::NotFound, "There is no such file");
    return {.ContentType = "application/octet-stream", .Body = *body};
}

Response UploadFile(Call& call) {
    Require(call.Store.PlayerData.ReceiveUpload(call.Tail, call.Http.Body), Status::NotFound,
            "There is no such upload");
    return {};
}

} // namespace

void AddFileRoutes(Router& router) {
    router.Add(GetFiles);
    router.Add(InitiateFileUploads);
    router.Add(FinalizeFileUploads);
    router.Add(AbortFileUploads);
    // These two take no ticket: the token at the end of the path alone selects the file or the
    // upload.
    router.Add("GET", FilesPath, Access::Open, DownloadFile);
    router.Add("PUT", FilesPath, Access::Open, UploadFile);
}

} // namespace vellora::server
