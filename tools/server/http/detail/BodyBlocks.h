#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace vellora::server::detail {

/// Room for large request bodies, kept for the next body rather than given back to the system at once. The allocator
/// maps a block of this size afresh, each of its pages faults when first written, and unmapping it interrupts every
/// processor that runs one of the server's threads: a flood of large bodies cut short did both some 900 times a
/// second, which the quick requests on the other connections felt. Any thread may use it.
class BodyBlocks {
public:
    /// The smallest block kept: below it the allocator keeps blocks itself, since the server asks it to give back only
    /// blocks from this size up (`LargestPooledBlock`, where the program starts).
    static constexpr std::size_t LargeBlock = 128 << 10;

    /// Keeps blocks of up to `capacity` bytes in all.
    explicit BodyBlocks(std::size_t capacity);

    /// An empty string with room for `size` bytes: the smallest kept block that has it and not much more, if there is
    /// one, since a body's room counts among the bodies held by the body's size.
    std::string Take(std::size_t size);
    /// Keeps the string's room for a later body, if it is large, in place of the blocks kept longest when there is no
    /// room for it. Short of memory it throws, and the blocks kept stay as they were.
    void Give(std::string block);

    /// The bytes of the blocks kept now.
    std::size_t Kept() const;

private:
    const std::size_t capacity;
    mutable std::mutex mutex;
    std::vector<std::string> blocks;
    std::size_t kept = 0;
};

} // namespace vellora::server::detail
