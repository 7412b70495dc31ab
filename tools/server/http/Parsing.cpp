/*
 * Turns the bytes of an HTTP/1 request's head into a `RequestHead`, or into the status with which
 * to refuse it. `ParseHead` takes four steps in order: the request line, the headers, the framing
 * of the body, and last the target, whose path and query are decoded. Each step gives 0 to go on,
 * and the first other value is the answer. Headers go into a map that keeps the first of each
 * name, for reading, and into a multimap that keeps duplicates, for counting.
 */
#include "server/http/Parsing.h"

#include <algorithm>
#include <charconv>

namespace vellora::server {
namespace {

constexpr std::string_view LineEnd = "\r\n";

// Takes an unsigned char because `std::isalnum` is undefined for the negative values a plain char
// can have.
bool IsTokenCharacter(unsigned char c) {
    return std::isalnum(c) != 0 ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// The test for emptiness is needed: `std::all_of` is true of an empty range, so the line ": x"
// would pass as a header without a name.
bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenCharacter);
}

// Checks the characters and the length, not the shape: "a:b:c" passes, but a slash, a blank or an
// "@" does not.
bool IsHostAndPort(std::string_view text) {
    const auto isAllowed = [](unsigned char c) {
        return std::isalnum(c) != 0 || std::string_view(".-_:[]").find(static_cast<char>(c)) != std::string_view::npos;
    };
    return !text.empty() && text.size() <= 261 && std::all_of(text.begin(), text.end(), isAllowed);
}

/// A control character, which has no place in a request's head but a tab between words. A lone line feed is one: a
/// server in front that ends a line at it would read other headers than this one.
bool IsControl(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7f;
}

/// Letters, digits and marks only, since escapes stand for the rest.
bool IsTarget(std::string_view text) {
    return text.starts_with('/') &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Without this, `substr` would throw for a text of blanks alone, as `first` would lie past its
    // end.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// Takes the text up to the next line end off `rest`.
std::string_view NextLine(std::string_view& rest) {
    const std::size_t end = rest.find(LineEnd);
    const std::string_view line = rest.substr(0, end);
    // A last line without a line end empties `rest`, which ends the loop in `ReadHeaders`.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + LineEnd.size());
    return line;
}

/// Gives 0, or the status of the failure.
int ReadRequestLine(std::string_view line, Request& request, std::string_view& target) {
    // The target is all that lies between the first and the last space. "GET /a b HTTP/1.1" gives
    // "/a b", which `IsTarget` then refuses for its space.
    const std::size_t firstSpace = line.find(' ');
    const std::size_t lastSpace = line.rfind(' ');
    // With a single space both searches find the same place, so "GET /" stops here and the length
    // of the target below cannot wrap around.
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) {
        return Status::BadRequest;
    }
    request.Method = line.substr(0, firstSpace);
    target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = line.substr(lastSpace + 1);
    if (!IsToken(request.Method) || !IsTarget(target) || (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return Status::BadRequest;
    }
    if (target.size() > RequestHead::MaxTargetLength) {
        return Status::UriTooLong;
    }
    // Comes after the syntax and the length, so that 405 is given only for a line that is
    // otherwise sound.
    const bool isKnown = request.Method == "GET" || request.Method == "POST" || request.Method == "PUT";
    return isKnown ? 0 : Status::MethodNotAllowed;
}

/// Duplicates count, so that two lengths or hosts are noticed.
int ReadHeaders(std::string_view rest, Request& request, std::multimap<std::string, std::string>& all) {
    while (!rest.empty()) {
        const std::string_view line = NextLine(rest);
        if (line.empty()) {
            break;
        }
        const std::size_t colon = line.find(':');
        const std::string_view value = colon == std::string_view::npos ? "" : TrimBlanks(line.substr(colon + 1));
        const bool isClean = std::none_of(value.begin(), value.end(), IsControl);
        // The name is not trimmed, so "Host : a" and a continued line that starts with a blank
        // both fail as tokens.
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)) || !isClean) {
            return Status::BadRequest;
        }
        // Tested before adding, so 64 headers pass and the 65th is refused.
        if (all.size() == RequestHead::MaxHeaderCount) {
            return Status::HeaderFieldsTooLarge;
        }
        const std::string name = ToLower(line.substr(0, colon));
        all.emplace(name, value);
        request.Headers.emplace(name, value);
    }
    return 0;
}

