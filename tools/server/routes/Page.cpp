/*
 * Builds whole HTML pages from a fixed shell with inline styles; the title is escaped here, while
 * the body goes in as it stands, so callers escape request text before they place it there.
 */
#include "server/routes/Page.h"

#include <fmt/core.h>

namespace vellora::server {
namespace {

// Style reaches fmt::format as an argument, not as part of the format string, so its braces need
// no doubling.
constexpr const char* Style = R"(
body { margin: 0; background: #0b1730; color: #eef5ff; font: 17px/1.5 Inter, system-ui, sans-serif; }
header { padding: 10px; background: #ff6a13; color: #0b1730; font-weight: 700; text-align: center; }
main { max-width: 30em; margin: 3em auto; padding: 0 1em; }
label { display: block; margin: 1em 0; }
input { display: block; box-sizing: border-box; width: 100%; padding: 10px; font: inherit; }
button { margin-right: 8px; padding: 10px 24px; font: inherit; }
)";

} // namespace

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (std::string_view("&<>\"'").find(c) == std::string_view::npos) {
            escaped += c;
        } else {
            // The character's code makes a numeric reference, so '<' becomes "&#60;". The bytes of
            // UTF-8 letters take the other branch unchanged.
            escaped += fmt::format("&#{};", static_cast<int>(c));
        }
    }
    return escaped;
}

Response Page(std::string_view title, std::string_view body, int status) {
    return {.Status = status,
            .ContentType = "text/html; charset=utf-8",
            .Body = fmt::format(R"(<!DOCTYPE html>
<html lang="en">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0}</title>
<style>{1}</style>
<header>Local stand-in, served by vellora-server</header>
<main>
<h1>{0}</h1>
{2}
</main>
</html>
)",
                                EscapeHtml(title), Style, body)};
}

} // namespace vellora::server
