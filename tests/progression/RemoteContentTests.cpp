/*
 * Checks how item bundles published on a server reach the game's assets, and how objects load
 * assets by address before and after the connection. Each test publishes its bundles, prepares a
 * device up to the point before the loadables start, then connects and looks at the status, the
 * requests and the registered items. The home folder and the server outlive the device, so a
 * second preparation sees what the first one kept.
 */
#include "ProgressionDevice.h"
#include "progression/content/GetAddressable.h"
#include "support/ErrorCapture.h"

namespace vellora::test {
namespace {

class RemoteContent : public ProgressionTest {
protected:
    using Status = LoadablesManager::ConnectionStatus;

    void Publish(const std::string& name, const std::string& bytes) {
        server.Backend().Title.Bundles.push_back({name, "Customizable", bytes});
    }

    static std::string Helmet(const std::string& id, const std::string& model) {
        return "[[item]]\nid = '" + id + "'\ntype = 'Helmet'\nmodels = ['" + model + "']\n";
    }

    /// Up to the point where the loadables are next.
    void Prepare() {
        // The manager was built on the old device's registry and assets, so it has to go before
        // Restart destroys them.
        loadables.reset();
        Restart().Start();
        for (const SkierBodyType body : {SkierBodyType::Male, SkierBodyType::Female}) {
            device->Assets.RegisterValue<engine::Template>(ItemAddress::Model("shipped", body),
                                                           [](engine::SceneObject&) {});
        }
        device->Systems.LoadablesManager = &loadables.emplace(device->Registry(), device->Assets);
    }

    void Connect() {
        device->Start(*loadables);
        device->Settle();
        device->RunFor(0.1);
    }

    bool Knows(const char* id) const { return device->Assets.Contains<ItemDefinition>(id); }

    // Declared in the derived class, so it is destroyed before the device in the base class.
    std::optional<LoadablesManager> loadables;
};

TEST_F(RemoteContent, OnlyWhatWasNotShippedIsDownloadedAndItStaysForOfflineStarts) {
    // The second helmet names a model that Prepare does not register. It is left out alone, and
    // its neighbour in the same bundle still arrives.
    Publish("items/spring.toml", Helmet("new", "shipped") + Helmet("artless", "../../secret"));
    Prepare();
    std::vector<Status> statuses;
    const Connection listener =
        loadables->OnStatusChanged.Subscribe([&](Status status) { statuses.push_back(status); });
    Connect();
    EXPECT_THAT(statuses, testing::ElementsAre(Status::NotConnected, Status::CheckingConnection,
                                               Status::DownloadingBundles, Status::Connected));
    EXPECT_TRUE(loadables->IsCustomizationLoaded());
    EXPECT_EQ(server.Requests(".toml").size(), 1u);
    EXPECT_TRUE(Knows("new"));
    EXPECT_FALSE(Knows("artless"));

    server.Stop();
    Prepare();
    Connect();
    EXPECT_EQ(loadables->Status(), Status::NotConnected);
    EXPECT_TRUE(Knows("new"));
}

TEST_F(RemoteContent, ABundleIsCheckedBeforeItIsKept) {
    Publish("items/swapped.toml", Helmet("right", "shipped"));
    // The answer is as long as the published bundle, since "right" and "wrong" both have five
    // letters, so a comparison of sizes would not tell them apart.
    server.Inject("/swapped.toml", Fault::Answer(200, Helmet("wrong", "shipped")));
    Publish("items/malformed.toml", "[[item]]\nid = 1");
    Publish("items/../../escape.toml", Helmet("escaped", "shipped"));
    const ErrorCapture errors;
    Prepare();
    Connect();
    EXPECT_EQ(loadables->Status(), Status::Connected);
    EXPECT_FALSE(loadables->IsCustomizationLoaded());
    // Three bundles are published but only two are requested: the one whose name climbs out of its
    // folder is not even asked for.
    EXPECT_EQ(server.Requests(".toml").size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(device->Folders.Cache / "content"));
}

TEST_F(RemoteContent, ALoaderWaitsForTheConnectionRetriesAndStopsWithItsObject) {
    Prepare();
    engine::SceneObject& root = device->World.Permanent().Instantiate("Root", [](engine::SceneObject&) {});
    auto& loader = root.CreateChild("Kept").Add<GetAddressableGO>("Banner");
    auto& doomed = root.CreateChild("Doomed").Add<GetAddressableGO>(ItemAddress::Model("shipped", SkierBodyType::Male));
    std::string calls;
    loader.GetAsset([&calls](const auto&) { calls += "first "; });
    doomed.GetAsset([&calls](const auto&) { calls += "doomed "; });
    device->RunFor(0.1);
    // Its model is registered, so the callback would run after the connection if the object still
    // existed.
    doomed.DestroyNow();
    const ErrorCapture errors;
    Connect();
    EXPECT_EQ(calls, "");
    auto& midway =
        root.CreateChild("Midway").Add<GetAddressableGO>(ItemAddress::Model("shipped", SkierBodyType::Female));
    midway.GetAsset([&calls](const auto&) { calls += "midway "; });
    midway.DestroyNow();

    // The first request is still waiting, since nothing was registered under "Banner" when the
    // connection came. Now both requests are answered in order, and the template is placed once,
    // after both callbacks.
    device->Assets.RegisterValue<engine::Template>("Banner", [&calls](engine::SceneObject&) { calls += "placed"; });
    loader.GetAsset([&calls](const auto&) { calls += "second "; });
    device->RunFor(0.1);
    EXPECT_EQ(calls, "first second placed");
}

} // namespace
} // namespace vellora::test
