#pragma once

#include <string>

namespace vellora {

struct PlayerMetaData;

namespace engine {
class Localization;
struct Device;
} // namespace engine

/// The "mailto:" link of a message to the support, whose body lists the player, the build and the device.
std::string SupportMailUrl(const std::string& address, const PlayerMetaData& player, const engine::Device& device,
                           const engine::Localization& localization);

} // namespace vellora
