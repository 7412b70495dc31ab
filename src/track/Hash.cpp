/*
 * Reduces bytes to the text of their MD5; the file versions first read all contents into one
 * buffer, so memory use grows with the total size.
 */
#include "track/Hash.h"

#include "base/Files.h"

#include <md5.h>

namespace vellora::Hash {

std::string CalculateFor(ByteView data) {
    MD5_CTX context;
    MD5Init(&context);
    if (!data.empty()) {
        MD5Update(&context, data.data(), data.size());
    }
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5End(&context, digits);
}

std::string CalculateFor(const std::filesystem::path& file) {
    return CalculateFor(std::vector{file});
}

std::string CalculateFor(const std::vector<std::filesystem::path>& files) {
    Bytes all;
    for (const std::filesystem::path& file : files) {
        const std::optional<Bytes> contents = ReadFile(file);
        if (!contents) {
            throw std::runtime_error(file.string() + " cannot be read");
        }
        // Nothing marks where a file ends: "ab" and "c" hash like "a" and "bc".
        all.insert(all.end(), contents->begin(), contents->end());
    }
    return CalculateFor(all);
}

} // namespace vellora::Hash
