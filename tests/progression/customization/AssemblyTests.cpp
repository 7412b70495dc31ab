/*
 * Builds a skier from small hand-made templates and checks how its parts are loaded, mounted,
 * tinted, layered and replaced. The templates are registered under item addresses, the assembler
 * turns the chosen items into objects on a rig, and the setter chooses those items from a loadout,
 * from the player's outfit or from a ghost's. Loading takes world time, so a test changes a part
 * or applies a loadout, calls Settle, and then looks at the scene. The last test needs no skier:
 * it fills in the missing clips of a taunt.
 */
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "progression/customization/ItemAssets.h"
#include "progression/customization/assembly/CustomizationSetter.h"
#include "progression/customization/poses/TauntCustomization.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The short names serve as the body argument throughout and as the keys under which each body's
// models are registered.
constexpr auto Male = SkierBodyType::Male;
constexpr auto Female = SkierBodyType::Female;
constexpr int DownsampleLayer = 9;
constexpr int SkierLayer = 5;

// Serves as the rig of both bodies. It offers the one attachment point "Top", on the skull, and a
// bone named "Spine" to which cloth can be bound.
void BuildRig(SceneObject& rig) {
    rig.Add<AttachmentPointTargetDefinition>().Targets = {{{"Top"}, rig.CreateChild("Spine").CreateChild("Skull")}};
}

// Has one source with a matching target and one without. "Top" puts the hat on the skull, while
// "Nowhere" has no counterpart in the rig, so "Loose" must stay outside it.
void BuildHat(SceneObject& root) {
    SceneObject& hat = root.CreateChild("Hat");
    hat.GetTransform().SetLocalPosition({0, 0.1f, 0});
    hat.Add<MeshRenderer>();
    root.Add<AttachmentPointSourceDefinition>().Sources = {{{"Nowhere"}, root.CreateChild("Loose")}, {{"Top"}, hat}};
}

// The bones are the model's own objects and have to be exchanged for the rig's by name. "Spine"
// exists there, "Tail" does not.
void BuildCloth(SceneObject& root) {
    root.CreateChild("Cloth").Add<SkinnedMeshRenderer>().Bones = {root.CreateChild("Spine"), root.CreateChild("Tail")};
}

// Arrives with a layer of its own, which the assembler has to leave alone.
void BuildSpray(SceneObject& root) {
    root.CreateChild("Spray").SetLayer(DownsampleLayer);
}

struct FakePlayer : IPlayerOutfit {
    std::optional<Outfit> PlayerOutfit() const override { return Wears; }
    const Event<>& PlayerLoaded() const override { return Loaded; }

    std::optional<Outfit> Wears;
    Event<> Loaded;
};

struct FakeRace : IRaceFacts {
    // No object counts as a ghost here, so the ghost test has to set the setter's IsGhostOverride.
    bool IsGhost(const SceneObject&) const override { return false; }
    std::optional<Outfit> GhostOutfit() const override { return Ghost; }
    std::optional<bool> HasPlayerWon() const override { return {}; }

    std::optional<Outfit> Ghost;
};

