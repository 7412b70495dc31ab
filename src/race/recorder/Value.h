#pragma once

#include "framework/util/Serialization.h"
#include "math/DVector3.h"

namespace vellora {

void Describe(auto& json, F64& number) {
    json("Raw", number.Raw);
}

void Describe(auto& json, DVector3& vector) {
    json("X", vector.X);
    json("Y", vector.Y);
    json("Z", vector.Z);
}

namespace Recording {

/// The registry of what can be recorded: give a name here to any type that `Serialization` knows.
template <typename T>
inline constexpr std::string_view TypeName;

// clang-format off
template <> inline constexpr std::string_view TypeName<bool> = "bool";
template <> inline constexpr std::string_view TypeName<std::int32_t> = "int32";
template <> inline constexpr std::string_view TypeName<std::uint32_t> = "uint32";
template <> inline constexpr std::string_view TypeName<std::int64_t> = "int64";
template <> inline constexpr std::string_view TypeName<double> = "double";
template <> inline constexpr std::string_view TypeName<std::string> = "string";
template <> inline constexpr std::string_view TypeName<F64> = "F64";
template <> inline constexpr std::string_view TypeName<DVector3> = "DVector3";
template <typename T> inline constexpr std::string_view TypeName<std::optional<T>> = TypeName<T>;

template <typename T> inline constexpr bool canBeNull = false;
template <typename T> inline constexpr bool canBeNull<std::optional<T>> = true;
// clang-format on

/// A value of any registered type, or the absent value. Equal values have equal texts.
struct Value {
    std::string Type;
    std::string Json = "null";

    bool IsAbsent() const { return Type.empty(); }
    bool operator==(const Value&) const = default;

    template <typename T>
    static Value Of(const T& object) {
        static_assert(!TypeName<T>.empty(), "The type has no TypeName.");
        std::string json = Serialization::Serialize(object, Serialization::Layout::OneLine);
        return json == "null" ? Value() : Value{std::string(TypeName<T>), std::move(json)};
    }

    /// None when it is of another type.
    template <typename T>
    std::optional<T> As() const {
        const bool fits = IsAbsent() ? canBeNull<T> : Type == TypeName<T>;
        return fits ? Serialization::Deserialize<T>(Json) : std::nullopt;
    }
};

} // namespace Recording
} // namespace vellora
