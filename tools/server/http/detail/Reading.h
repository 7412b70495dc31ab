#pragma once

#include "server/http/Listener.h"

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <variant>

namespace vellora::server::detail {

namespace http = boost::beast::http;
using Parser = http::request_parser<http::string_body>;

/// Gives the parser the listener's bounds on heads and bodies.
void Bound(Parser& parser, const ListenerOptions& options);

/// The status with which to turn away a request that the parser could not read.
int StatusOf(const boost::system::error_code& error);

/// Checks a head that the parser has read whole: gives 0, or the status with which to turn it away. 400 for what could
/// be read in two ways, 411 for a body without a length, 414, 415, and 431 for too many headers.
int CheckHead(const http::request_header<>& head, const ListenerOptions& options);

/// True when the client waits for "100 Continue" before it sends the body.
bool ExpectsContinue(const Parser& parser);

/// The request that the handler gets, or the status with which to turn it away. "HEAD" is given as "GET".
std::variant<Request, int> ToRequest(http::request<http::string_body>&& message, std::string_view scheme,
                                     std::string address);

/// Reads the bytes as the listener reads them from a socket, for the fuzzer and the tests: the request, the status with
/// which the listener turns it away, or 0 while it is incomplete.
std::variant<Request, int> ReadRequest(std::string_view bytes, const ListenerOptions& options);

/// Decodes "%XX" escapes, and "+" as a space where `isForm`; none for a broken escape.
std::optional<std::string> DecodePercent(std::string_view text, bool isForm);

/// Adds the fields of "a=1&b=2" that `fields` lacks. False when an escape is broken.
bool ReadFields(std::string_view text, std::map<std::string, std::string>& fields);

} // namespace vellora::server::detail
