#pragma once

#include "base/Bytes.h"
#include "math/DVector2.h"
#include "math/DVector3.h"
#include "track/Weather.h"

#include <memory>
#include <string>

namespace vellora {

namespace proto {
class SimFeatureMap;
}

/// The area that a map covers, in metres along the world's X and Z.
struct FeatureMapTransform {
    DVector2 WorldSize;
    DVector2 WorldCenter;
};

/// A byte raster laid over the track's horizontal plane. Its columns run along X and its rows along Z.
class SimFeatureMap {
public:
    static constexpr std::string_view FileName = "FeatureMaps.bytes";

    /// A map without a raster, which reads 0 everywhere.
    SimFeatureMap() = default;
    /// Pixel (x, y) is `bitmap[x + width * y]`. Both throw FormatError for a raster that doesn't fill its size.
    SimFeatureMap(int width, int height, std::string name, const FeatureMapTransform& transform, Bytes bitmap);
    explicit SimFeatureMap(const proto::SimFeatureMap& message);

    void Store(proto::SimFeatureMap& message) const;

    /// The pixel under the position; outside the map, the nearest one on its border. Pixel x is centred on x / width
    /// of the way across, not half a pixel further.
    uint8_t GetFeature(const DVector3& position) const;

    /// From world X and Z to map units: 0 to 1 across the map.
    DVector2 WorldToRelativeSpace(DVector2 worldspace) const;

    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& DebugName() const { return debugName; }

    bool operator==(const SimFeatureMap&) const = default;

private:
    void CheckRaster() const;

    Bytes bitmap;
    int width = 0;
    int height = 0;
    std::string debugName;
    DVector2 worldScaleToImageScale;
    DVector2 worldPositionToImagePosition;
};

/// A track's maps, of which any may be null.
struct SimFeatureMapContainer {
    /// 255 on the piste, 0 where the skier crashes.
    std::shared_ptr<const SimFeatureMap> Crash;
    /// The ground maps, whose byte blends the surface presets.
    std::shared_ptr<const SimFeatureMap> Default, Ice, Sun, Snow, Rain;

    /// Default for a weather without a slot of its own, but not for one whose slot is empty.
    const std::shared_ptr<const SimFeatureMap>& GetFeatureMapForWeather(Weather weather) const;
};

/// The plain message, without the compressed container.
Bytes SerializeFeatureMapList(const SimFeatureMapContainer& maps);
/// Throws FormatError.
SimFeatureMapContainer DeserializeFeatureMapList(ByteView bytes);

} // namespace vellora
