#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace vellora::engine {

/// What a world's components have in common, found by type: input, assets, the renderer and the like.
class Facilities {
public:
    Facilities() = default;
    Facilities(const Facilities&) = delete;
    Facilities& operator=(const Facilities&) = delete;
    ~Facilities();

    /// Hands out `facility` from now on. It must outlive the world's objects: see `World::Clear`.
    template <typename T>
    void Provide(T& facility) {
        entries.push_back({&typeid(T), &facility, nullptr});
    }

    /// Throws when nothing of this type was provided.
    template <typename T>
    T& Use() const {
        T* facility = TryUse<T>();
        if (!facility) {
            ThrowMissing(typeid(T));
        }
        return *facility;
    }

    template <typename T>
    T* TryUse() const {
        return static_cast<T*>(Lookup(typeid(T)));
    }

    /// The world's one `T`, made on first use: the home of what would otherwise be a static variable.
    template <typename T>
    T& Shared() {
        if (T* existing = TryUse<T>()) {
            return *existing;
        }
        const auto made = std::make_shared<T>();
        entries.push_back({&typeid(T), made.get(), made});
        return *made;
    }

private:
    struct Entry {
        const std::type_info* Type;
        void* Facility;
        std::shared_ptr<void> Owned;
    };

    void* Lookup(const std::type_info& type) const;
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    std::vector<Entry> entries;
};

} // namespace vellora::engine
