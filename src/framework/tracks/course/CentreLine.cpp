/*
 * Turns the described sections into a line with one sample a metre, then answers where a distance
 * or a point of the map lies on it. The constructor lays the sections out, blends their values
 * around the borders and adds up heading and slope metre by metre. Because of the even spacing, a
 * sample's index is also its distance, which the lookups rely on. The searches by Z also need Z to
 * rise from sample to sample. Locate chains them: a coarse search for a nearby sample, a
 * projection onto the line, then the offset from the cross-section there.
 */
#include "framework/tracks/course/CentreLine.h"

#include "framework/tracks/course/Shaping.h"
#include "math/DMath.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vellora {
namespace {

using engine::Lerp;
using engine::Radians;

/// The metres over which one section's values turn into the next one's.
constexpr float GentleEase = 50;
// Applies to the slope alone, where a section starts with a jump: the short ease keeps the edge
// sharp.
constexpr float LipEase = 7;
constexpr float RollLength = 55;
constexpr size_t SearchStride = 8;

/// A section at its place on the line.
struct Stretch {
    // The middle of the change from the section before; half of Ease lies on either side of it.
    float Begin;
    float Ease;
    CourseSection Section;
};

/// The described sections, between a level platform for the start hut and the finish arena.
std::vector<Stretch> LayOut(const std::vector<CourseSection>& sections) {
    const CourseSection& first = sections.front();
    // 10 metres. The first section's change is centred there and 5 metres long, so it is over at
    // 12.5, before the skier's place at 14.
    constexpr float Platform = CentreLine::StartDistance - 4;
    std::vector<Stretch> stretches;
    stretches.push_back({0, 0, {.Length = Platform, .Slope = 1, .Width = first.Width, .Forest = first.Forest}});
    stretches.push_back({Platform, 5, first});
    float begin = CentreLine::StartDistance + first.Length;
    for (size_t i = 1; i < sections.size(); ++i) {
        // Beside a short section the ease shrinks: a 20 metre one allows 30 metres, 15 on either
        // side of the border.
        const float room = 1.5f * std::min(sections[i - 1].Length, sections[i].Length);
        stretches.push_back({begin, std::min(GentleEase, room), sections[i]});
        begin += sections[i].Length;
    }
    const CourseSection arena{.Length = CentreLine::RunOut, .Slope = 0, .Width = 46, .Forest = sections.back().Forest};
    // Half an ease beyond the finish, so that the change to the arena begins at the finish and is
    // complete 50 metres after it.
    stretches.push_back({begin + GentleEase / 2, GentleEase, arena});
    return stretches;
}

/// A value of the sections at a distance, each change eased in around the border where it happens.
template <typename Value>
float Eased(const std::vector<Stretch>& stretches, float distance, Value value, bool hasLips = false) {
    float result = std::invoke(value, stretches.front().Section);
    // Starts at 1, so the first stretch's ease of 0 is not divided by. Stopping early loses
    // nothing: Begin rises along the list, and no ease reaches further than 25 metres ahead of it.
    for (size_t i = 1; i < stretches.size() && stretches[i].Begin - GentleEase < distance; ++i) {
        const Stretch& stretch = stretches[i];
        const float ease = hasLips && stretch.Section.StartsWithJump ? LipEase : stretch.Ease;
        const float change = std::invoke(value, stretch.Section) - std::invoke(value, stretches[i - 1].Section);
        // The changes add up to the current section's value. From a width of 30 to one of 40, the
        // border itself has 30 + 10 * 0.5 = 35.
        result += change * Shaping::SmoothStep(-ease / 2, ease / 2, distance - stretch.Begin);
    }
    return result;
}

/// The degrees that a section's rolls add to its slope: a whole number of waves, so that they cost no height.
float RollAngle(const std::vector<Stretch>& stretches, float distance) {
    for (const auto& [begin, ease, section] : stretches) {
        const float share = (distance - begin) / section.Length;
        if (section.Rolls > 0 && share >= 0 && share < 1) {
            // Rounded to the nearest whole number, at least one: 100 metres make 2 waves of 50.
            // The sine is 0 at both ends, so the slope does not leap there, and its minus sign
            // makes a wave begin with the flatter half.
            const float waves = std::max(1.0f, std::floor(section.Length / RollLength + 0.5f));
            return -section.Rolls * DMath::Sin(Radians(360 * waves * share));
        }
    }
    return 0;
}

// Turn is the whole section's: 90 degrees over 180 metres are 0.5 a metre.
float TurnPerMetre(const CourseSection& section) {
    return section.Turn / section.Length;
}

// A positive bank falls towards the inside of the bend, whichever way it turns. The radians stand
// in for the tangent, which is close at these angles: 10 degrees give 0.175 instead of 0.176.
float Tilt(const CourseSection& section) {
    return Radians(section.Turn < 0 ? -section.Bank : section.Bank);
}

// The metres by which the point lies in front of the sample's cross-section, negative behind it.
float Ahead(const CrossSection& sample, float x, float z) {
    return (x - sample.Centre.x) * sample.Forward.x + (z - sample.Centre.z) * sample.Forward.z;
}

} // namespace

