/*
 * Drives the server's rules as a game meets them: claims, purchases, tickets, storage limits,
 * seasons, news, pages and malformed input. Requests take one of three ways: through the device's
 * client, straight into the backend's handler with no socket, or as raw bytes on a connection, for
 * what a proper client would not send. Several tests follow a refusal with a look at what is
 * stored, because a refused request must leave nothing behind.
 */
#include "online/TestDevice.h"
#include "online/TestServer.h"
#include "server/http/Listener.h"
#include "server/store/Secrets.h"
#include "services/backend/hosted/DataOperations.h"
#include "services/backend/hosted/EntityOperations.h"
#include "services/backend/hosted/HostedClient.h"
#include "services/backend/hosted/HostedKeys.h"
#include "services/backend/hosted/LoginOperations.h"
#include "services/backend/rest/Endpoints.h"
#include "services/backend/rest/RemoteCatalog.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>
#include <netinet/in.h>

namespace vellora::test {
namespace {

using enum PlayFabErrorCode;
using Serialization::Deserialize;
using testing::HasSubstr;

// GoogleTest builds the fixture anew for each test, so balances, items, injected faults and the
// clock's time don't carry over from one to the next.
class Server : public testing::Test {
protected:
    // The members are all built by the time this runs. The tests rely on it for a device that has
    // a player and a valid ticket.
    Server() { device.Start(); }

    // Gives the bare status, since a refusal is often the expected result. A connection that
    // breaks before the answer shows as 0.
    unsigned Claim(const InventoryClaim& claim) {
        return device.Await(device.Registry().ServiceClient().PostAsync(Endpoints::InventoryClaim, claim)).Status;
    }
    auto Buy(const std::string& id, int price) { return device.Await(device.Api().PurchaseItem(id, price, "SH")); }
    // Takes the result without a check, so it suits only a device whose calls are expected to
    // succeed.
    InventoryResult Inventory() { return *device.Await(device.Api().GetInventory()).Result; }
    auto Call(const auto& request) { return device.Await(device.Registry().HostedClient().Call(request)); }
    // No client or HTTP parser stands in between, so the handler sees the path exactly as it is
    // written here.
    server::Response Get(const std::string& path) { return server.Backend().Handle({.Method = "GET", .Path = path}); }

    // An item counts as for sale when it has a price in any currency. The catalog must hold one of
    // the kind asked for. The reference points into the server's own catalog and is valid only as
    // long as that is.
    const CatalogItem& FirstItem(bool isForSale) {
        const auto& catalog = server.Backend().Title.Catalog;
        return *std::find_if(catalog.begin(), catalog.end(),
                             [=](const CatalogItem& item) { return item.VirtualCurrencyPrices.empty() != isForSale; });
    }

    /// Writes the bytes to a connection of their own, and gives the answer's status.
    int SendRaw(const std::string& bytes) const {
        // The scheme is followed by a colon too, so the port is what comes after the last one.
        const auto port = static_cast<std::uint16_t>(std::stoi(server.Url().substr(server.Url().rfind(':') + 1)));
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed and filled with at most 15 bytes, so it stays a terminated string. Those 15 cover
        // the 9 of "HTTP/1.1 " and the three digits of the status. With no answer, the zeros are
        // read as status 0.
        char answer[16] = {};
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            recv(connection, answer, sizeof answer - 1, MSG_WAITALL);
        }
        close(connection);
        return std::atoi(answer + std::strlen("HTTP/1.1 "));
    }

