/*
 * Tests ways in which separate pieces of the framework reach each other: typed entries that wait
 * until taken, signals between components, lookup of a component in a world, and settings kept in
 * a preference store.
 */
#include "framework/scene/SignalComponents.h"
#include "framework/scene/SlimProxy.h"
#include "framework/settings/SettingsManager.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

TEST(GlobalData, AnEntryLastsUntilItIsTaken) {
    GlobalData data;
    data.Post(5);
    data.Post(2.5f);
    data.Post("key", 7);
    EXPECT_EQ(data.Peek<int>(), 5);
    EXPECT_EQ(data.Take<int>(), 5);
    // The first Take removed the int, so a second one yields 0; the float and the int under "key"
    // are separate entries and stay.
    EXPECT_EQ(data.Take<int>(), 0);
    EXPECT_EQ(data.Peek<float>(), 2.5f);
    EXPECT_EQ(data.Peek<int>("key"), 7);
}

TEST(Signals, ReachEnabledReceiversIncludingThoseEnabledOnTheWay) {
    CoreSystems core;
    engine::World world;
    std::string heard;
    const auto add = [&](Signal signal, char mark) -> SignalReceiver& {
        auto& receiver = world.Permanent().Add<SignalReceiver>(signal);
        receiver.OnReceive.Subscribe([&heard, mark] { heard += mark; }).Detach();
        return receiver;
    };
    add({"ping"}, 'x').SetEnabled(false);
    add({"pong"}, 'y');
    // This receiver adds another for the same signal during the send, and the new one still hears
    // it.
    add({"ping"}, 'a').OnReceive.Subscribe([&] { add({"ping"}, 'b'); }).Detach();
    world.Permanent().Add<SignalSender>(Signal{"ping"}).Send();
    EXPECT_EQ(heard, "ab");
}

TEST(SlimProxy, FindsByTypeOrAmongActiveObjectsByName) {
    engine::World world;
    auto& hidden = world.Permanent().CreateChild("Hidden").Add<SignalSender>(Signal{});
    auto& shown = world.Permanent().CreateChild("Shown").Add<SignalSender>(Signal{});
    hidden.Object().SetActive(false);

    SlimProxy<SignalSender> proxy;
    EXPECT_EQ(proxy.Reference(world), &hidden);
    // A name is looked up among active objects only, without regard to case, while the search by
    // type above also finds an inactive one.
    proxy.InstanceName = "hidden";
    EXPECT_THROW(proxy.Locate(world), std::logic_error);
    proxy.InstanceName = "SHOWN";
    EXPECT_EQ(proxy.Reference(world), &shown);
}

TEST(Settings, AreWrittenOnlyWhenTheyChange) {
    engine::Preferences store;
    // The stored 5 reads as true, so the first SetValue(false) is a change and the second is not.
    store.SetInt("MuteSfx", 5);
    SettingsManager settings(store);
    std::vector<bool> changes;
    settings.MuteSfx.ValueChanged.Subscribe([&](bool value) { changes.push_back(value); }).Detach();

    settings.MuteSfx.SetValue(false);
    settings.MuteSfx.SetValue(false);
    settings.TiltControlsSensitivity.SetValue(55);
    EXPECT_THAT(changes, testing::ElementsAre(false));
    EXPECT_EQ(store.GetInt("MuteSfx", -1), 0);
    EXPECT_FALSE(store.HasKey("TiltControlsSensitivity"));
}

} // namespace
} // namespace vellora
