#pragma once

#include "ghost/SkierBodyType.h"

#include <string>
#include <vector>

namespace vellora {

/// One picture of a contact sheet.
struct Shot {
    /// From a list such as "female,Suit Bolt,clip=tuck,yaw=180". Throws for a setting that it does not know.
    static Shot Parse(const std::string& text);

    SkierBodyType BodyType = SkierBodyType::Male;
    /// By their name keys without "Item: ". They replace the default parts.
    std::vector<std::string> Items;
    std::string Clip = "idle_loop";
    /// Seconds into the clip.
    float Time = 0.0f;
    /// The camera: degrees round from the front and down, metres from the point that it looks at, and its height.
    float Yaw = 30.0f;
    float Pitch = 8.0f;
    float Distance = 4.2f;
    float Height = 0.95f;
};

} // namespace vellora