CentreLine::CentreLine(const std::vector<CourseSection>& sections) {
    for (const CourseSection& section : sections) {
        finishDistance += section.Length;
    }
    const std::vector<Stretch> stretches = LayOut(sections);
    engine::Vector3 centre(0);
    float heading = 0;
    for (float distance = 0; distance <= finishDistance + RunOut; ++distance) {
        const engine::Vector3 forward(DMath::Sin(Radians(heading)), 0, DMath::Cos(Radians(heading)));
        samples.push_back({.Centre = centre,
                           .Forward = forward,
                           .HalfWidth = Eased(stretches, distance, &CourseSection::Width) / 2,
                           .Tilt = Eased(stretches, distance, Tilt),
                           .Ice = Eased(stretches, distance, &CourseSection::Ice),
                           .Forest = Eased(stretches, distance, &CourseSection::Forest),
                           .Rocks = Eased(stretches, distance, &CourseSection::Rocks)});
        // The step to the next sample uses the slope and the turn halfway along it.
        const float middle = distance + 0.5f;
        const float slope =
            Radians(Eased(stretches, middle, &CourseSection::Slope, true) + RollAngle(stretches, middle));
        // A step is one metre along the slope, not on the map, which keeps index and distance
        // equal. A positive slope goes down.
        centre += forward * DMath::Cos(slope) - engine::Vector3(0, DMath::Sin(slope), 0);
        heading += Eased(stretches, middle, TurnPerMetre);
    }
    const float bottom = samples.back().Centre.y;
    for (CrossSection& sample : samples) {
        sample.Centre.y -= bottom;
    }
}

CrossSection CentreLine::At(float distance) const {
    const float clamped = std::clamp(distance, 0.0f, Length());
    // The cap leaves a next sample to blend with; at the very end the share becomes 1.
    const size_t index = std::min(static_cast<size_t>(clamped), samples.size() - 2);
    const float share = clamped - static_cast<float>(index);
    const CrossSection& a = samples[index];
    const CrossSection& b = samples[index + 1];
    return {.Centre = a.Centre + (b.Centre - a.Centre) * share,
            .Forward = a.Forward + (b.Forward - a.Forward) * share,
            .HalfWidth = Lerp(a.HalfWidth, b.HalfWidth, share),
            .Tilt = Lerp(a.Tilt, b.Tilt, share),
            .Ice = Lerp(a.Ice, b.Ice, share),
            .Forest = Lerp(a.Forest, b.Forest, share),
            .Rocks = Lerp(a.Rocks, b.Rocks, share)};
}

float CentreLine::DistanceAtZ(float z) const {
    const size_t index = SampleAtZ(z);
    const float from = samples[index].Centre.z;
    return static_cast<float>(index) + std::clamp((z - from) / (samples[index + 1].Centre.z - from), 0.0f, 1.0f);
}

std::optional<CoursePlace> CentreLine::Locate(float x, float z, float reach) const {
    const std::optional<size_t> nearby = NearbySample(x, z, reach);
    if (!nearby) {
        return std::nullopt;
    }
    const float distance = Project(x, z, *nearby);
    const CrossSection section = At(distance);
    const float offset = (x - section.Centre.x) * section.Forward.z - (z - section.Centre.z) * section.Forward.x;
    // Beyond an end, At returns the end's own cross-section and the offset measures only sideways.
    // A point 3 metres to the right and 4 past the end is therefore 5 from the line.
    const float pastEnd = std::max({0.0f, -distance, distance - Length()});
    const float fromLine = std::sqrt(offset * offset + pastEnd * pastEnd);
    if (fromLine > reach) {
        return std::nullopt;
    }
    return CoursePlace{distance, offset, fromLine - section.HalfWidth};
}

/// The last sample before this Z, short of the very last.
size_t CentreLine::SampleAtZ(float z) const {
    // A binary search. Leaving out the first and the last sample keeps the result between 0 and
    // the last but one, so callers may read the sample after it.
    const auto isBefore = [z](const CrossSection& sample) { return sample.Centre.z < z; };
    return static_cast<size_t>(std::partition_point(samples.begin() + 1, samples.end() - 1, isBefore) -
                               samples.begin()) -
           1;
}

/// The nearest of every few samples, searched up and down the hill until Z alone rules out a nearer one.
std::optional<size_t> CentreLine::NearbySample(float x, float z, float reach) const {
    std::optional<size_t> nearest;
    // The margin of one stride is for the samples that are skipped: a point within reach of the
    // line may be further than that from the nearest visited one.
    float best = (reach + SearchStride) * (reach + SearchStride);
    const auto visit = [&](size_t index) {
        const float dx = samples[index].Centre.x - x;
        const float dz = samples[index].Centre.z - z;
        if (dx * dx + dz * dz < best) {
            best = dx * dx + dz * dz;
            nearest = index;
        }
        // Z only moves further away in the direction of the search, so once it alone exceeds the
        // best distance, no later sample can win.
        return dz * dz <= best;
    };
    const size_t first = SampleAtZ(z);
    for (size_t index = first; index < samples.size() && visit(index); index += SearchStride) {
    }
    for (size_t index = first; index >= SearchStride && visit(index - SearchStride); index -= SearchStride) {
    }
    return nearest;
}

/// The distance of the cross-section that passes through the point.
float CentreLine::Project(float x, float z, size_t nearby) const {
    size_t index = nearby;
    while (index > 0 && Ahead(samples[index], x, z) < 0) {
        --index;
    }
    while (index + 1 < samples.size() && Ahead(samples[index + 1], x, z) >= 0) {
        ++index;
    }
    const float ahead = Ahead(samples[index], x, z);
    // Before the first sample or past the last one, the line is extended straight on, giving a
    // negative distance or one above Length().
    if (ahead < 0 || index + 1 == samples.size()) {
        return static_cast<float>(index) + ahead;
    }
    // The point lies between two cross-sections and divides the metre in proportion: 0.3 ahead of
    // sample 40 and 0.7 behind sample 41 is 40.3. The divisor is above 0, as the first value is
    // not negative here and the second is.
    return static_cast<float>(index) + ahead / (ahead - Ahead(samples[index + 1], x, z));
}

} // namespace vellora
