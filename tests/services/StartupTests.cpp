/*
 * Starts the online services against a test server that can be stopped, set to fail or told to
 * hold an answer. The first tests cover login, the offline phase and the return of the connection.
 * Compliance adds the gates for version and policy, which compare the server's title data with the
 * installed version and the player's agreement. SpoiledStartup counts the requests of a clean
 * start and then repeats the start, each time with a different request spoiled.
 */
#include "OnlineTest.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/Waits.h"
#include "framework/phases/Phases.h"
#include "services/NotificationSettings.h"
#include "services/backend/ComplianceChecker.h"
#include "services/backend/hosted/HostedKeys.h"
#include "services/phases/ComplianceCheckComponent.h"

namespace vellora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Startup : public OnlineTest {
protected:
    /// So that the next start does not wait for the service.
    void StartOnce() { TestDevice(Home(), server.Url()).Start(); }
};

TEST_F(Startup, LogsInToTheSameAccountAtEveryStart) {
    std::string playerId;
    {
        TestDevice device(Home(), server.Url());
        std::vector<std::pair<bool, bool>> onlineAndConnected;
        device.Services.Initialize();
        // The listener is added after Initialize but before the first frame runs, so it sees the
        // first change. The service is online before the login and connected after it, which gives
        // the two pairs below.
        const Connection listener = device.Backend().OnlineStatusChanged.Subscribe(
            [&](bool online) { onlineAndConnected.emplace_back(online, device.Api().IsConnected()); });
        device.RunFor(30);
        EXPECT_THAT(onlineAndConnected, ElementsAre(std::pair(true, false), std::pair(true, true)));
        playerId = device.Backend().GetLoginResponse()->PlayerId;
        EXPECT_TRUE(server.Store().PlayerData.Get(playerId, server::Section::Notes, server::Note::PushToken));
        // The comparison is exact, so a right for the group or for others fails it too.
        EXPECT_EQ(std::filesystem::status(device.Folders.Settings / "preferences").permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_EQ(server.Requests("/health").size(), 2u);

    TestDevice again(Home(), server.Url());
    again.Start();
    EXPECT_EQ(again.PlayerId(), playerId);
    // The count is the same as before the second start, which was therefore ready without asking
    // for the health again.
    EXPECT_EQ(server.Requests("/health").size(), 2u);
}

TEST_F(Startup, TheFirstStartWaitsOnTheOfflinePhaseUntilTheServerIsUp) {
    server.Stop();
    TestDevice device(Home(), server.Url());
    device.Services.Initialize();
    // However long the first start waits, it does not become ready without a server.
    device.RunFor(120);
    EXPECT_FALSE(device.Services.IsReady());
    EXPECT_TRUE(IsAt(device, Phases::Popup::Offline));

    server.Start();
    // The last argument is the time limit, so the device has to find the server again by itself
    // within about ten seconds.
    EXPECT_TRUE(device.RunUntil([&] { return device.Services.IsReady() && IsAt(device, Phases::Popup::Idle); }, 10.05));
    EXPECT_TRUE(device.Api().IsConnected());
}

TEST_F(Startup, AnAnswerThatOvertakesTheOfflinePhaseStillEndsIt) {
    // Only the first question fails. The next one succeeds so soon that the good answer can come
    // before the offline phase has been entered.
    server.Inject("/health", Fault::Answer(503), 1);
    TestDevice device(Home(), server.Url());
    device.Start();
    device.RunFor(1);
    EXPECT_TRUE(IsAt(device, Phases::Popup::Idle));
}

TEST_F(Startup, ALaterStartPassesOfflineAndFollowsTheServer) {
    // With a first start behind it, this home can pass the next one although the server is down.
    StartOnce();
    server.Stop();
    TestDevice device(Home(), server.Url());
    device.Start();
    EXPECT_FALSE(device.Backend().IsOnline());
    EXPECT_TRUE(IsAt(device, Phases::Popup::Idle));
    // Without a login the call ends with an error instead of waiting for the server.
    EXPECT_TRUE(device.Await(device.Api().GetCatalog()).Is(PlayFabErrorCode::NotConfigured));

    server.Start();
    EXPECT_TRUE(device.RunUntil([&] { return device.Api().IsConnected() && device.Backend().IsOnline(); }, 10.05));

    // The server keeps running, so the device's own report is enough to take the game offline.
    device.Device.IsInternetReachable = [] { return false; };
    EXPECT_TRUE(device.RunUntil([&] { return !device.Backend().IsOnline(); }, 10.05));
    device.Device.IsInternetReachable = [] { return true; };
    EXPECT_TRUE(device.RunUntil([&] { return device.Backend().IsOnline(); }, 10.05));

    server.Stop();
    // The answer does not matter. The request is there to run into the stopped server.
    device.Await(device.Backend().PlayerSynchronization().GetNewsletterSubscription());
    EXPECT_TRUE(device.RunUntil([&] { return !device.Backend().IsOnline(); }, 10.05));
}

TEST_F(Startup, NeedsNoServiceInDeveloperModeOrWithTheMock) {
    for (const char* setting : {"developerOfflineMode", "useMockBackend"}) {
        TestDevice device(Home(setting), "");
        device.Systems.Config.Set(setting, 1);
        device.Start();
        device.RunFor(1);
        EXPECT_TRUE(IsAt(device, Phases::Popup::Idle)) << setting;
        // The mock counts as online, the developer's offline mode does not.
        EXPECT_EQ(device.Backend().IsOnline(), device.Systems.Config.UseMockBackend.BoolValue());
    }
}

TEST_F(Startup, AnErrorInAListenerIsLoggedAndStillEndsInReady) {
    const ErrorCapture errors;
    TestDevice device(Home(), server.Url());
    device.Services.Initialize();
    const Connection listener = device.Backend().OnlineStatusChanged.Subscribe([&](bool) {
        // The listener throws only while the backend is still starting, where an error that
        // escaped could keep the services from becoming ready.
        if (!device.Backend().IsReady()) {
            throw std::runtime_error("broken listener");
        }
    });
    EXPECT_TRUE(device.RunUntil([&] { return device.Services.IsReady(); }));
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("broken listener")));
}

