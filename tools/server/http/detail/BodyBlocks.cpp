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
    if (block.capacity() < LargeBlock || block.capacity() > capacity) {
        return;
    }
    block.clear();
    const std::lock_guard lock(mutex);
    // A larger block takes the place of smaller ones, since it serves every body that they serve.
    while (kept + block.capacity() > capacity) {
        const auto smallest = std::min_element(
            blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
        if (smallest == blocks.end() || smallest->capacity() >= block.capacity()) {
            return;
        }
        kept -= smallest->capacity();
        blocks.erase(smallest);
    }
    kept += block.capacity();
    blocks.push_back(std::move(block));
}

std::size_t BodyBlocks::Kept() const {
    const std::lock_guard lock(mutex);
    return kept;
}

} // namespace vellora::server::detail
