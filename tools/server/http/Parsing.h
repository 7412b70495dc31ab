#pragma once

#include "server/http/Message.h"

#include <optional>
#include <variant>

namespace vellora::server {

/// What the bytes before a request's body say, and the bounds within which they are read.
struct RequestHead {
    static constexpr std::size_t MaxSize = 16 * 1024;
    static constexpr std::size_t MaxHeaderCount = 64;
    static constexpr std::size_t MaxTargetLength = 2048;
    static constexpr std::size_t MaxBodySize = 1 << 20;

    /// `Request::Body` is left empty, `Request::Origin` is left to the listener.
    server::Request Request;
    std::size_t BodySize = 0;
    /// The client waits for a "100 Continue" before it sends the body.
    bool ExpectsContinue = false;
};

/// The end of the head within the bytes received so far, just after its empty line; none while it is incomplete.
std::optional<std::size_t> FindHeadEnd(std::string_view received);

/// Reads a whole head, up to and including its empty line. Gives the status with which to turn it away instead:
/// 400 for what breaks the syntax or could be read in two ways, 405, 411 for a body without a length, 413, 414, 415,
/// and 431 for too many headers.
std::variant<RequestHead, int> ParseHead(std::string_view text);

/// Decodes "%XX" escapes, and "+" as a space where `isForm`; none for a broken escape.
std::optional<std::string> DecodePercent(std::string_view text, bool isForm);

/// Adds the fields of "a=1&b=2" that `fields` lacks. False when an escape is broken.
bool ReadFields(std::string_view text, std::map<std::string, std::string>& fields);

} // namespace vellora::server
