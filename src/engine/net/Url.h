#pragma once

#include <string>
#include <string_view>

namespace vellora::engine {

/// Percent-encodes all but letters, digits and "-._~", so that `text` stays one query value.
std::string EscapeQueryValue(std::string_view text);

/// Like `EscapeQueryValue`, and also escapes "." and "..", so that `text` stays one path segment.
std::string EscapePathSegment(std::string_view text);

} // namespace vellora::engine