TEST(ServiceEndpointOverride, IsTheArgumentAfterTheSwitch) {
    // The switch is found whatever its case, and the first of two wins. As the last argument it
    // has no value to give.
    EXPECT_EQ(Services::TryGetServiceEndpointOverride({"game", "-SERVICES", "a", "-services", "b"}), "a");
    EXPECT_EQ(Services::TryGetServiceEndpointOverride({"game", "-services"}), std::nullopt);
}

class Compliance : public Startup {
protected:
    // The device is logged in before a test begins. The component is left uninitialized, so that
    // each test can first set the title data it is to find.
    Compliance() { device.Start(); }

    TestDevice device{Home(), server.Url()};
    ComplianceCheckComponent component{device.Registry(), device.Systems, device.Systems.Config};
};

TEST_F(Compliance, ThePolicyGateHoldsUntilAnAgreementAndANewCheck) {
    server.SetTitleData(HostedKeys::LatestPolicy, "2024-01-01T00:00:00Z");
    component.Initialize();
    device.RunFor(30);
    EXPECT_TRUE(IsAt(device, Phases::Account::NewPolicy));

    // The agreement alone does not open the gate, even after 30 seconds. The component has to
    // check again.
    device.Backend().Authentication().AgreeToPolicies(nullptr);
    device.RunFor(30);
    EXPECT_FALSE(component.IsReady());
    component.Check();
    device.Settle();
    EXPECT_TRUE(component.IsReady());
}

TEST_F(Compliance, TheVersionGateHoldsForTheRun) {
    server.SetTitleData(HostedKeys::RequiredMinimumVersion, "99.0");
    component.Initialize();
    // Neither an agreement nor a new check helps here, since the installed version stays below
    // 99.0.
    device.Backend().Authentication().AgreeToPolicies(nullptr);
    component.Check();
    device.RunFor(60);
    EXPECT_TRUE(IsAt(device, Phases::Popup::RequiredUpdate));
    EXPECT_FALSE(component.IsReady());
}

