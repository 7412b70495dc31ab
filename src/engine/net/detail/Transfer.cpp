/*
 * Turns a request into a configured curl easy handle, and curl's result into a response. The
 * constructor extracts the host and builds the header list, and creates a handle only if both
 * succeed; a null handle marks a request that cannot run. While curl works, the receive callback
 * collects the body, which finishing moves into the response. The request and the header list must
 * live as long as the handle uses them, since curl keeps pointers to both.
 */
#include "engine/net/detail/Transfer.h"

#include <algorithm>
#include <memory>

namespace vellora::engine {
namespace {

/// Empty when `url` is not one.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    // curl reads the URL as a C string and would stop at an embedded null character, so such a URL
    // is rejected as a whole.
    if (url.find('\0') != std::string::npos || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
        return {};
    }
    const std::string host = part;
    curl_free(part);
    // curl returns an IPv6 host in brackets, which the certificate comparison cannot use: [::1]
    // becomes ::1.
    return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

HttpOutcome ToOutcome(CURLcode result) {
    switch (result) {
        case CURLE_OK: return HttpOutcome::Answered;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_BAD_FUNCTION_ARGUMENT:
        case CURLE_OUT_OF_MEMORY:
        // Curl reports this error when the receive callback refuses an answer that is too large.
        case CURLE_WRITE_ERROR: return HttpOutcome::Invalid;
        default: return HttpOutcome::NoAnswer;
    }
}

} // namespace

Transfer::Transfer(std::uint64_t id, HttpRequest source)
    : id(id), request(std::move(source)), host(HostOf(request.Url)) {
    // An empty value keeps the library from sending a header of its own.
    request.Headers.emplace_back("Content-Type", request.ContentType);
    // For some larger bodies curl would otherwise send "Expect: 100-continue" and wait for the
    // server's go-ahead.
    request.Headers.emplace_back("Expect", "");
    const bool areHeadersValid =
        std::all_of(request.Headers.begin(), request.Headers.end(),
                    [this](const auto& header) { return AddHeader(header.first, header.second); });
    if (areHeadersValid && !host.empty() && (handle = curl_easy_init()) != nullptr) {
        Configure();
    }
}

Transfer::~Transfer() {
    // The easy handle goes first, because it refers to the header list. Both calls accept null.
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
}

HttpResponse Transfer::Finish(CURLcode result) {
    // An error is answered without touching the handle, so this also works for a transfer that
    // never got one. On success the body is moved out, so a transfer is finished once.
    if (result != CURLE_OK) {
        return {.Outcome = ToOutcome(result), .Error = curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return {.Outcome = HttpOutcome::Answered, .Status = static_cast<unsigned>(status), .Body = std::move(answer)};
}

bool Transfer::AddHeader(const std::string& name, const std::string& value) {
    const std::string line = name + ": " + value;
    // A line break would let a value, such as a ticket from a server, write headers of its own.
    if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        return false;
    }
    // The list stores its own copy of the line, so the local string may go out of scope.
    headers = curl_slist_append(headers, line.c_str());
    return headers != nullptr;
}

void Transfer::Configure() {
    curl_easy_setopt(handle, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from resolving "/./" and "/../" in the path before it sends the request.
    curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    // To curl a timeout of 0 means no limit.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
    // Signals affect the whole process and do not suit timeouts on one of several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, ending a transfer waits for its name lookup.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (IsLoopback(host)) {
        // An empty string turns off proxies set in the environment, so a request to this machine
        // stays on it.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }
    if (request.Method != HttpMethod::Get) {
        // The library sends a request again when a kept connection turns out dead, which could book it twice.
        curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
        // curl keeps this pointer without copying the body. The explicit size lets the body
        // contain null characters, and the custom method below changes the implied POST to PUT
        // where needed.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.Body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.Method == HttpMethod::Put ? "PUT" : "POST");
    }
}

std::size_t Transfer::Receive(char* data, std::size_t size, std::size_t count, void* transfer) {
    std::string& answer = static_cast<Transfer*>(transfer)->answer;
    // The size is tested before appending, so the answer cannot pass the limit. Any return value
    // other than the number of bytes offered ends the transfer.
    if (answer.size() + size * count > MaxAnswerSize) {
        return CURL_WRITEFUNC_ERROR;
    }
    answer.append(data, size * count);
    return size * count;
}

} // namespace vellora::engine
