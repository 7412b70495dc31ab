#pragma once

#include "server/http/Message.h"

namespace vellora::server {

/// Makes any text safe as an element's content and as a quoted attribute.
std::string EscapeHtml(std::string_view text);

/// A plain page under a banner that marks it as the local server's. `body` is HTML.
Response Page(std::string_view title, std::string_view body, int status = 200);

} // namespace vellora::server