TEST_F(Compliance, ComparesVersionsAndDates) {
    using enum ComplianceResult;
    // Versions compare number by number, so 1.10 is above 1.9, and a missing part is lower than a
    // zero. A minimum that is malformed demands an update, but an installed "nightly" passes.
    // Times compare across zones: 13:00 at +01:00 is exactly noon UTC and suffices, 12:59:59 is a
    // second short. An unreadable agreement counts as none, and an unreadable policy asks for
    // none.
    const struct {
        const char *Minimum, *Installed, *Policy, *Agreement;
        ComplianceResult Expected;
    } cases[] = {
        {"2.0", "1.9.9", "", "", UpdateRequired},
        {"1.2.0", "1.2", "", "", UpdateRequired},
        {"1.9", "1.10", "", "", Compliant},
        {"1.0.0.7", "1.0.0.7", "", "", Compliant},
        {"1", "1.0", "", "", UpdateRequired},
        {"1.0.", "2.0", "", "", UpdateRequired},
        {"9.0", "nightly", "", "", Compliant},
        {"1.0", "1.0", "2024-03-01T12:00:00Z", "2024-03-01T13:00:00+01:00", Compliant},
        {"1.0", "1.0", "2024-03-01T12:00:00Z", "2024-03-01T12:59:59+01:00", PolicyAgreementRequired},
        {"1.0", "1.0", "2024-03-01T12:00:00Z", "yesterday", PolicyAgreementRequired},
        {"1.0", "1.0", "soon", "2020-01-01T00:00:00Z", Compliant},
    };
    for (const auto& test : cases) {
        server.SetTitleData(HostedKeys::RequiredMinimumVersion, test.Minimum);
        server.SetTitleData(HostedKeys::LatestPolicy, test.Policy);
        // The agreement goes straight into the store, because the rows need dates that the game
        // would not write.
        server.Store().PlayerData.Set(device.PlayerId(), server::Section::UserData, "agreement", test.Agreement);
        const ComplianceChecker checker(device.Api(), device.Backend(), test.Installed);
        EXPECT_EQ(device.Await(checker.Check(true, false)), test.Expected) << "case " << &test - cases;
        // With the two arguments the other way round every row passes, whatever the server says.
        EXPECT_EQ(device.Await(checker.Check(false, true)), Compliant) << "case " << &test - cases;
    }
}

TEST_F(Startup, NotificationsThatWereNeverSetAreSwitchedOnButOnlyAfterAGoodRead) {
    using enum NotificationsSetting;
    TestDevice device(Home(), server.Url());
    device.Start();
    // The gameplay setting is left out on purpose, as the one that was never set.
    device.Await(device.Api().SetPlayerStatisticsValue({{"notifications_news", 0}, {"notifications_social", 5}}));
    const auto startAndRead = [&] {
        // Each call builds new settings, so nothing is remembered from the read before.
        NotificationSettings settings(device.Registry());
        device.Start(settings);
        device.Settle();
        return std::array{settings.NewsNotificationSetting, settings.GameplayNotificationSetting,
                          settings.SocialNotificationSetting};
    };

    server.Inject("/GetPlayerStatistics", Fault::Answer(500), 1);
    EXPECT_THAT(startAndRead(), ElementsAre(Undefined, Undefined, Undefined));
    // The one update is the test's own from above. A failed read must not write defaults over
    // settings that may exist.
    EXPECT_EQ(server.Requests("/UpdatePlayerStatistics").size(), 1u);

    // The stored 0 means Disabled and the 5 means Enabled, while the missing gameplay value is
    // switched on.
    EXPECT_THAT(startAndRead(), ElementsAre(Disabled, Enabled, Enabled));
    // The missing value has been stored as 1, and the 5 is left as it was.
    EXPECT_EQ(device.Await(device.Api().GetPlayerStatisticsValues()),
              (IPlayFabClientApi::Statistics{
                  {"notifications_gameplay", 1}, {"notifications_news", 0}, {"notifications_social", 5}}));
}

/// The online start-up components, one after the other, with the profile's requests between them.
class OnlineStartup {
public:
    OnlineStartup(const std::filesystem::path& home, const std::string& url) : Device(home, url) { tasks.Start(Run()); }

    TestDevice Device;
    bool IsDone = false;

private:
    // The results of the profile's requests are ignored, so a failed one does not keep the later
    // components from starting. IsDone is set only when the last of them is ready.
    engine::Task<> Run() {
        co_await Start(Device.Services);
        co_await Device.Backend().PlayerSynchronization().GetPlayerAccountInfo();
        co_await Device.Backend().PlayerSynchronization().UpdatePlayerProfileObject("PlayerProfile", "text");
        co_await Device.Backend().PlayerSynchronization().GetPlayerProfileObject("PlayerProfile");
        co_await Start(notifications);
        co_await Start(compliance);
        IsDone = true;
    }

