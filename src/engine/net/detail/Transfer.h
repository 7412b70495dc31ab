/*
 * Declares a single HTTP exchange that owns its request, header list and curl easy handle until it
 * is destroyed.
 */
#pragma once

#include "engine/net/HttpMessage.h"

#include <curl/curl.h>

#include <cstdint>

namespace vellora::engine {

/// One request as the HTTP library runs it.
class Transfer {
public:
    // 32 << 20 is 33,554,432 bytes, or 32 MiB.
    static constexpr std::size_t MaxAnswerSize = 32 << 20;

    Transfer(std::uint64_t id, HttpRequest source);
    ~Transfer();
    // curl holds pointers to this object, so it must stay at one address. Deleting the copies also
    // rules out moves.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    std::uint64_t Id() const { return id; }
    /// Null when the request is malformed.
    CURL* Handle() const { return handle; }
    const std::string& Host() const { return host; }

    HttpResponse Finish(CURLcode result);

private:
    bool AddHeader(const std::string& name, const std::string& value);
    void Configure();
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* transfer);

    std::uint64_t id;
    // Must stay declared before the host, whose initialiser reads the URL from here.
    HttpRequest request;
    std::string host;
    std::string answer;
    curl_slist* headers = nullptr;
    CURL* handle = nullptr;
};

} // namespace vellora::engine