struct AssemblyTest : testing::Test {
    AssemblyTest() {
        // The services and the layer name are in place before the skier is made.
        world.Provide(assets);
        world.Provide<IPlayerOutfit>(player);
        world.Provide<IRaceFacts>(race);
        world.Layers().Set(DownsampleLayer, "Downsample");
        using enum InventoryItemType;
        const std::vector<Color> red(4, Color::Hex(0xFF0000));
        // The items differ in what the tests need: "cap" is tinted and "hood" is not, "coat" lists
        // no female models, and "torn" names a model that is never registered, so its load fails.
        RegisterItems(assets, {{.Id = "cap", .Type = Helmet, .Models = {"hat"}, .FemaleModels = {"hat"}, .Colors = red},
                               {.Id = "hood", .Type = Helmet, .Models = {"hat"}, .FemaleModels = {"hat"}},
                               {.Id = "suit", .Type = Suit, .Models = {"cloth"}, .FemaleModels = {"cloth"}},
                               {.Id = "coat", .Type = Suit, .Models = {"coat"}},
                               {.Id = "torn", .Type = Suit, .Models = {"missing"}},
                               {.Id = "spray", .Type = Trail, .Attachments = {"Top"}}});
        for (const SkierBodyType body : {Male, Female}) {
            assets.RegisterValue<Template>(ItemAddress::Model("hat", body), BuildHat);
            assets.RegisterValue<Template>(ItemAddress::Model("cloth", body), BuildCloth);
            assets.RegisterValue<Template>(ItemAddress::Model("coat", body), BuildCloth);
        }
        assets.RegisterValue<Template>(ItemAddress::Trail("spray", "Top"), BuildSpray);

        skier = &world.Permanent().Instantiate("Skier", [this](SceneObject& root) {
            root.SetLayer(SkierLayer);
            assembler = &root.Add<SkierAssembler>(BuildRig, BuildRig);
            // These two parts also act as the defaults: later tests expect "cap" again whenever a
            // loadout names no usable helmet.
            assembler->Helmet = Item<HelmetCustomizationPart>("cap");
            assembler->Suit = Item<SuitCustomizationPart>("suit");
            setter = &root.Add<CustomizationSetter>();
        });
        Settle();
    }
    // The world is cleared while all members are still alive. Otherwise assets, declared after the
    // world, would be destroyed before the objects that were built from it.
    ~AssemblyTest() override { world.Clear(); }

    template <typename Kind>
    std::shared_ptr<const Kind> Item(const std::string& id) {
        // Gives null if the id names an item of another kind.
        return std::dynamic_pointer_cast<const Kind>(assets.LoadNow<ItemDefinition>(id).Result());
    }

    void Settle() { world.AdvanceBy(0.1); }
    // Dereferences without a check, so it may be called only while a hat is mounted. A test that
    // expects no hat uses Find instead.
    MeshRenderer& Hat() const { return *skier->Find("Hat")->Get<MeshRenderer>(); }

    test::ErrorCapture errors;
    FakePlayer player;
    FakeRace race;
    World world;
    Assets assets{world.GetScheduler()};
    SceneObject* skier = nullptr;
    SkierAssembler* assembler = nullptr;
    CustomizationSetter* setter = nullptr;
};

TEST_F(AssemblyTest, PartsAreMountedBoundAndTinted) {
    SceneObject& rig = *assembler->CurrentRig();
    // The hat hangs on the target of "Top" and keeps its authored offset of 0.1 from it.
    EXPECT_EQ(Hat().Object().Parent(), rig.Find("Skull"));
    EXPECT_EQ(Hat().GetTransform().LocalPosition(), Vector3(0, 0.1f, 0));
    EXPECT_FALSE(skier->Find("Loose")->IsWithin(rig));
    EXPECT_EQ(Hat().Properties.GetColor("_Accent_2"), Color::Hex(0xFF0000));
    EXPECT_TRUE(Hat().Properties.GetTexture("_MatCap_Base"));

    const auto& cloth = *skier->GetInChildren<SkinnedMeshRenderer>();
    // A bone that the rig lacks becomes null in its place. The list keeps its length, because skin
    // weights refer to bones by index.
    EXPECT_THAT(cloth.Bones, ElementsAre(Ref(*rig.Find("Spine")), nullptr));
    // Untinted: it carries the wearer's number alone.
    EXPECT_FALSE(cloth.Properties.Has("_Accent_Base"));
    EXPECT_TRUE(cloth.Properties.Has("_Bib"));

    // The variant is edited in place and the helmet is not set again. No frame passes before the
    // check, so OnValidate itself has to recolour the mounted hat.
    assembler->Helmet->ColorVariant->Accents[2].Tint = Color::Hex(0x0000FF);
    assembler->Helmet->ColorVariant->OnValidate();
    EXPECT_EQ(Hat().Properties.GetColor("_Accent_2"), Color::Hex(0x0000FF));
}

