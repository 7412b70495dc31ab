#include "server/http/detail/BodyBlocks.h"

#include <algorithm>

namespace vellora::server::detail {

std::string BodyBlocks::Take(std::size_t size) {
    std::string block;
    if (size >= LargeBlock) {
        const std::lock_guard lock(mutex);
        auto best = blocks.end();
        for (auto candidate = blocks.begin(); candidate != blocks.end(); ++candidate) {
            if (candidate->capacity() >= size && (best == blocks.end() || candidate->capacity() < best->capacity())) {
                best = candidate;
            }
        }
        if (best != blocks.end()) {
            std::iter_swap(best, std::prev(blocks.end()));
            block = std::move(blocks.back());
            blocks.pop_back();
            kept -= block.capacity();
        }
    }
    block.reserve(size);
    return block;
}

void BodyBlocks::Give(std::string block) {
    if (block.capacity() < LargeBlock) {
        return;
    }
    block.clear();
    const std::lock_guard lock(mutex);
    if (kept + block.capacity() <= capacity) {
        kept += block.capacity();
        blocks.push_back(std::move(block));
    }
}

std::size_t BodyBlocks::Kept() const {
    const std::lock_guard lock(mutex);
    return kept;
}

} // namespace vellora::server::detail
