#pragma once

#include "engine/widgets/text/TextStyle.h"

#include <string>
#include <vector>

namespace vellora::engine {

struct StyledCharacter {
    char32_t Code = 0;
    /// The fixed advance that `<mspace>` sets, in ems; 0 outside it.
    float Cell = 0.0f;
    /// An index into `StyledText::Links`; -1 outside a link.
    int Link = -1;
    const MarkupStyle* Style = nullptr;
};

struct StyledText {
    std::vector<StyledCharacter> Characters;
    /// The id of each link.
    std::vector<std::string> Links;
};

/// With `markup`, reads `<mspace=0.6em>`, `<link="id">` and `<style="Name">` and their closing tags; any other "<" is
/// text.
StyledText ReadText(std::string_view utf8, const TextStyle& style, bool markup);

} // namespace vellora::engine
