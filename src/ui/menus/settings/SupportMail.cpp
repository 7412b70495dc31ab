/*
 * Builds the support link in two steps: a plain list of facts for the body, then the link around
 * the escaped subject and body.
 */
#include "ui/menus/settings/SupportMail.h"

#include "engine/localization/Localization.h"
#include "engine/net/Url.h"
#include "engine/platform/Device.h"
#include "framework/BuildInformation.h"
#include "progression/profile/PlayerProfile.h"

#include <fmt/core.h>

namespace vellora {

std::string SupportMailUrl(const std::string& address, const PlayerMetaData& player, const engine::Device& device,
                           const engine::Localization& localization) {
    // Listed whole and also cut at the first space: "iOS 17" gives "iOS". Without a space, the
    // whole text appears twice.
    const std::string& system = device.OperatingSystem;
    const std::string body = fmt::format(
        "\nApp Name: Vellora\nApp Identifier: {}\nUsername: {}\nUser Id: {}\nApp Version: {}\nCountry Code: {}"
        "\nDevice Model: {}\nLanguage Code: {}\nOS Version: {}\nOS: {}\n",
        device.ApplicationIdentifier, player.DisplayName, player.Id, BuildInformation::VersionString(), player.Location,
        device.Model, localization.SelectedLocale().Code, system, system.substr(0, system.find(' ')));
    // Unescaped, a line break or an "&" in a player's name could end the body early.
    return fmt::format("mailto:{}?subject={}&body={}", address,
                       engine::EscapeQueryValue(localization.Get("Settings: Support Subject")),
                       engine::EscapeQueryValue(body));
}

} // namespace vellora
