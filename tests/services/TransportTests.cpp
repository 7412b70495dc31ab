/*
 * Drives a test device against a test server and checks both what the device reports and what the
 * server has logged. Where a test injects a fault, it does so before the call the fault is meant
 * for, and a count of 1 limits it to one request, so that later calls get normal answers again.
 * The certificate cases build their own server and device, because their settings must be in place
 * before the device starts.
 */
#include "OnlineTest.h"
#include "engine/net/HttpClient.h"
#include "services/backend/rest/Endpoints.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace vellora::test {
namespace {

class Transport : public OnlineTest {
protected:
    Transport() { device.Start(); }

    IRestClient& Rest() { return device.Registry().ServiceClient(); }
    IPlayerSynchronization& Sync() { return device.Backend().PlayerSynchronization(); }
    ProfileRead ReadProfile() { return device.Await(Sync().GetPlayerProfileObject("PlayerProfile")); }
    bool WriteProfile(std::string text) {
        return device.Await(Sync().UpdatePlayerProfileObject("PlayerProfile", text));
    }

    // Goes straight to the HTTP layer, below the REST client. The device is settled between
    // sending and reading, so that a request still under way has ended when its result is taken.
    engine::HttpResponse Send(engine::HttpRequest request) {
        const auto response = device.Registry().Http().Send(std::move(request));
        device.Settle();
        return response.Result();
    }

