/*
 * Turns the stances and timed keys of the skier's data into clips of sampled bone rotations. The
 * constructor bakes each table that has a `clip`: ReadKeys builds one stance per key, StanceAt
 * draws smooth curves through them, AddChatter shakes the result, and Stance::Solve turns it into
 * the bones that Record appends. The baking is done once, so a lookup afterwards only searches the
 * map.
 */
#include "presentation/skier/figure/ClipLibrary.h"

#include "presentation/skier/detail/SkierData.h"
#include "presentation/skier/figure/Stance.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

constexpr float SamplesPerSecond = 30.0f;

// ReadValues uses a name's place in these lists as its slot number, so their order has to follow
// the slots of Stance.
constexpr const char* CentralKeys[] = {"body", "hips", "pelvis", "back", "gaze"};
constexpr const char* LateralKeys[] = {"foot", "ski", "knee", "hand", "elbow", "pole"};

struct Key {
    float Time = 0.0f;
    Stance Pose;
};

void ReadValues(const toml::table& table, Stance& stance) {
    for (int value = 0; value < Stance::CentralCount; ++value) {
        stance.Values[value] = SkierData::Vector3Or(table[CentralKeys[value]], stance.Values[value]);
    }
    for (int value = 0; value < Stance::LateralCount; ++value) {
        const std::string both = LateralKeys[value];
        for (const BodySide side : BodySides) {
            Vector3& slot = stance.Values[Stance::Slot(static_cast<Stance::Lateral>(value), side)];
            // The shared key goes first so that a sided one wins: with `foot` and `footL`, the
            // right foot takes `foot` and the left takes `footL`.
            slot = SkierData::Vector3Or(table[both], slot);
            slot = SkierData::Vector3Or(table[both + (side == BodySide::Left ? "L" : "R")], slot);
        }
    }
}

Stance ReadStance(const toml::table& table, const toml::table& file) {
    Stance stance;
    // Named stances add up, whereas the table's own values then replace the sum: two with 10 and 5
    // degrees of body pitch give 15, unless the table has a `body` itself. `mirror` comes last and
    // turns over the inherited values too.
    for (const std::string& name : SkierData::Texts(table["of"])) {
        const toml::table* named = file[name]["stance"].as_table();
        if (!named) {
            throw std::invalid_argument("There is no stance named " + name + ".");
        }
        stance += ReadStance(*named, file);
    }
    ReadValues(table, stance);
    return table["mirror"].value_or(false) ? stance.Mirrored() : stance;
}

/// A looping clip ends on its first key again.
std::vector<Key> ReadKeys(const toml::table& clip, const toml::table& file) {
    std::vector<Key> keys;
    for (const toml::table* key : SkierData::Tables(clip["keys"])) {
        keys.push_back({(*key)["time"].value_or(0.0f), ReadStance(*key, file)});
    }
    // The value of `loop` is the time at which the first pose returns. Without any keys, `at`
    // throws here.
    if (const auto period = clip["loop"].value<float>()) {
        keys.push_back({*period, keys.at(0).Pose});
    }
    return keys;
}

/// The rate at which a value passes a key: zero where it turns round there, so that it never overshoots.
Vector3 SlopeAt(const std::vector<Key>& keys, std::size_t key, std::size_t slot, bool loops) {
    const std::size_t last = keys.size() - 1;
    if (!loops && (key == 0 || key == last)) {
        return Vector3(0.0f);
    }
    const auto slopeAfter = [&](std::size_t first) {
        return (keys[first + 1].Pose.Values[slot] - keys[first].Pose.Values[slot]) /
               (keys[first + 1].Time - keys[first].Time);
    };
    // The first and last key of a loop are the same pose, so each borrows the interval on the
    // other side of the seam and both get one slope.
    const Vector3 in = slopeAfter(key == 0 ? last - 1 : key - 1);
    const Vector3 out = slopeAfter(key == last ? 0 : key);
    Vector3 slope(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        if (in[axis] * out[axis] > 0.0f) {
            // The harmonic mean stays near the gentler side: slopes of 2 and 6 give 24 / 8 = 3.
            slope[axis] = 2.0f * in[axis] * out[axis] / (in[axis] + out[axis]);
        }
    }
    return slope;
}

