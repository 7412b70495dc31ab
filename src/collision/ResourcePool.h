#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace vellora::rigid {

/// A free list that any thread may use. Objects come back as they were given back, the most recent first.
template <typename T>
class ResourcePool {
public:
    std::unique_ptr<T> GetNew() {
        return GetNew([] { return std::make_unique<T>(); });
    }

    /// Calls `create` when the pool is empty.
    template <typename Factory>
    std::unique_ptr<T> GetNew(Factory create) {
        const std::lock_guard lock(mutex);
        if (stack.empty()) {
            return create();
        }
        auto object = std::move(stack.back());
        stack.pop_back();
        return object;
    }

    void GiveBack(std::unique_ptr<T> object) {
        const std::lock_guard lock(mutex);
        stack.push_back(std::move(object));
    }

    void ResetResourcePool() {
        const std::lock_guard lock(mutex);
        stack.clear();
    }

    size_t Count() const {
        const std::lock_guard lock(mutex);
        return stack.size();
    }

private:
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<T>> stack;
};

/// A ResourcePool of arrays of one length.
template <typename T>
class ArrayResourcePool : public ResourcePool<T[]> {
public:
    explicit ArrayResourcePool(size_t arrayLength) : arrayLength(arrayLength) {}

    std::unique_ptr<T[]> GetNew() {
        return ResourcePool<T[]>::GetNew([this] { return std::make_unique<T[]>(arrayLength); });
    }

private:
    size_t arrayLength;
};

} // namespace vellora::rigid