    TestDevice device{Home(), server.Url()};
};

// The steps share one device, so each expected flag is also the state that the next step starts
// from. An unreadable 200 leaves the flag as it was: still true in step 1, still false in step 4
// after the cut connection. The 500 in step 3 does not bring it back either; the 204 does.
TEST_F(Transport, OnlySuccessAndSilenceMoveTheOnlineFlag) {
    const struct {
        test::Fault Fault;
        bool Success;
        unsigned Status;
        bool HasData, IsOnline;
    } steps[] = {
        {Fault::Answer(404), false, 404, false, true},
        {Fault::Answer(200, R"({"isSubscribed": "yes"})"), false, 0, false, true},
        {Fault::CutShort(), false, 0, false, false},
        {Fault::Answer(500, R"({"error": "down"})"), false, 500, true, false},
        {Fault::Answer(200, "garbage"), false, 0, false, false},
        {Fault::Answer(204), true, 204, false, true},
    };
    for (const auto& step : steps) {
        server.Inject(Endpoints::Newsletter, step.Fault, 1);
        const auto response = device.Await(Rest().GetAsync<MailjetStatusResponse>("user/newsletter"));
        // An answer whose body cannot be parsed is expected with status 0, not 200, while the 500
        // keeps its status and its parsed error body.
        EXPECT_EQ(std::tuple(response.Success, response.Status, response.Data.has_value(), Rest().IsOnline()),
                  std::tuple(step.Success, step.Status, step.HasData, step.IsOnline))
            << "step " << &step - steps;
    }
    // One request per step shows that a failed call is not repeated behind the caller's back.
    EXPECT_EQ(server.Requests(Endpoints::Newsletter).size(), std::size(steps));
}

TEST_F(Transport, TheTicketIsSentOnlyAfterTheLoginAndNeverToFileAddresses) {
    ASSERT_TRUE(device.Await(Sync().SubscribeToNewsletter()));
    ASSERT_TRUE(WriteProfile("text"));
    for (const server::Request& request : server.Requests()) {
        // Greeting and file addresses must go without the ticket, and all other paths outside the
        // hosted ones must carry it. The version header follows the method instead: a PUT has
        // none, whatever its path.
        const bool isOpen = request.Path.starts_with("/hello") || request.Path.starts_with("/files/");
        if (!request.Path.starts_with(Endpoints::Hosted)) {
            EXPECT_EQ(request.Headers.contains("x-authorization"), !isOpen) << request.Path;
            EXPECT_EQ(request.Headers.contains("x-vlr-appversion"), request.Method != "PUT") << request.Path;
        }
    }
    EXPECT_TRUE(device.Await(Sync().GetNewsletterSubscription()));
    EXPECT_TRUE(device.Await(Sync().UnsubscribeFromNewsletter()));
    EXPECT_FALSE(device.Await(Sync().GetNewsletterSubscription()));
}

TEST_F(Transport, ARequestTimesOutAndAMalformedOneIsNeverSent) {
    server.Inject("/slow", Fault::Hold());
    EXPECT_EQ(Send({.Url = server.Url() + "/slow", .Timeout = std::chrono::milliseconds(50)}).Outcome,
              engine::HttpOutcome::NoAnswer);

    EXPECT_EQ(Send({.Url = "file://localhost/etc/hostname"}).Outcome, engine::HttpOutcome::Invalid);
    // Written out as it stands, the line break in this value would end the header and begin a
    // second Host line, so the request has to be refused before it is sent.
    EXPECT_EQ(Send({.Url = server.Url() + "/forged", .Headers = {{"X-Authorization", "a\r\nHost: b"}}}).Outcome,
              engine::HttpOutcome::Invalid);
    // The outcome alone would not prove that nothing left the device; the server's log does.
    EXPECT_TRUE(server.Requests("/forged").empty());
}

TEST_F(Transport, AProfileThatCannotBeReadIsNotMistakenForNone) {
    const auto isDownload = [](const server::Request& request) { return request.Path.starts_with("/files/"); };
    // A new player has no text and no failure. The loop then breaks one of the three lookups at a
    // time, and each must be reported as a failure, or a caller could take an existing profile for
    // a missing one.
    EXPECT_FALSE(ReadProfile().Text);
    EXPECT_FALSE(ReadProfile().ReadFailed);
    for (const char* operation : {"/GetEntityToken", "/GetFiles", "/GetObjects"}) {
        server.Inject(operation, Fault::Answer(500), 1);
        EXPECT_TRUE(ReadProfile().ReadFailed) << operation;
    }

    ASSERT_TRUE(WriteProfile("from the file"));
    server.Inject(isDownload, Fault::CutShort(), 1);
    // Only the file holds the profile at this point, so a cut download leaves nothing to fall back
    // on.
    EXPECT_TRUE(ReadProfile().ReadFailed);

    device.Await(device.Api().UpdateObjecstEntity({{"PlayerProfile", "from the object"}}));
    // With both copies present the file wins; the object is used when the download fails.
    EXPECT_EQ(ReadProfile().Text, "from the file");
    server.Inject(isDownload, Fault::CutShort(), 1);
    // Kept in a variable because the fault serves one request: a second read would get the file
    // again.
    const ProfileRead fallback = ReadProfile();
    EXPECT_EQ(fallback.Text, "from the object");
    EXPECT_FALSE(fallback.ReadFailed);
}

TEST_F(Transport, AnUploadSucceedsOnlyOnceItIsFinal) {
    ASSERT_TRUE(WriteProfile("old"));
    server.Inject("/FinalizeFileUploads", Fault::Answer(500), 1);
    EXPECT_FALSE(WriteProfile("new"));
    server.Inject("/InitiateFileUploads", Fault::Answer(200, R"({"Result":{"UploadDetails":[]}})"), 1);
    EXPECT_FALSE(WriteProfile("new"));
    server.Inject("/InitiateFileUploads", Fault::Answer(500), 1);
    EXPECT_FALSE(WriteProfile("new"));
    // Three uploads have failed by now, yet just one abort was sent. The old text must have
    // survived all three.
    EXPECT_EQ(server.Requests("/AbortFileUploads").size(), 1u);
    EXPECT_EQ(ReadProfile().Text, "old");
}

TEST_F(Transport, TheProfileLanguageMapsToALocaleOfTheGame) {
    EXPECT_EQ(device.Await(device.Api().GetProfileLanguage()), std::nullopt);
    EXPECT_TRUE(device.Await(device.Api().SetProfileLanguage("en-US")));
    // Setting a language can succeed without a matching locale: "en-US" reads back as "en-GB", but
    // "fr" as no value.
    EXPECT_EQ(device.Await(device.Api().GetProfileLanguage()), "en-GB");
    EXPECT_TRUE(device.Await(device.Api().SetProfileLanguage("fr")));
    EXPECT_EQ(device.Await(device.Api().GetProfileLanguage()), std::nullopt);
}

/// A self-signed certificate, which no authority vouches for.
struct Certificate {
    // The order matters: the signature covers the fields set before it, and the thumbprint is
    // taken over the signed certificate.
    Certificate(const std::filesystem::path& folder, const char* alternativeName)
        : Files{.Certificate = folder / "certificate.pem", .PrivateKey = folder / "key.pem"} {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
        X509* certificate = owner.get();
        X509_set_version(certificate, X509_VERSION_3);
        // Valid from an hour ago until an hour from now, so that the dates cannot be the reason
        // for a refusal.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key.get());
        X509_NAME* name = X509_get_subject_name(certificate);
        // 7 is the length of the name in bytes, -1 appends the entry at the end and 0 starts a new
        // name component.
        X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, AsBytes("Vellora").data(), 7, -1, 0);
        X509_set_issuer_name(certificate, name);
        X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alternativeName);
        X509_add_ext(certificate, names, -1);
        // Adding the extension stored a copy, so this one still has to be freed here.
        X509_EXTENSION_free(names);
        X509_sign(certificate, key.get(), EVP_sha256());

