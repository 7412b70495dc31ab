/*
 * Fills a loadout from the ten string keys of loadout.toml, nine for the slots a player can wear
 * and one for the head.
 */
#include "progression/customization/DefaultPlayerLoadout.h"

#include "framework/util/detail/TomlFile.h"

#include <toml++/toml.h>

namespace vellora {

DefaultPlayerLoadout DefaultPlayerLoadout::Read(const std::filesystem::path& contentFolder) {
    const toml::table file = TomlFile::Read(contentFolder / "loadout.toml");
    // The closing value() throws when the key is absent or holds no string.
    const auto id = [&file](const char* slot) { return file[slot].value<std::string>().value(); };
    DefaultPlayerLoadout loadout;
    loadout.HelmetGUID = id("helmet");
    loadout.GogglesGUID = id("goggles");
    loadout.SuitGUID = id("suit");
    loadout.SkisGUID = id("skis");
    loadout.GlovesGUID = id("gloves");
    loadout.TauntGUID = id("taunt");
    loadout.TrailGUID = id("trail");
    loadout.MedalGUID = id("medal");
    loadout.IconGUID = id("icon");
    loadout.HeadGUID = id("head");
    return loadout;
}

} // namespace vellora
