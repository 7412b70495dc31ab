#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace vellora::engine {

template <typename T>
class Ref;

/// The base of whatever a `Ref` can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() = default;

    /// Makes every `Ref` to this read null, ahead of the destructor.
    void ExpireRefs() { lifetime.reset(); }

private:
    template <typename T>
    friend class Ref;

    std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

/// A pointer that does not own and reads null once its target is destroyed. `->` and `*` throw on null.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <typename U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Referable> Ref(U& referable)
        : Ref(referable, referable) {}

    template <typename U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Referable> Ref(U* referable)
        : Ref(referable ? Ref(*referable) : Ref()) {}

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), lifetime(other.lifetime) {}

    /// Points at an interface or a member of `owner`.
    Ref(T& part, const Referable& owner) : target(&part), lifetime(owner.lifetime) {}

    T* Get() const { return lifetime.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (T* alive = Get()) {
            return *alive;
        }
        throw std::logic_error("A reference that is empty or whose target is destroyed was used.");
    }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <typename U>
    friend class Ref;

    T* target = nullptr;
    std::weak_ptr<const void> lifetime;
};

template <typename T>
Ref(T&) -> Ref<T>;

} // namespace vellora::engine