/// Only bodies of a stated length are taken: anything else could be read in two ways by two servers.
int ReadFraming(const std::multimap<std::string, std::string>& all, RequestHead& head) {
    // The count comes from `all`, since `request.Headers` has dropped a second host by now.
    // HTTP/1.0 requests need the header too.
    if (all.count("host") != 1 || !IsHostAndPort(head.Request.Header("host"))) {
        return Status::BadRequest;
    }
    if (all.contains("content-encoding") || head.Request.Header("content-type").starts_with("multipart/form-data")) {
        return Status::UnsupportedMediaType;
    }
    if (all.contains("transfer-encoding")) {
        return all.contains("content-length") ? Status::BadRequest : Status::LengthRequired;
    }
    if (all.count("content-length") > 1) {
        return Status::BadRequest;
    }
    const std::string length = head.Request.Header("content-length");
    if (all.contains("content-length")) {
        // For an unsigned type `from_chars` takes neither a sign nor leading blanks, and it must
        // reach the end of the text: "+5", "5, 5" and an empty value all get 400.
        const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), head.BodySize);
        if (error == std::errc::result_out_of_range) {
            return Status::PayloadTooLarge;
        }
        if (error != std::errc{} || end != length.data() + length.size()) {
            return Status::BadRequest;
        }
    }
    head.ExpectsContinue = ToLower(head.Request.Header("expect")) == "100-continue" && head.BodySize > 0;
    return head.BodySize > RequestHead::MaxBodySize ? Status::PayloadTooLarge : 0;
}

int ReadTarget(std::string_view target, Request& request) {
    const std::size_t question = target.find('?');
    // The question mark is sought before decoding, so "/a%3Fb?c=1" has the path "/a?b" and the
    // field "c".
    std::optional<std::string> path = DecodePercent(target.substr(0, question), false);
    if (!path) {
        return Status::BadRequest;
    }
    request.Path = std::move(*path);
    if (question != std::string_view::npos && !ReadFields(target.substr(question + 1), request.Fields)) {
        return Status::BadRequest;
    }
    return 0;
}

} // namespace

std::optional<std::size_t> FindHeadEnd(std::string_view received) {
    const std::size_t end = received.find("\r\n\r\n");
    return end == std::string_view::npos ? std::nullopt : std::optional(end + 4);
}

std::variant<RequestHead, int> ParseHead(std::string_view text) {
    RequestHead head;
    std::multimap<std::string, std::string> all;
    std::string_view target;
    // `NextLine` moves `text` past the request line, so this must be a statement of its own before
    // `ReadHeaders` gets the rest. `target` points into the caller's bytes and stays valid until
    // `ReadTarget` needs it.
    int status = ReadRequestLine(NextLine(text), head.Request, target);
    status = status != 0 ? status : ReadHeaders(text, head.Request, all);
    status = status != 0 ? status : ReadFraming(all, head);
    status = status != 0 ? status : ReadTarget(target, head.Request);
    if (status != 0) {
        return status;
    }
    return head;
}

std::optional<std::string> DecodePercent(std::string_view text, bool isForm) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '+' && isForm) {
            decoded += ' ';
        } else if (text[index] != '%') {
            decoded += text[index];
        } else {
            unsigned value = 0;
            const char* digits = text.data() + index + 1;
            // The size is tested first, which keeps `digits + 2` within the text: for "%4", index
            // 0 plus 2 reaches the size of 2, and nothing is read.
            if (index + 2 >= text.size() || std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) {
                return std::nullopt;
            }
            decoded += static_cast<char>(value);
            index += 2;
        }
    }
    return decoded;
}

bool ReadFields(std::string_view text, std::map<std::string, std::string>& fields) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view field = text.substr(0, end);
        // The last field has no "&" after it, so `end + 1` would pass the end of the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (field.empty()) {
            continue;
        }
        const std::size_t equals = field.find('=');
        const auto name = DecodePercent(field.substr(0, equals), true);
        // Names and values are decoded after the split, so "a=1%262" gives "1&2". A field without
        // "=" gets an empty value, and "a=1=2" gives "1=2".
        const auto value = DecodePercent(equals == std::string_view::npos ? "" : field.substr(equals + 1), true);
        if (!name || !value) {
            return false;
        }
        // `emplace` leaves a name that is already there, so the first of two equal names wins.
        fields.emplace(*name, *value);
    }
    return true;
}

} // namespace vellora::server