TEST_F(AssemblyTest, PartsTakeTheSkiersLayerUnlessTheyHaveAPassOfTheirOwn) {
    assembler->Trail = Item<TrailCustomizationPart>("spray");
    Settle();
    EXPECT_EQ(skier->Find("Spray")->Layer(), DownsampleLayer);
    EXPECT_EQ(Hat().Object().Layer(), SkierLayer);

    // Only the parts move to layer 7. The skull is the hat's parent and belongs to the rig, so it
    // stays on layer 5.
    assembler->ApplyLayerToVisibleParts(7);
    EXPECT_EQ(Hat().Object().Layer(), 7);
    EXPECT_EQ(skier->Find("Skull")->Layer(), SkierLayer);
}

TEST_F(AssemblyTest, AReplacementHidesEverythingUntilItIsOn) {
    int changes = 0;
    int completions = 0;
    const Connection changed = assembler->OnPartsChanged.Subscribe([&] { ++changes; });
    const Connection loaded = assembler->OnAllPartsLoaded.Subscribe([&] { ++completions; });
    Settle();
    // Both subscriptions begin after the constructor has settled, so time that passes without a
    // change must report nothing.
    EXPECT_EQ(changes, 0);

    // The helmet is untouched, yet the hat is hidden too: nothing shows while any part is pending,
    // and a failed part stays pending. The load is tried once, not once a frame.
    assembler->Suit = Item<SuitCustomizationPart>("torn");
    Settle();
    EXPECT_FALSE(Hat().IsEnabled());
    EXPECT_EQ(errors.Lines().size(), 1u) << "a failed load is not repeated";

    assembler->Suit = Item<SuitCustomizationPart>("coat");
    Settle();
    EXPECT_TRUE(Hat().IsEnabled());
    // The failed suit never completed, so the one completion belongs to the coat. Both suits are
    // built by BuildCloth, and a second renderer would mean that the old one was left on.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(skier->GetAllInChildren<SkinnedMeshRenderer>().size(), 1u);

    // Taking a part off needs no load, so a single frame is enough, and the hat is removed rather
    // than hidden.
    assembler->Helmet = nullptr;
    world.Advance();
    EXPECT_EQ(skier->Find("Hat"), nullptr);
    EXPECT_EQ(assembler->GetInstantiatedCustomization<HelmetCustomizationPart>(), nullptr);
}

TEST_F(AssemblyTest, EveryChangeOfBodyRebuildsTheSkierWithItsTrail) {
    assembler->Trail = Item<TrailCustomizationPart>("spray");
    std::vector<bool> rigs;
    // The pointer is stored as a bool. Each change must therefore report null first, when the old
    // rig goes, and then the new rig.
    const Connection changed = assembler->CurrentRigChanged.Subscribe([&](SceneObject* rig) { rigs.push_back(rig); });
    for (const SkierBodyType body : {Female, Male, Female}) {
        rigs.clear();
        assembler->SkierType = body;
        Settle();
        EXPECT_THAT(rigs, ElementsAre(false, true));
        EXPECT_TRUE(assembler->CurrentRig()->Find("Hat"));
        EXPECT_TRUE(assembler->CurrentRig()->Find("Spray"));
    }
}

TEST_F(AssemblyTest, AnIdThatNamesNoPartOfItsKindWearsTheDefaultWithoutComplaint) {
    // The first id is valid and puts on "hood", so the "cap" of the next row proves a return to
    // the default and not merely that nothing changed. "suit" is a real item of the wrong kind,
    // and it is treated like an unknown id.
    for (const auto& [id, worn] : {std::pair{"hood", "hood"}, {"../nonsense", "cap"}, {" ", "cap"}, {"suit", "cap"}}) {
        const PlayerLoadout loadout{.HelmetGUID = id, .SuitGUID = "coat"};
        setter->ApplyCustomization(Male, &loadout);
        Settle();
        EXPECT_EQ(assembler->Helmet->GUID, worn) << id;
        EXPECT_EQ(assembler->Suit->GUID, "coat");
    }
    EXPECT_THAT(errors.Lines(), IsEmpty());
}