        std::array<unsigned char, 20> digest{};
        X509_digest(certificate, EVP_sha1(), digest.data(), nullptr);
        // Two digits for each of the 20 bytes, with leading zeros kept, give 40 characters: a byte
        // of 10 becomes "0a".
        Thumbprint = fmt::format("{:02x}", fmt::join(digest, ""));
        PEM_write_X509(Create(Files.Certificate).get(), certificate);
        PEM_write_PrivateKey(Create(Files.PrivateKey).get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    }

    static std::shared_ptr<FILE> Create(const std::filesystem::path& path) {
        // The last owner closes the file. In the PEM calls that is a temporary, so the text is
        // flushed to disk by the end of the statement.
        return {fopen(path.c_str(), "w"), fclose};
    }

    server::ListenerOptions Files;
    std::string Thumbprint;
};

// A matching pin makes up for the missing authority, but in cases 3 and 4 the certificate names
// another host and is refused in spite of it. Switching the check off accepts even a wrong name.
TEST(Tls, APinStandsInForAnAuthorityButNeverForTheHostName) {
    const struct {
        const char *IssuedTo, *Host, *Setting;
        bool IsAccepted;
    } cases[] = {
        {"IP:127.0.0.1", "127.0.0.1", "", false},
        {"IP:127.0.0.1", "127.0.0.1", "internalCertificateThumbprint", true},
        {"DNS:localhost", "localhost", "officialCertificateThumbprint", true},
        {"DNS:localhost", "127.0.0.1", "officialCertificateThumbprint", false},
        {"DNS:vellora.example", "localhost", "internalCertificateThumbprint", false},
        {"DNS:vellora.example", "localhost", "disableSslCertificateCheck", true},
    };
    for (const auto& test : cases) {
        const TemporaryFolder home;
        const Certificate certificate(home.Path(), test.IssuedTo);
        TestServer server(nullptr, certificate.Files);
        // Keeps the port and swaps the host: the text from the last colon on, such as ":8443", is
        // put behind the host of the case.
        TestDevice device(home.Path(), "https://" + (test.Host + server.Url().substr(server.Url().rfind(':'))));
        GameConfig& config = device.Systems.Config;
        config.DeveloperOfflineMode.SetValue(1);
        config.InternalCertificateThumbprint.SetValue(std::string(40, '0'));
        config.Set(test.Setting, certificate.Thumbprint);
        // Both calls run for each case, because the table mixes settings that hold a thumbprint
        // with one that is a switch.
        config.Set(test.Setting, 1);
        device.Start();
        EXPECT_EQ(device.Api().IsConnected(), test.IsAccepted) << "case " << &test - cases;
        // A refused certificate must end the connection before any request reaches the server.
        EXPECT_EQ(server.Requests().empty(), !test.IsAccepted) << "case " << &test - cases;
    }
}

} // namespace
} // namespace vellora::test