    // The order of these members matters: the server takes the clock's address, and the device
    // takes a folder and the server's address. They are destroyed in reverse, so the device goes
    // before what it uses.
    TemporaryFolder homes;
    engine::ManualClock clock;
    TestServer server{&clock};
    TestDevice device{homes.Path() / "first", server.Url()};
};

TEST_F(Server, BooksEachClaimOnce) {
    const std::string item = FirstItem(false).ItemId;
    // The game can't tell whether a claim whose answer was lost has been booked, so it sends the
    // same one again. The balance of 50 at the end, not 100, shows that the repeat added nothing.
    server.Inject(Endpoints::InventoryClaim, Fault::CutShort(), 1);
    EXPECT_EQ(Claim({"claim-1", 50}), 0u);
    EXPECT_EQ(Claim({"claim-1", 50}), 200u);
    EXPECT_EQ(Claim({"claim-2", 0, item}), 200u);
    EXPECT_EQ(Claim({"claim-3", -10}), 403u);
    // The unknown item refuses the whole claim, so its 10 shards aren't booked either.
    EXPECT_EQ(Claim({"claim-4", 10, "no-such-item"}), 403u);
    EXPECT_EQ(Inventory().VirtualCurrency.at("SH"), 50);
    EXPECT_EQ(Inventory().Inventory.at(0).ItemId, item);
}

TEST_F(Server, APurchaseHappensWhollyOrNotAtAll) {
    const CatalogItem& item = FirstItem(true);
    const auto price = static_cast<int>(item.VirtualCurrencyPrices.at("SH"));
    // One short of the price. The lower offer in the next purchase but one could be paid from this
    // balance, so there it is the price that refuses it, not the funds.
    server.SetShards(device.PlayerId(), price - 1);
    EXPECT_TRUE(Buy(item.ItemId, price).Is(InsufficientFunds));
    EXPECT_TRUE(Buy(item.ItemId, price - 1).Is(WrongPrice));
    EXPECT_TRUE(Buy(FirstItem(false).ItemId, 0).Is(ItemNotForSale));
    EXPECT_TRUE(Buy("no-such-item", 0).Is(ItemNotFound));
    EXPECT_TRUE(Inventory().Inventory.empty());

    // Enough for two, so only ownership can refuse the second purchase. At a price of 100, 200
    // falls to 100 and stays there, which shows that the refused purchase cost nothing.
    server.SetShards(device.PlayerId(), 2 * price);
    EXPECT_EQ(Buy(item.ItemId, price)->Items.at(0).ItemClass, item.ItemClass);
    EXPECT_TRUE(Buy(item.ItemId, price).Is(ItemAlreadyOwned));
    EXPECT_EQ(Inventory().VirtualCurrency.at("SH"), price);
}

TEST_F(Server, AMissingOrBadTicketGets401) {
    const std::pair<const char*, const char*> requests[] = {{"POST", "/user/inventory/claim"},
                                                            {"POST", "/user/delete"},
                                                            {"POST", "/user/promote"},
                                                            {"POST", "/user/policy/agree"},
                                                            {"GET", "/user/newsletter"},
                                                            {"POST", "/user/newsletter/subscribe"},
                                                            {"POST", "/ghost/id"},
                                                            {"GET", "/ghost/id"},
                                                            {"POST", "/hosted/VELLORA/GetCatalogItems"},
                                                            {"POST", "/hosted/VELLORA/GetFiles"}};
    for (const auto& [method, path] : requests) {
        server::Request request{.Method = method, .Path = path, .Body = "{}"};
        EXPECT_EQ(server.Backend().Handle(request).Status, 401) << path;
        // A player's id is not a secret ticket, so knowing it must not be enough. The other value
        // would change the meaning of an SQL query that was put together from text.
        request.Headers = {{"x-authorization", device.PlayerId()}, {"x-entitytoken", "' OR 1=1 --"}};
        EXPECT_EQ(server.Backend().Handle(request).Status, 401) << path;
    }
}

TEST_F(Server, OneAccountCannotReachAnothers) {
    TestDevice other(homes.Path() / "second", server.Url());
    other.Start();
    ASSERT_TRUE(other.Await(other.Api().UploadFile("PlayerProfile", "private")));
    ASSERT_TRUE(other.Await(other.Api().UpdateUserData({{"diary", "private"}})));

    // The other player's key, sent below with this device's own ticket.
    const EntityKey entity{other.PlayerId(), "title_player_account"};
    EXPECT_TRUE(Call(Hosted::GetFiles{entity}).Is(NotAuthorized));
    EXPECT_TRUE(Call(Hosted::InitiateFileUploads{entity, {"PlayerProfile"}}).Is(NotAuthorized));
    EXPECT_TRUE(Call(Hosted::GetObjects{entity}).Is(NotAuthorized));
    EXPECT_TRUE(Call(Hosted::SetObjects{entity}).Is(NotAuthorized));
    EXPECT_TRUE(Call(Hosted::GetPlayerCombinedInfo{entity.Id}).Is(NotAuthorized));
    EXPECT_TRUE(Call(Hosted::GetPlayerProfile{entity.Id}).Is(NotAuthorized));
    // This request names no player, so it reads the caller's own data, where the other's diary
    // must not appear.
    EXPECT_TRUE(Call(Hosted::GetUserData{{"diary"}})->Data.empty());
    EXPECT_TRUE(Call(Hosted::LoginWithGoogleAccount{"guess"}).Is(InvalidSignInToken));

    // The owner gets an address for reading the file. In another player's hands it must not serve
    // for writing.
    const std::string download = other.Await(other.Api().GetFiles())->Metadata.at("PlayerProfile").DownloadUrl;
    EXPECT_FALSE(device.Await(device.Registry().HostedClient().Upload(download, "overwritten")));
}

TEST_F(Server, BoundsWhatAnAccountStores) {
    Hosted::UpdateUserData many;
    for (int key = 0; key < 40; ++key) {
        many.Data[std::to_string(key)] = "x";
    }
    EXPECT_TRUE(Call(many));
    // Swaps keys 0 to 39 for 40 to 79. The request is as large as the one that was accepted, but
    // the account would then hold 80 keys, so the limit is on what is stored and not on one
    // request.
    for (int key = 40; key < 80; ++key) {
        many.Data.erase(std::to_string(key - 40));
        many.Data[std::to_string(key)] = "x";
    }
    EXPECT_TRUE(Call(many).Is(LimitExceeded));
    // The refused update left nothing behind, not even the first of its keys.
    EXPECT_TRUE(Call(Hosted::GetUserData{{"40"}})->Data.empty());
    // Players write their own data, but this key isn't theirs to set.
    EXPECT_TRUE(Call(Hosted::UpdateUserData{{{"agreement", "9999-01-01"}}}).Is(NotAuthorized));
    EXPECT_FALSE(device.Await(device.Api().UploadFile("../name", "text")));
    EXPECT_FALSE(
        device.Await(device.Api().UploadFile("huge", std::string(server::ListenerOptions{}.MaxBodySize + 1, 'x'))));
}

TEST_F(Server, AnnouncesASeasonThatHasAPassAndEndsAhead) {
    // Years far apart, so the season can't come from a fixed list of dates that runs out.
    for (const int year : {2020, 2024, 2060}) {
        clock.Set(engine::FromCivil({year, 4, 1}));
        // A ticket ends when it has not been used for a while.
        ASSERT_TRUE(device.Await(device.Api().LoginWithDeviceId()));
        const auto data =
            Call(Hosted::GetTitleData{{HostedKeys::CurrentSeason, HostedKeys::CurrentSeasonExpiration}})->Data;
        ASSERT_EQ(data.size(), 2u);
        EXPECT_THAT(data.at(HostedKeys::CurrentSeasonExpiration), testing::EndsWith("+00:00"));
        EXPECT_GT(engine::ParseIso8601(data.at(HostedKeys::CurrentSeasonExpiration)), clock.UtcNow());
        const CatalogItem* pass = server.Backend().Title.FindItem(data.at(HostedKeys::CurrentSeason));
        // Stops the test here, as the next line reads through the pointer.
        ASSERT_NE(pass, nullptr);
        EXPECT_EQ(Deserialize<SkiPassCustomData>(pass->CustomData)->SeasonReference, pass->ItemId);
    }
}

TEST_F(Server, TellsTheNewsInTheProfilesLanguage) {
    // Read before the language changes, to have something to compare the translation with.
    const TitleNewsItem english = Call(Hosted::GetTitleNews{1})->News.at(0);
    Call(Hosted::SetProfileLanguage{"de"});
    const TitleNewsItem german = Call(Hosted::GetTitleNews{1})->News.at(0);
    // Both are the same piece of news, told by its id, and only the text differs.
    EXPECT_EQ(Deserialize<NewsBody>(german.Body)->NewsGuid, english.NewsId);
    EXPECT_NE(Deserialize<NewsBody>(german.Body)->Description, Deserialize<NewsBody>(english.Body)->Description);
}

TEST_F(Server, ServesTheRemoteContentThatItListsAndNothingElse) {
    const RemoteCatalog catalog = Deserialize<RemoteCatalog>(Get("/android/catalog.json").Body).value();
    // With no bundles the loop below would check nothing and pass.
    ASSERT_FALSE(catalog.Bundles.empty());
    for (const RemoteBundle& bundle : catalog.Bundles) {
        EXPECT_EQ(Sha256(Get("/android/" + bundle.Name).Body), bundle.Sha256);
    }
    EXPECT_EQ(Get("/android/items/../config.toml").Status, 404);
}

TEST_F(Server, ItsPagesAreMarkedAndEscapeWhatTheyRepeat) {
    for (const char* path : {Endpoints::Terms, Endpoints::Privacy, Endpoints::GoogleSignIn, Endpoints::AppleSignIn}) {
        // The value would close a quoted attribute and open a script element if a page repeated it
        // as it came.
        const auto page =
            server.Backend().Handle({.Method = "GET", .Path = path, .Fields = {{"state", "\"><script>"}}});
        EXPECT_THAT(page.Body, HasSubstr("Local stand-in"));
        EXPECT_THAT(page.Body, testing::Not(HasSubstr("<script>")));
    }
}

TEST_F(Server, AMethodThatAPathLacksGets405WithTheMethodsItHas) {
    const server::Response response = server.Backend().Handle({.Method = "DELETE", .Path = "/hello"});
    EXPECT_EQ(response.Status, 405);
    EXPECT_THAT(response.Headers, testing::Contains(std::pair<std::string, std::string>("Allow", "GET, HEAD")));
}

TEST_F(Server, AnswersMalformedRequestsWith4xxAndLives) {
    // Each header must bring its own line end, because only the blank line that closes the head is
    // added here.
    const auto post = [](const std::string& headers, const std::string& body) {
        return "POST /hosted/VELLORA/LoginWithAndroidDeviceID HTTP/1.1\r\nHost: h\r\n" + headers + "\r\n" + body;
    };
    // The length is right, so what gets these refused is the JSON itself.
    const auto json = [&](const std::string& body) {
        return post(fmt::format("Content-Length: {}\r\n", body.size()), body);
    };
    // Broken request lines, hosts, paths, ranges, body framing and JSON. The faulty ranges go with
    // a path or method that is refused anyway, so the answer must stay a 4xx with both at once.
    const std::string requests[] = {
        "\xFF\xFE nonsense\r\n\r\n",
        "GET /hello HTTP/9.9\r\n\r\n",
        "GET /hello HTTP/1.1\r\n\r\n",
        "GET /hello HTTP/1.1\r\nHost: a/\"b\r\n\r\n",
        "DELETE /hello HTTP/1.1\r\nHost: h\r\n\r\n",
        "GET /" + std::string(8000, 'a') + " HTTP/1.1\r\nHost: h\r\n\r\n",
        "GET /content/ghost/%00%0a%ff HTTP/1.1\r\nHost: h\r\n\r\n",
        "GET /nothing HTTP/1.1\r\nHost: h\r\nRange: bytes=900-999,5000-\r\n\r\n",
        "DELETE /hello HTTP/1.1\r\nHost: h\r\nRange: bytes=5-6,7-8,9-1\r\n\r\n",
        "GET /nothing HTTP/1.1\r\nHost: h\r\nRange: bytes=" + std::string(8000, '1') + "-\r\n\r\n",
        "GET /auth/google/callback?state=x%7Cy&email=a@b HTTP/1.1\r\nHost: h\r\n\r\n",
        post("", ""),
        post("Transfer-Encoding: chunked\r\n", "zz\r\n"),
        post("Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 0\r\n", ""),
        post("Content-Encoding: gzip\r\nContent-Length: 0\r\n", ""),
        json("{"),
        json("[]"),
        json(R"({"AndroidDeviceId": 7})"),
        json(R"({"AndroidDeviceId": "", "CreateAccount": true})"),
        json(std::string(100'000, '[')),
    };
    // Made before the first request, so that it catches what each of them logs.
    const ErrorCapture errors;
    for (const std::string& request : requests) {
        // The division keeps the class of the status: 404 gives 4, 500 gives 5, and a connection
        // closed without an answer gives 0. The message is cut because some requests are very
        // long.
        EXPECT_EQ(SendRaw(request) / 100, 4) << request.substr(0, 120);
    }
    EXPECT_EQ(SendRaw("GET /hello HTTP/1.1\r\nHost: h\r\n\r\n"), 200);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(Server, RefusesABodyThatNestsDeeperOrHoldsMoreThanAnyRecordBeforeReadingIt) {
    const auto logIn = [this](const std::string& extra) {
        const std::string body =
            R"({"AndroidDeviceId": "0123456789abcdef", "CreateAccount": true, "Extra": )" + extra + "}";
        return server.Backend().Handle(
            {.Method = "POST", .Path = "/hosted/VELLORA/LoginWithAndroidDeviceID", .Body = body});
    };
    // A depth of 3 gives "[[[]]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // A count of 3 gives "[0,0,0]".
    const auto many = [](int count) {
        std::string list = "[0";
        for (int value = 1; value < count; ++value) {
            list += ",0";
        }
        return list + "]";
    };
    // Beside the values of the record itself.
    EXPECT_EQ(logIn(nested(server::MaxJsonDepth - 1)).Status, 200);
    // The 10 leave room for the other values of the login, which count towards the same limit.
    EXPECT_EQ(logIn(many(server::MaxJsonValues - 10)).Status, 200);
    // The record's own object is one level, so a list nested to the full limit is one too deep,
    // while one level less passed above. Half a million levels could exhaust the stack of a parser
    // that calls itself for each.
    for (const std::string& extra : {nested(server::MaxJsonDepth), nested(500'000), many(server::MaxJsonValues)}) {
        const server::Response refused = logIn(extra);
        EXPECT_EQ(refused.Status, 400) << extra.substr(0, 40);
        // The text tells this refusal from the one for JSON that is merely malformed. It is the
        // same for depth and for count.
        EXPECT_THAT(refused.Body, HasSubstr("too many values")) << extra.substr(0, 40);
    }
    // Brackets inside a string are text and open no level, even after an escaped quote.
    EXPECT_TRUE(server::IsModestJson(R"(["[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])"));
}

} // namespace
} // namespace vellora::test
