/*
 * Reads requests with Boost.Beast's parser and adds the server's own rules to it. `Bound` sets the
 * parser's limits, `CheckHead` judges a head once it is complete, and `ToRequest` turns the
 * finished message into the server's `Request`. `ReadRequest` runs all three over bytes already in
 * memory. Where a function gives a status, 0 from a check means that nothing is wrong, while 0
 * from `ReadRequest` means that the request is incomplete.
 */
#include "server/http/detail/Reading.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/url/pct_string_view.hpp>

#include <algorithm>

namespace vellora::server::detail {
namespace {

// `ToRequest` builds the origin from this text, so characters that would add a path or a user to
// it, such as "/" and "@", must not pass.
bool IsHostAndPort(std::string_view text) {
    const auto isAllowed = [](unsigned char c) {
        return std::isalnum(c) != 0 || std::string_view(".-_:[]").find(static_cast<char>(c)) != std::string_view::npos;
    };
    return !text.empty() && text.size() <= 261 && std::all_of(text.begin(), text.end(), isAllowed);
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

// Copies nothing: the view lasts only as long as the message that holds the text.
std::string_view View(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

// Must run before a posted form is read, since the first field of a name wins. Gives 0, or 400 for
// a broken escape in the path or the query.
int ReadTarget(std::string_view target, Request& request) {
    const std::size_t question = target.find('?');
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

// Call it before the parser gets its first bytes, so that the limits hold for the whole request.
void Bound(Parser& parser, const ListenerOptions& options) {
    parser.header_limit(static_cast<std::uint32_t>(options.MaxHeadSize));
    parser.body_limit(options.MaxBodySize);
}

// Only for a real error: `need_more` would come out as 400, which is why `ReadRequest` sorts it
// out first.
int StatusOf(const boost::system::error_code& error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow) {
        return Status::HeaderFieldsTooLarge;
    }
    return error == http::error::body_limit ? Status::PayloadTooLarge : Status::BadRequest;
}

int CheckHead(const http::request_header<>& head, const ListenerOptions& options) {
    // Beast gives the version as major times ten plus minor, so 11 is HTTP/1.1.
    if (head.version() != 11 && head.version() != 10) {
        return Status::BadRequest;
    }
    if (!IsTarget(View(head.target()))) {
        return Status::BadRequest;
    }
    if (head.target().size() > options.MaxTargetLength) {
        return Status::UriTooLong;
    }
    // Counts header lines, not names, so repeated headers use up the limit too.
    if (std::cmp_greater(std::distance(head.begin(), head.end()), options.MaxHeaderCount)) {
        return Status::HeaderFieldsTooLarge;
    }
    // The count comes first because the lookup by name gives just one value, which would hide a
    // second host.
    if (head.count(http::field::host) != 1 || !IsHostAndPort(View(head[http::field::host]))) {
        return Status::BadRequest;
    }
    if (head.count(http::field::content_encoding) != 0 ||
        ToLower(View(head[http::field::content_type])).starts_with("multipart/form-data")) {
        return Status::UnsupportedMediaType;
    }
    // Only bodies of a stated length are taken: anything else could be read in two ways by two servers.
    if (head.count(http::field::transfer_encoding) != 0) {
        // With both headers the body's end could be read in two ways, hence 400; an encoding alone
        // merely lacks a length, hence 411.
        return head.count(http::field::content_length) != 0 ? Status::BadRequest : Status::LengthRequired;
    }
    return 0;
}

// Needs a parser whose head is done. A length that is missing or 0 gives false, since there is no
// body for the client to hold back.
bool ExpectsContinue(const Parser& parser) {
    return ToLower(View(parser.get()[http::field::expect])) == "100-continue" &&
           parser.content_length().value_or(0) > 0;
}

std::variant<Request, int> ToRequest(http::request<http::string_body>&& message, std::string_view scheme,
                                     std::string address) {
    Request request;
    request.Method = std::string(View(message.method_string()));
    // Handlers see HEAD as GET and cannot tell the two apart from the `Request`.
    if (request.Method == "HEAD") {
        request.Method = "GET";
    }
    if (const int status = ReadTarget(View(message.target()), request); status != 0) {
        return status;
    }
    for (const auto& field : message) {
        // Lower-case names are what `Request::Header` is asked for below. Of repeated headers the
        // first is kept.
        request.Headers.emplace(ToLower(View(field.name_string())), std::string(View(field.value())));
    }
    request.Address = std::move(address);
    request.Origin = std::string(scheme) + "://" + request.Header("host");
    request.Body = std::move(message.body());
    // The query's fields are already in, and `ReadFields` does not replace them: with "?a=1" and a
    // body of "a=2", `a` stays "1".
    if (request.Header("content-type").starts_with("application/x-www-form-urlencoded")) {
        // A broken escape leaves the fields that came before it, and the handler finds the rest missing.
        ReadFields(request.Body, request.Fields);
    }
    return request;
}

// Bytes after the end of the request are ignored. The result has the scheme "http" and no client
// address.
std::variant<Request, int> ReadRequest(std::string_view bytes, const ListenerOptions& options) {
    Parser parser;
    Bound(parser, options);
    // Makes the parser stop after the head, so that `CheckHead` can refuse the request before any
    // of its body is parsed.
    parser.eager(false);
    boost::system::error_code error;
    bool isHeadChecked = false;
    while (!parser.is_done()) {
        const std::size_t used = parser.put(boost::asio::buffer(bytes.data(), bytes.size()), error);
        bytes.remove_prefix(used);
        if (error && error != http::error::need_more) {
            return StatusOf(error);
        }
        if (parser.is_header_done() && !isHeadChecked) {
            isHeadChecked = true;
            if (const int status = CheckHead(parser.get().base(), options); status != 0) {
                return status;
            }
            // From here on one call may take in as much of the body as there is.
            parser.eager(true);
        } else if (!parser.is_done() && (used == 0 || bytes.empty())) {
            // No progress, or no bytes left, while the parser still wants more: another turn of
            // the loop would never end it.
            return 0;
        }
    }
    return ToRequest(parser.release(), "http", "");
}

std::optional<std::string> DecodePercent(std::string_view text, bool isForm) {
    // Only checks the escapes, and fails for one such as "%4" or "%zz"; `decode` below makes the
    // text.
    const auto escaped = boost::urls::make_pct_string_view({text.data(), text.size()});
    if (!escaped) {
        return std::nullopt;
    }
    boost::urls::encoding_opts options;
    options.space_as_plus = isForm;
    return escaped->decode(options);
}

bool ReadFields(std::string_view text, std::map<std::string, std::string>& fields) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view field = text.substr(0, end);
        // Steps over the "&", or to the end after the last field: "a=1&b=2" leaves "b=2", and then
        // nothing.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (field.empty()) {
            continue;
        }
        const std::size_t equals = field.find('=');
        const auto name = DecodePercent(field.substr(0, equals), true);
        const auto value = DecodePercent(equals == std::string_view::npos ? "" : field.substr(equals + 1), true);
        // Fields added before the broken one stay in `fields`, so after false the map may be
        // partly filled.
        if (!name || !value) {
            return false;
        }
        fields.emplace(*name, *value);
    }
    return true;
}

} // namespace vellora::server::detail