TEST_F(AssemblyTest, AGivenOutfitWearsTheSettersNumberUntilAnotherIsSet) {
    const PlayerLoadout loadout{.SuitGUID = "coat"};
    setter->Bib = 23;
    setter->ApplyCustomization(Male, &loadout);
    EXPECT_EQ(assembler->Bib, 23);
    setter->ApplyCustomization(Female, nullptr);
    EXPECT_EQ(assembler->Bib, 23) << "dressing again with an outfit of the same wearer keeps his number";
    // Zero is a number like any other here: it replaces 23 and does not mean that the old one is
    // kept.
    setter->Bib = 0;
    setter->ApplyCustomization(Female, &loadout);
    EXPECT_EQ(assembler->Bib, 0);
}

TEST_F(AssemblyTest, TheLatestOfOverlappingLoadoutsWins) {
    const PlayerLoadout first{.HelmetGUID = "hood"};
    const PlayerLoadout second{.SuitGUID = "coat", .TrailGUID = "spray"};
    setter->TrailEnabled = false;
    setter->ApplyCustomization(Male, &first);
    // No time passes between the two calls, so the first loadout is still under way. The second
    // names no helmet and must end with the default "cap"; "hood" would show that the first one
    // still got through. The trail stays off although it is named, because TrailEnabled is false.
    setter->ApplyCustomization(Male, &second);
    Settle();
    EXPECT_EQ(assembler->Helmet->GUID, "cap");
    EXPECT_EQ(assembler->Suit->GUID, "coat");
    EXPECT_EQ(assembler->Trail, nullptr);
}

TEST_F(AssemblyTest, AGhostWearsItsOwnOutfitOrElseThePlayers) {
    setter->IsGhostOverride = true;
    // The race has no ghost outfit yet, so the player's is worn once Loaded is raised.
    player.Wears = Outfit{Male, PlayerLoadout{.HelmetGUID = "hood"}};
    player.Loaded.Raise();
    Settle();
    EXPECT_EQ(assembler->Helmet->GUID, "hood");

    race.Ghost = Outfit{Female, std::nullopt};
    setter->RefreshCustomization();
    Settle();
    EXPECT_EQ(assembler->SkierType, Female);
    EXPECT_EQ(assembler->Helmet->GUID, "hood") << "without a loadout only the body changes";
}

TEST_F(AssemblyTest, ATauntBorrowsTheClipsThatItLacks) {
    // The male intro and loop, then the female ones; "-" is unset.
    const std::pair<std::string, std::string> cases[] = {
        {"-b--", "bbbb"}, {"ab-d", "abad"}, {"--cd", "cdcd"}, {"-b-d", "bbdd"}, {"a---", "a---"}};
    // Each clip's address is its own letter, so the result shows where a clip was borrowed. In
    // "ab-d" the female intro takes the male one, giving "abad". In "-b-d" neither body has an
    // intro, so each takes its own loop, giving "bbdd". In "a---" there is no loop at all, and
    // nothing is filled in.
    for (const auto& [authored, completed] : cases) {
        TauntCustomization taunt;
        const std::array references{&taunt.MaleIntro, &taunt.MaleLoop, &taunt.FemaleIntro, &taunt.FemaleLoop};
        for (std::size_t index = 0; index < references.size(); ++index) {
            *references[index] = {assets, authored[index] == '-' ? "" : authored.substr(index, 1)};
        }
        taunt.CompleteClips();
        std::string result;
        for (const AnimationClipReference* reference : references) {
            result += reference->IsSet() ? reference->Address() : "-";
        }
        EXPECT_EQ(result, completed);
    }
}

} // namespace
} // namespace vellora
