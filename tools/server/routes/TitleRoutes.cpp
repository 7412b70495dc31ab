/*
 * Answers requests about the title itself: discovery, health, content bundles, legal pages, title
 * data and news. Hello and Config tell the game where the services are, and the other handlers
 * mostly read call.Title. Only the news looks into the player's data, for the language of its
 * texts. The plain GET routes are open to callers without a login.
 */
#include "server/routes/Page.h"
#include "server/routes/Routes.h"
#include "server/store/Secrets.h"
#include "services/backend/hosted/DataOperations.h"
#include "services/backend/rest/Endpoints.h"
#include "services/backend/rest/RemoteCatalog.h"
#include "services/backend/rest/RestRecords.h"
#include "services/backend/rest/ServerProof.h"

#include <algorithm>

namespace vellora::server {
namespace {

/// The game takes only "https" links without a port, and only their last segment, so this need not lead anywhere.
constexpr const char* GhostBaseUrl = "https://vellora.example/g";

// The proof is made from the server's secret and the caller's challenge. If either is empty the
// answer carries no proof, but it still names the endpoint.
Response Hello(Call& call) {
    const std::string challenge = call.Http.Field("challenge");
    return JsonResponse(InitialDiscoveryResponse{.ServiceEndpoint = call.Http.Origin,
                                                 .Proof = call.Secret.empty() || challenge.empty()
                                                              ? std::nullopt
                                                              : std::optional(ServerProof(call.Secret, challenge))});
}

Response Config(Call& call) {
    // The service and content addresses are built on the request's origin, so they follow the host
    // name under which the game reached the server.
    const std::string& origin = call.Http.Origin;
    return JsonResponse(ServiceDiscoveryResponse{.PlayFabConfiguration = {{origin + Endpoints::Hosted, TitleId}},
                                                 .ContentEndpoint = origin + ContentPath,
                                                 .GhostBaseUrl = GhostBaseUrl});
}

// Touches neither the store nor the title, so it tells only that requests are being answered.
Response Health(Call&) {
    return JsonResponse(BackendResponse{.Success = true});
}

// One route serves both the bundles and their catalogue, told apart by call.Tail. The catalogue
// grows while the loop looks for a matching bundle, so it is complete exactly when no bundle
// matched. Sizes and hashes are taken from the bytes in memory and therefore fit what is served.
Response RemoteContent(Call& call) {
    RemoteCatalog catalog;
    for (const Bundle& bundle : call.Title.Bundles) {
        if (bundle.Name == call.Tail) {
            return {.ContentType = "application/octet-stream", .Body = bundle.Bytes};
        }
        catalog.Bundles.push_back({bundle.Name, bundle.Label, std::ssize(bundle.Bytes), Sha256(bundle.Bytes)});
    }
    // Bundles are matched first, so one that bore the catalogue's file name would hide the
    // catalogue.
    Require(call.Tail == RemoteCatalog::FileName, Status::NotFound, "There is no such content");
    return JsonResponse(catalog);
}

Response Terms(Call&) {
    return Page("Terms of use", R"(<p>This server exists to run Vellora against. It comes without any promise that it is
there, or that it keeps what you store on it.</p>
<p>Shards and items have no value outside the game, and nothing here is sold for money.</p>
<p>Upload only runs that you skied yourself, under a name that offends nobody.</p>)");
}

Response Privacy(Call&) {
    // These statements describe what the store and other routes do, so a change to what is kept,
    // sent or deleted needs a change here too.
    return Page("Privacy policy", R"(<p>This server keeps your account in its data folder: a hash of your device's id,
your profile, inventory and uploaded ghosts, and any name or e-mail address that you give it. Of a password it keeps
only a salted hash. It passes nothing on and sends no mail.</p>
<p>Anyone who has a ghost's link can fetch that ghost, with your name and your account's id in it.</p>
<p>Analytics stay in a file on your device, and you can switch them off in the settings.</p>
<p>Deleting your account in the game deletes all of it from this server.</p>)");
}

TitleDataResult GetTitleData(Call& call, const Hosted::GetTitleData& request) {
    TitleDataResult result{call.Title.TitleDataAt(call.Now)};
    // Keeps only the entries that were asked for. An empty list of keys therefore gives no data at
    // all, not everything, and an unknown key is just missing from the answer.
    std::erase_if(result.Data, [&keys = request.Keys](const auto& entry) {
        return std::find(keys.begin(), keys.end(), entry.first) == keys.end();
    });
    return result;
}

TitleNewsResult GetTitleNews(Call& call, const Hosted::GetTitleNews& request) {
    Require(request.Count >= 0, ErrorCode::InvalidParams, "The count is negative");
    const std::string language = call.Store.PlayerData.Get(call.Account, Section::Notes, Note::Language).value_or("");
    TitleNewsResult result;
    for (const News& news : call.Title.News) {
        // Takes the first Count news in the title's order; zero gives an empty list, and a count
        // beyond the end gives them all.
        if (std::ssize(result.News) < request.Count) {
            const NewsBody body{news.Id, call.Title.Text(news.Description, language), news.Image};
            // The body is itself JSON held in a string, so the reader has to parse it a second
            // time.
            result.News.push_back(
                {news.Id, call.Title.Text(news.Title, language), news.Timestamp, JsonResponse(body).Body});
        }
    }
    return result;
}

} // namespace

void AddTitleRoutes(Router& router) {
    router.Add("GET", Endpoints::Hello, Access::Open, Hello);
    router.Add("GET", Endpoints::Config, Access::Open, Config);
    router.Add("GET", Endpoints::Health, Access::Open, Health);
    // The trailing slash belongs to the route, since RemoteContent expects call.Tail to be the
    // bare file name.
    router.Add("GET", std::string(Endpoints::RemoteContent) + "/", Access::Open, RemoteContent);
    router.Add("GET", Endpoints::Terms, Access::Open, Terms);
    router.Add("GET", Endpoints::Privacy, Access::Open, Privacy);
    router.Add(GetTitleData);
    router.Add(GetTitleNews);
}

} // namespace vellora::server
