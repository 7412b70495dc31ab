/*
 * Reads each country's stripes from a TOML table and registers a function that paints its flag.
 * Reading happens at registration, while painting waits until the registered function is called.
 * Both sides of the address, registering and loading, have to go through FlagAddress to agree.
 */
#include "framework/tracks/CountryFlags.h"

#include "engine/assets/Assets.h"
#include "engine/render/Image.h"
#include "framework/logging/Log.h"
#include "framework/util/detail/TomlFile.h"

#include <toml++/toml.h>

namespace vellora {
namespace {

constexpr engine::PixelSize FlagSize{180, 120};

struct Stripes {
    std::vector<engine::Color> Colors;
    bool AreUpright = false;
};

Stripes ReadStripes(toml::node_view<const toml::node> country) {
    Stripes stripes{.AreUpright = country["upright"].value_or(false)};
    if (const toml::array* colors = country["stripes"].as_array()) {
        for (const toml::node& color : *colors) {
            stripes.Colors.push_back(engine::Color::Hex(color.value_or(0u)));
        }
    }
    return stripes;
}

std::shared_ptr<const engine::Image> Paint(const Stripes& stripes) {
    const int count = static_cast<int>(stripes.Colors.size());
    auto flag = std::make_shared<engine::Image>(FlagSize);
    for (int y = 0; y < FlagSize.Height; ++y) {
        for (int x = 0; x < FlagSize.Width; ++x) {
            // With three upright stripes, x from 0 to 59 gives stripe 0, 60 to 119 gives 1 and 120
            // to 179 gives 2. Lying stripes count the other way: y = 0 gives the last colour and y
            // = 119 the first.
            const int stripe =
                stripes.AreUpright ? x * count / FlagSize.Width : count - 1 - y * count / FlagSize.Height;
            flag->At(x, y) = engine::ToPixel(stripes.Colors.at(static_cast<size_t>(stripe)));
        }
    }
    return flag;
}

} // namespace

std::string FlagAddress(std::string_view country) {
    return fmt::format("Flags/{}", country);
}

void RegisterCountryFlags(engine::Assets& assets, const std::filesystem::path& content) {
    const std::string file = (content / "countries.toml").string();
    try {
        const toml::table countries = TomlFile::Read(file);
        for (const auto& [name, country] : countries) {
            const Stripes stripes = ReadStripes(toml::node_view(country));
            // The stripes are captured by value because the table they were read from is gone once
            // this function returns.
            assets.Register<engine::Image>(FlagAddress(name.str()), [stripes] { return Paint(stripes); });
        }
    } catch (const std::invalid_argument& error) {
        // Flags registered before the error stay registered.
        Korvel::Log::Error("The countries are unusable: {}", error.what());
    }
}

} // namespace vellora