    // This is no coroutine itself: Initialize runs during the call, and the returned task merely
    // waits. The task refers to the component, which must therefore outlive it.
    static engine::Task<> Start(IStartupComponent& component) {
        component.Initialize();
        return engine::Until([&component] { return component.IsReady(); });
    }

    NotificationSettings notifications{Device.Registry()};
    ComplianceCheckComponent compliance{Device.Registry(), Device.Systems, Device.Systems.Config};
    // Declared last, the scope is destroyed first, while the components and the device that Run
    // refers to still exist.
    engine::TaskScope tasks{Device.World.GetScheduler()};
};

class SpoiledStartup : public Startup {
protected:
    SpoiledStartup() {
        // With a policy that is not a date, the agreement is read too but holds nobody up.
        server.SetTitleData(HostedKeys::LatestPolicy, "none");
        // The clean start has a home of its own, because one that has been started before would
        // not send the same requests.
        OnlineStartup startup(Home("clean"), server.Url());
        EXPECT_TRUE(startup.Device.RunUntil([&] { return startup.IsDone; }));
        // Requests that are still under way when the start is done have to be counted too.
        startup.Device.Settle();
        requestCount = static_cast<int>(server.Requests().size());
    }

    void SpoilRequest(int index, const Fault& fault) {
        // The lambda counts down its own copy of the index and matches at zero. With index 2, two
        // requests pass and the third gets the fault.
        server.Inject([index](const server::Request&) mutable { return index-- == 0; }, fault, 1);
    }

    int requestCount = 0;
};

TEST_F(SpoiledStartup, EndsWhicheverRequestFailsBreaksOffOrGetsGarbage) {
    // The last three faults have a good status, so only reading the body can reveal them.
    const Fault faults[] = {Fault::Answer(500), Fault::CutShort(), Fault::Answer(200, "<html>\xFF"),
                            Fault::Answer(200, "null"), Fault::Answer(200, R"({"result":{}})")};
    // If the start sent far fewer requests, the loops below would pass while testing little.
    ASSERT_GE(requestCount, 18);
    const ErrorCapture errors;
    for (const Fault& fault : faults) {
        for (int index = 0; index < requestCount; ++index) {
            SpoilRequest(index, fault);
            // Each round has a fresh home, such as "0-3" for the first fault at request 3, so that
            // every start is a first one.
            OnlineStartup startup(Home(fmt::format("{}-{}", &fault - faults, index)), server.Url());
            EXPECT_TRUE(startup.Device.RunUntil([&] { return startup.IsDone; }))
                << "fault " << &fault - faults << " at request " << index;
            startup.Device.Settle();
            server.Release();
        }
    }
    // Not every fault has to be logged, and Each also accepts an empty list. What is logged has to
    // be one of these messages.
    EXPECT_THAT(errors.Lines(),
                testing::Each(testing::AnyOf(HasSubstr("Failed to login"), HasSubstr("Incomplete player info"),
                                             HasSubstr("invalid service discovery"))));
}

TEST_F(SpoiledStartup, FramesGoOnWhicheverRequestIsLeftWaiting) {
    for (int index = 0; index < requestCount; ++index) {
        SpoilRequest(index, Fault::Hold());
        OnlineStartup startup(Home(std::to_string(index)), server.Url());
        // The frames below prove something only while an answer is really held back.
        ASSERT_TRUE(startup.Device.RunUntil([&] { return server.HeldCount() == 1; })) << "request " << index;
        // A frame that waited for the answer would sit out the time-out, and the request would be over.
        for (int frame = 0; frame < 60; ++frame) {
            startup.Device.Step();
        }
        // The request is still open after 60 frames, so none of them waited for it.
        EXPECT_TRUE(startup.Device.Registry().Http().IsBusy());
        // Once the answer is let go, the start has to finish as usual.
        server.Release();
        EXPECT_TRUE(startup.Device.RunUntil([&] { return startup.IsDone; }));
        startup.Device.Settle();
    }
}

} // namespace
} // namespace vellora::test
