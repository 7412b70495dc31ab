#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vellora {

/// The FNV-1a hash of a sequence of bytes, added piece by piece. It finds accidents, not forgery. Its outputs never
/// change: bib numbers, checksums in stored files and replay traces depend on them.
template <typename Word, Word Offset, Word Prime>
class BasicFnv1a {
public:
    constexpr BasicFnv1a& Add(std::uint8_t byte) {
        hash = static_cast<Word>((hash ^ byte) * Prime);
        return *this;
    }
    constexpr BasicFnv1a& Add(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes) {
            Add(byte);
        }
        return *this;
    }
    /// The text's bytes as they are, without a terminator.
    constexpr BasicFnv1a& Add(std::string_view text) {
        for (const char letter : text) {
            Add(static_cast<std::uint8_t>(letter));
        }
        return *this;
    }

    constexpr Word Value() const { return hash; }

private:
    Word hash = Offset;
};

using Fnv1a32 = BasicFnv1a<std::uint32_t, 2166136261U, 16777619U>;
using Fnv1a64 = BasicFnv1a<std::uint64_t, 0xcbf29ce484222325U, 0x100000001b3U>;

} // namespace vellora