Stance StanceAt(const std::vector<Key>& keys, float time, bool loops) {
    if (keys.size() == 1) {
        return keys.front().Pose;
    }
    std::size_t key = 0;
    // Stops at the last interval at the latest, so `key + 1` stays valid. With keys at 0, 0.5 and
    // 1, a time of 0.5 stays in the first interval and is its end, t = 1.
    while (key + 2 < keys.size() && keys[key + 1].Time < time) {
        ++key;
    }
    const float span = keys[key + 1].Time - keys[key].Time;
    const float t = InverseLerp(keys[key].Time, keys[key + 1].Time, time);
    Stance stance;
    for (std::size_t slot = 0; slot < stance.Values.size(); ++slot) {
        // A cubic Hermite curve: at t = 0 and t = 1 the slope terms vanish and the keys are met
        // exactly. The span converts slopes per second into slopes per interval.
        stance.Values[slot] = Lerp(keys[key].Pose.Values[slot], keys[key + 1].Pose.Values[slot], SmoothStep(t)) +
                              SlopeAt(keys, key, slot, loops) * (span * t * (1.0f - t) * (1.0f - t)) -
                              SlopeAt(keys, key + 1, slot, loops) * (span * t * t * (1.0f - t));
    }
    return stance;
}

/// The shaking that snow at speed gives the body. Whole numbers of waves keep a loop closed.
void AddChatter(Stance& stance, float phase, float metres) {
    const auto wave = [=](float count, float shift) { return std::sin(2.0f * Pi * (count * phase + shift)) * metres; };
    stance.Values[Stance::Hips].y += wave(3, 0.0f) + wave(7, 0.3f) * 0.5f;
    stance.Values[Stance::Back].x += wave(3, 0.8f) * 120.0f;
    for (const BodySide side : BodySides) {
        const float shift = side == BodySide::Left ? 0.37f : 0.0f;
        stance.Values[Stance::Slot(Stance::Foot, side)].z += wave(2, shift) * 2.0f;
        stance.Values[Stance::Slot(Stance::Hand, side)].y += wave(4, shift);
        stance.Values[Stance::Slot(Stance::Pole, side)].y += wave(5, shift) * 2.5f;
    }
}

void Record(AnimationClip& clip, const Skeleton::Pose& pose) {
    for (int bone = 0; bone < Skeleton::BoneCount; ++bone) {
        clip.Tracks[bone].Rotations.push_back(pose[bone].Rotation);
        // Only the bones without a parent, the hips and the foot goals, get positions. The clip
        // says nothing of the other offsets, which is what lets bodies of different widths share
        // it.
        if (!Skeleton::ParentOf(bone)) {
            clip.Tracks[bone].Positions.push_back(pose[bone].Position);
        }
    }
}

SharedClip Bake(const std::string& name, const toml::table& table, const toml::table& file, bool mirrored) {
    static const Skeleton skeleton({});
    const std::vector<Key> keys = ReadKeys(table, file);
    AnimationClip clip{name, keys.at(keys.size() - 1).Time, table.contains("loop")};
    for (int bone = 0; bone < Skeleton::BoneCount; ++bone) {
        clip.Tracks.push_back({Skeleton::NameOf(bone)});
    }
    // Rounding up keeps a sample on the very end: 0.51 seconds make 16 intervals and 17 samples, a
    // little closer together than 1/30 second.
    const float intervals = std::ceil(clip.Duration * SamplesPerSecond);
    for (int sample = 0; sample <= static_cast<int>(intervals); ++sample) {
        const float phase = InverseLerp(0.0f, intervals, static_cast<float>(sample));
        Stance stance = StanceAt(keys, phase * clip.Duration, clip.Loops);
        AddChatter(stance, phase, table["chatter"].value_or(0.0f));
        // Mirroring after the chatter makes the twin a full reflection, shaking included.
        Record(clip, (mirrored ? stance.Mirrored() : stance).Solve(skeleton));
    }
    return std::make_shared<const AnimationClip>(std::move(clip));
}

} // namespace

ClipLibrary::ClipLibrary(const std::filesystem::path& folder) {
    const toml::table file = SkierData::Read(folder, "all");
    for (const auto& [key, entry] : file) {
        if (const toml::table* clip = SkierData::Node(entry)["clip"].as_table()) {
            const std::string name(key.str());
            clips[name] = Bake(name, *clip, file, false);
            if (const auto twin = (*clip)["mirrored"].value<std::string>()) {
                clips[*twin] = Bake(*twin, *clip, file, true);
            }
        }
    }
}

const SharedClip& ClipLibrary::operator[](const std::string& name) const {
    const auto found = clips.find(name);
    if (found == clips.end()) {
        throw std::invalid_argument("The skier has no clip named " + name + ".");
    }
    return found->second;
}

} // namespace vellora
