/*
 * Turns a comma-separated text into a Shot by starting from the defaults and letting each setting
 * replace a value or add an item. An empty text therefore gives the default shot.
 */
#include "figures/Shot.h"

#include <map>
#include <sstream>

namespace vellora {

Shot Shot::Parse(const std::string& text) {
    // Pointers to members let one branch below set all the numeric settings.
    static const std::map<std::string, float Shot::*> Numbers{{"time", &Shot::Time},
                                                              {"yaw", &Shot::Yaw},
                                                              {"pitch", &Shot::Pitch},
                                                              {"distance", &Shot::Distance},
                                                              {"height", &Shot::Height}};
    Shot shot;
    std::istringstream settings(text);
    for (std::string setting; std::getline(settings, setting, ',');) {
        const std::size_t equals = setting.find('=');
        // Without an equals sign the key is the whole setting, so "Suit Bolt" is taken as an item,
        // while "yaw=180" splits into "yaw" and "180".
        const std::string key = setting.substr(0, equals);
        if (key == "female") {
            shot.BodyType = SkierBodyType::Female;
        } else if (equals == std::string::npos) {
            shot.Items.push_back(setting);
        } else if (key == "clip") {
            shot.Clip = setting.substr(equals + 1);
        } else if (Numbers.contains(key)) {
            shot.*Numbers.at(key) = std::stof(setting.substr(equals + 1));
        } else {
            throw std::invalid_argument("A shot has no setting named " + key + ".");
        }
    }
    return shot;
}

} // namespace vellora
