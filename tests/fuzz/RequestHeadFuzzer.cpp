/*
 * Takes the part of arbitrary bytes that FindHeadEnd marks as a request head, parses it and checks
 * the outcome. A refusal must use a listed status; an accepted head must keep the limits of
 * RequestHead, and after being written out and parsed again it must equal the first. Of the body,
 * only the stated size and ExpectsContinue are compared.
 */
#include "Fuzzer.h"
#include "server/http/Parsing.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace vellora::fuzz {
namespace {

using server::RequestHead;

constexpr std::array TurnedAway = {400, 405, 411, 413, 414, 415, 431};

bool IsClean(std::string_view text) {
    // A tab may stand inside a header's value. Bytes from 0x80 up pass too, because the unsigned
    // parameter keeps them above 0x20.
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; });
}

/// Escapes every byte but letters and digits, so that the text reads back as it stands.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // Two hex digits are written for every escaped byte, so 0x09 becomes %09 and not %9, which
        // would swallow the character after it.
        escaped += std::isalnum(c) != 0 || c == '/' ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

/// The path and the query again, from what was read of them.
std::string WriteTarget(const server::Request& request) {
    std::string target = Escape(request.Path);
    char separator = '?';
    for (const auto& [name, value] : request.Fields) {
        target += fmt::format("{}{}={}", separator, Escape(name), Escape(value));
        // Set after each field, so only the first one is preceded by '?'. Escape turns '=', '&'
        // and '?' inside names and values into %3D, %26 and %3F, which keeps them apart from the
        // marks written here.
        separator = '&';
    }
    return target;
}

// Ends with the empty line and adds no body, even when the headers state a length, because
// ParseHead is given the head alone.
std::string Write(const RequestHead& head, std::string_view target) {
    std::string text = fmt::format("{} {} HTTP/1.1\r\n", head.Request.Method, target);
    for (const auto& [name, value] : head.Request.Headers) {
        text += fmt::format("{}: {}\r\n", name, value);
    }
    return text + "\r\n";
}

void Check(const RequestHead& head) {
    const server::Request& request = head.Request;
    Require(request.Method == "GET" || request.Method == "POST" || request.Method == "PUT", "the method is known");
    Require(request.Headers.size() <= RequestHead::MaxHeaderCount, "the headers are within their count");
    Require(head.BodySize <= RequestHead::MaxBodySize, "the body is within its size");
    Require(request.Headers.contains("host"), "a head names its host");
    Require(std::all_of(request.Headers.begin(), request.Headers.end(),
                        [](const auto& header) {
                            return IsClean(header.second) && !header.second.starts_with(' ') &&
                                   !header.second.ends_with(' ');
                        }),
            "no header's value holds a control character or the blanks around it");
    Require(!request.Headers.contains("transfer-encoding"), "a body has a stated length only");
    // Escaping every mark makes a target longer, perhaps too long.
    const std::string target = WriteTarget(request);
    if (target.size() > RequestHead::MaxTargetLength) {
        return;
    }
    const auto again = server::ParseHead(Write(head, target));
    // Null when the second parse gave a status instead of a head; the check below tests it first,
    // before it touches a member.
    const auto* reread = std::get_if<RequestHead>(&again);
    Require(reread && reread->Request.Method == request.Method && reread->Request.Path == request.Path &&
                reread->Request.Fields == request.Fields && reread->Request.Headers == request.Headers &&
                reread->BodySize == head.BodySize && reread->ExpectsContinue == head.ExpectsContinue,
            "a head that was read reads back equal");
}

} // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    // The second text goes on after its empty line, so it also covers a head that is followed by
    // body bytes.
    for (const std::string_view head :
         {"GET /content/ghost/12?a=1&b=%20c HTTP/1.1\r\nHost: 127.0.0.1:8471\r\nAccept: */*\r\n\r\n",
          "POST /Client/LoginWithEmailAddress HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\n"
          "Content-Length: 12\r\nExpect: 100-continue\r\n\r\n{\"Email\":1}",
          "PUT /f/x HTTP/1.0\r\nHost: [::1]:80\r\nTransfer-Encoding: chunked\r\n\r\n"}) {
        const ByteView bytes = AsBytes(head);
        seeds.emplace_back(bytes.begin(), bytes.end());
    }
    return seeds;
}

/// As the listener does: the head up to its empty line, and nothing while that has not come.
void Run(ByteView input) {
    const std::string_view text = AsText(input);
    const std::optional<std::size_t> end = server::FindHeadEnd(text);
    if (!end) {
        return;
    }
    // The end counts the characters that belong to the head, so body bytes behind it stay out of
    // the parse.
    const auto parsed = server::ParseHead(text.substr(0, *end));
    if (const int* status = std::get_if<int>(&parsed)) {
        Require(std::find(TurnedAway.begin(), TurnedAway.end(), *status) != TurnedAway.end(),
                "a head is turned away with a documented status");
    } else {
        Check(std::get<RequestHead>(parsed));
    }
}

} // namespace vellora::fuzz
