#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>

namespace vellora::engine {

bool Platform::OpenUrl(const std::string& url) {
    // Without a scheme the handler could take the text for an option or a file.
    const auto schemeEnd = std::find_if_not(url.begin(), url.end(), [](unsigned char c) { return std::isalpha(c); });
    return schemeEnd != url.begin() && schemeEnd != url.end() && *schemeEnd == ':' && Launch(url);
}

} // namespace vellora::engine
