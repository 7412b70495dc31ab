/*
 * Reads one byte of a raster for a world position, and converts a track's set of such rasters to
 * and from a single protobuf message. Both constructors that take a raster end in CheckRaster,
 * which is what lets GetFeature index the bitmap without a check of its own. A lookup shifts and
 * scales the position to map units, then rounds and clamps it to a pixel. Saving and loading walk
 * the same Slots table, so a null map becomes an absent field and comes back as null.
 */
#include "track/SimFeatureMap.h"

#include "base/Messages.h"
#include "math/detail/MathProto.h"
#include "track/FeatureMaps.pb.h"

namespace vellora {
namespace {

using Message = proto::SimFeatureMapContainer;

// Ties one map of the container to the three generated accessors of its message field. A map
// without an entry in Slots is neither written nor read.
struct Slot {
    std::shared_ptr<const SimFeatureMap> SimFeatureMapContainer::*Map;
    bool (Message::*IsStored)() const;
    const proto::SimFeatureMap& (Message::*Stored)() const;
    proto::SimFeatureMap* (Message::*Add)();
};

constexpr Slot Slots[] = {
    {&SimFeatureMapContainer::Crash, &Message::has_crash, &Message::crash, &Message::mutable_crash},
    {&SimFeatureMapContainer::Default, &Message::has_default_weather, &Message::default_weather,
     &Message::mutable_default_weather},
    {&SimFeatureMapContainer::Ice, &Message::has_ice, &Message::ice, &Message::mutable_ice},
    {&SimFeatureMapContainer::Sun, &Message::has_sun, &Message::sun, &Message::mutable_sun},
    {&SimFeatureMapContainer::Snow, &Message::has_snow, &Message::snow, &Message::mutable_snow},
    {&SimFeatureMapContainer::Rain, &Message::has_rain, &Message::rain, &Message::mutable_rain},
};

// With 100 pixels, 0.504 gives 50, while 1 gives 100 and is clamped to 99. The count must be at
// least 1.
int PixelIndex(F64 relative, int pixelCount) {
    return DMath::Clamp(DMath::RoundToInt(relative * pixelCount), 0, pixelCount - 1);
}

} // namespace

// Keeps the inverse size and the negated centre, so a lookup only adds and multiplies: a WorldSize
// of 200 by 100 becomes 0.005 by 0.01. Both sizes are divisors and must not be zero.
SimFeatureMap::SimFeatureMap(int width, int height, std::string name, const FeatureMapTransform& transform,
                             Bytes bitmap)
    : bitmap(std::move(bitmap)), width(width), height(height), debugName(std::move(name)),
      worldScaleToImageScale(DMath::ONE / transform.WorldSize.X, DMath::ONE / transform.WorldSize.Y),
      worldPositionToImagePosition(-transform.WorldCenter) {
    CheckRaster();
}

// The message already holds the inverted size and negated centre, so they are not converted again.
SimFeatureMap::SimFeatureMap(const proto::SimFeatureMap& message)
    : bitmap(message.bitmap().begin(), message.bitmap().end()), width(message.width()), height(message.height()),
      debugName(message.debug_name()), worldScaleToImageScale(FromProto(message.world_scale_to_image_scale())),
      worldPositionToImagePosition(FromProto(message.world_position_to_image_position())) {
    CheckRaster();
}

void SimFeatureMap::CheckRaster() const {
    // The product is taken in 64 bits because 70000 * 70000 overflows an int. A bitmap longer than
    // needed passes, and so does an empty one of any size.
    if (!bitmap.empty() && (width <= 0 || height <= 0 || int64_t{width} * height > std::ssize(bitmap))) {
        throw FormatError("A feature map's raster does not match its size.");
    }
}

void SimFeatureMap::Store(proto::SimFeatureMap& message) const {
    SetUnlessEmpty(message, &proto::SimFeatureMap::mutable_bitmap, AsText(bitmap));
    SetUnlessZero(message, &proto::SimFeatureMap::set_width, width);
    SetUnlessZero(message, &proto::SimFeatureMap::set_height, height);
    SetUnlessEmpty(message, &proto::SimFeatureMap::mutable_debug_name, debugName);
    ToProto(worldScaleToImageScale, *message.mutable_world_scale_to_image_scale());
    ToProto(worldPositionToImagePosition, *message.mutable_world_position_to_image_position());
}

uint8_t SimFeatureMap::GetFeature(const DVector3& position) const {
    // Must come before PixelIndex, since a map without a raster may have a width and height of 0.
    if (bitmap.empty()) {
        return 0;
    }
    // The vector's Y carries world Z; the height above ground plays no part.
    const DVector2 relative = WorldToRelativeSpace({position.X, position.Z});
    const auto column = static_cast<size_t>(PixelIndex(relative.X, width));
    const auto row = static_cast<size_t>(PixelIndex(relative.Y, height));
    return bitmap[row * static_cast<size_t>(width) + column];
}

DVector2 SimFeatureMap::WorldToRelativeSpace(DVector2 worldspace) const {
    // With centre 50 and size 200, world X 100 gives 50 * 0.005 + 0.5 = 0.75; the centre itself
    // gives 0.5.
    const DVector2 fromCentre = worldspace + worldPositionToImagePosition;
    return {fromCentre.X * worldScaleToImageScale.X + DMath::HALF,
            fromCentre.Y * worldScaleToImageScale.Y + DMath::HALF};
}

// The reference points into the container and must not outlive it. No weather leads to Crash.
const std::shared_ptr<const SimFeatureMap>& SimFeatureMapContainer::GetFeatureMapForWeather(Weather weather) const {
    switch (weather) {
        case Weather::ICE: return Ice;
        case Weather::SUN: return Sun;
        case Weather::SNOW: return Snow;
        case Weather::RAIN: return Rain;
        default: return Default;
    }
}

Bytes SerializeFeatureMapList(const SimFeatureMapContainer& maps) {
    Message message;
    for (const Slot& slot : Slots) {
        if (const auto& map = maps.*slot.Map) {
            // The mutable accessor marks its field as present, so it may be called only for a map
            // that exists.
            map->Store(*(message.*slot.Add)());
        }
    }
    return SerializeMessage(message);
}

SimFeatureMapContainer DeserializeFeatureMapList(ByteView bytes) {
    const auto message = ParseMessage<Message>(bytes, "The feature map file");
    SimFeatureMapContainer maps;
    for (const Slot& slot : Slots) {
        // An absent field would read as a default message and turn a null map into an empty one.
        if ((message.*slot.IsStored)()) {
            maps.*slot.Map = std::make_shared<SimFeatureMap>((message.*slot.Stored)());
        }
    }
    return maps;
}

} // namespace vellora
