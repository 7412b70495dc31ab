/*
 * Reads arbitrary bytes as one HTTP request and checks either outcome: a refusal must use a listed
 * status, and an accepted request must keep the limits in Options. Check then writes the accepted
 * request out again through WriteTarget and Write, reads that text and compares the two. Options
 * is shared by the reader and the checks, so both go by the same limits.
 */
#include "Fuzzer.h"
#include "server/http/detail/Reading.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace vellora::fuzz {
namespace {

constexpr std::array TurnedAway = {400, 411, 413, 414, 415, 431};

const server::ListenerOptions Options;

bool IsClean(std::string_view text) {
    // The parameter is an unsigned char so that bytes from 0x80 up don't turn negative and count
    // as control characters. A tab passes, 0x7f doesn't.
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; });
}

/// Escapes every byte but letters and digits, so that the text reads back as it stands.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // '/' is kept too, so a path keeps its segments: "/a b" becomes "/a%20b". The unsigned
        // char matters here as well, since std::isalnum is undefined for most negative values.
        escaped += std::isalnum(c) != 0 || c == '/' ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

/// The path and the query again, from what was read of them.
std::string WriteTarget(const server::Request& request) {
    std::string target = Escape(request.Path);
    // The first field follows '?', later ones '&', and without fields neither is written. Fields a
    // = "1" and b = " c" give ?a=1&b=%20c.
    char separator = '?';
    for (const auto& [name, value] : request.Fields) {
        target += fmt::format("{}{}={}", separator, Escape(name), Escape(value));
        separator = '&';
    }
    return target;
}

// The version is 1.1 whatever the request came with. Header values and body go out unescaped, and
// the body's length isn't computed here: it has to stand among the headers that are copied.
std::string Write(const server::Request& request, std::string_view target) {
    std::string text = fmt::format("{} {} HTTP/1.1\r\n", request.Method, target);
    for (const auto& [name, value] : request.Headers) {
        text += fmt::format("{}: {}\r\n", name, value);
    }
    return text + "\r\n" + request.Body;
}

void Check(const server::Request& request) {
    Require(!request.Method.empty() && request.Method != "HEAD", "a method is read, and HEAD is served as GET");
    Require(request.Headers.size() <= Options.MaxHeaderCount, "the headers are within their count");
    Require(request.Body.size() <= Options.MaxBodySize, "the body is within its size");
    Require(request.Headers.contains("host"), "a request names its host");
    Require(std::all_of(request.Headers.begin(), request.Headers.end(),
                        [](const auto& header) {
                            return IsClean(header.second) && !header.second.starts_with(' ') &&
                                   !header.second.ends_with(' ');
                        }),
            "no header's value holds a control character or the blanks around it");
    Require(!request.Headers.contains("transfer-encoding"), "a body has a stated length only");
    // The leading 0 turns an empty length into 0, where std::stoull would throw; "12" becomes
    // "012", which is still read as decimal 12.
    Require(request.Body.size() == std::stoull("0" + request.Header("content-length")),
            "the body is as long as its length says");
    // Escaping every mark makes a target longer, perhaps too long.
    const std::string target = WriteTarget(request);
    if (target.size() > Options.MaxTargetLength) {
        return;
    }
    const auto again = server::detail::ReadRequest(Write(request, target), Options);
    const auto* reread = std::get_if<server::Request>(&again);
    Require(reread && reread->Method == request.Method && reread->Path == request.Path &&
                reread->Fields == request.Fields && reread->Headers == request.Headers && reread->Body == request.Body,
            "a request that was read reads back equal");
}

} // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (const std::string_view head :
         {"GET /content/ghost/12?a=1&b=%20c HTTP/1.1\r\nHost: 127.0.0.1:8471\r\nAccept: */*\r\n\r\n",
          "POST /Client/LoginWithEmailAddress HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\n"
          "Content-Length: 12\r\nExpect: 100-continue\r\n\r\n{\"Email\":1}",
          "POST /web/password HTTP/1.1\r\nHost: a\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: 11\r\n\r\ncode=1&p=%2",
          "PUT /f/x HTTP/1.0\r\nHost: [::1]:80\r\nTransfer-Encoding: chunked\r\n\r\n"}) {
        const ByteView bytes = AsBytes(head);
        seeds.emplace_back(bytes.begin(), bytes.end());
    }
    return seeds;
}

/// As the listener does: the request once it has come whole, or the status with which it is turned away.
void Run(ByteView input) {
    const auto read = server::detail::ReadRequest(AsText(input), Options);
    if (const int* status = std::get_if<int>(&read)) {
        // An int of 0 passes beside the listed statuses: it is no HTTP status, so it doesn't count
        // as turning the request away.
        Require(*status == 0 || std::find(TurnedAway.begin(), TurnedAway.end(), *status) != TurnedAway.end(),
                "a request is turned away with a documented status");
    } else {
        Check(std::get<server::Request>(read));
    }
}

} // namespace vellora::fuzz
