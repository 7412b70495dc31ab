#include "server/http/detail/BodyBlocks.h"

#include <algorithm>

namespace vellora::server::detail {

BodyBlocks::BodyBlocks(std::size_t capacity) : capacity(capacity) {
    // So that giving a block back, which a connection does as it goes, never allocates.
    blocks.reserve(capacity / LargeBlock);
}

std::string BodyBlocks::Take(std::size_t size) {
    std::string block;
    if (size >= LargeBlock) {
        const std::lock_guard lock(mutex);
        auto best = blocks.end();
        for (auto candidate = blocks.begin(); candidate != blocks.end(); ++candidate) {
            const bool fits = candidate->capacity() >= size && candidate->capacity() <= size + size / 8;
            if (fits && (best == blocks.end() || candidate->capacity() < best->capacity())) {
                best = candidate;
            }
        }
        if (best != blocks.end()) {
            block = std::move(*best);
            blocks.erase(best);
            kept -= block.capacity();
        }
    }
    block.reserve(size);
    return block;
}

void BodyBlocks::Give(std::string block) {
    if (block.capacity() < LargeBlock || block.capacity() > capacity) {
        return;
    }
    block.clear();
    // Blocks that make room go back to the system once the lock is let go.
    std::vector<std::string> dropped;
    const std::lock_guard lock(mutex);
    // The blocks kept longest make room, since the bodies to come are likelier to be of the sizes of the latest. The
    // list of those dropped is made first, so that a throw leaves the blocks and their count as they were.
    if (kept + block.capacity() > capacity) {
        dropped.reserve(blocks.size());
    }
    while (kept + block.capacity() > capacity) {
        kept -= blocks.front().capacity();
        dropped.push_back(std::move(blocks.front()));
        blocks.erase(blocks.begin());
    }
    kept += block.capacity();
    blocks.push_back(std::move(block));
}

std::size_t BodyBlocks::Kept() const {
    const std::lock_guard lock(mutex);
    return kept;
}

} // namespace vellora::server::detail
