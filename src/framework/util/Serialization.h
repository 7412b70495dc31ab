#pragma once

#include "engine/platform/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <optional>
#include <vector>

/// JSON for records that list their members once, for reading and writing alike:
///
///     void Describe(auto& json) { json("id", Id); json("shards", Shards); }
///
/// A member is a bool, a number, an enumeration (as a number), a text, a `DateTime` (ISO 8601), another record, or an
/// optional, a vector or a text-keyed map of these. A record from a lower library gets a free `Describe(json, record)`.
namespace vellora::Serialization {

void VisitMembers(const auto& json, auto& record) {
    if constexpr (requires { record.Describe(json); }) {
        record.Describe(json);
    } else {
        Describe(json, record);
    }
}

class Reader {
public:
    /// False when the text is not JSON, or `read` met a value of the wrong kind.
    static bool Parse(std::string_view text, const std::function<void(const Reader&)>& read);

    /// The name matches in any case. A member that is missing or null keeps its value.
    template <typename T>
    void operator()(std::string_view name, T& value) const {
        if (const nlohmann::json* member = FindMember(name)) {
            Reader(*member).Read(value);
        }
    }

    void Read(bool& value) const;
    void Read(std::int32_t& value) const;
    void Read(std::uint32_t& value) const;
    void Read(std::int64_t& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(engine::DateTime& value) const;

    template <typename T>
    void Read(std::optional<T>& value) const {
        if (!IsNull()) {
            Read(value.emplace());
        }
    }

    template <typename T>
    void Read(std::vector<T>& values) const {
        values.clear();
        ForEachElement([&values](const Reader& element) { element.Read(values.emplace_back()); });
    }

    template <typename T>
    void Read(std::map<std::string, T>& values) const {
        values.clear();
        ForEachMember([&values](const std::string& key, const Reader& member) { member.Read(values[key]); });
    }

    template <typename T>
    void Read(T& value) const {
        if constexpr (std::is_enum_v<T>) {
            std::int32_t number = 0;
            Read(number);
            value = static_cast<T>(number);
        } else {
            RequireObject();
            VisitMembers(*this, value);
        }
    }

private:
    explicit Reader(const nlohmann::json& source) : node(source) {}

    bool IsNull() const;
    void RequireObject() const;
    const nlohmann::json* FindMember(std::string_view name) const;
    void ForEachElement(const std::function<void(const Reader&)>& visit) const;
    void ForEachMember(const std::function<void(const std::string&, const Reader&)>& visit) const;

    const nlohmann::json& node;
};

enum class Layout { Indented, OneLine };

class Writer {
public:
    /// Bytes that are not UTF-8 come out as replacement characters.
    static std::string Print(Layout layout, const std::function<void(const Writer&)>& write);

    template <typename T>
    void operator()(std::string_view name, const T& value) const {
        AddMember(name).Write(value);
    }

    void Write(bool value) const;
    void Write(std::int32_t value) const { Write(std::int64_t{value}); }
    void Write(std::uint32_t value) const { Write(std::int64_t{value}); }
    void Write(std::int64_t value) const;
    void Write(double value) const;
    void Write(const std::string& value) const;
    void Write(engine::DateTime value) const;

    /// None is written as null.
    template <typename T>
    void Write(const std::optional<T>& value) const {
        if (value) {
            Write(*value);
        }
    }

    template <typename T>
    void Write(const std::vector<T>& values) const {
        BeginArray();
        for (const T& value : values) {
            AddElement().Write(value);
        }
    }

    template <typename T>
    void Write(const std::map<std::string, T>& values) const {
        BeginObject();
        for (const auto& [key, value] : values) {
            AddMember(key).Write(value);
        }
    }

    template <typename T>
    void Write(const T& value) const {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<std::int32_t>(value));
        } else {
            BeginObject();
            // `Describe` cannot be const because it also reads; given a writer it changes nothing.
            VisitMembers(*this, const_cast<T&>(value));
        }
    }

private:
    explicit Writer(nlohmann::ordered_json& target) : node(target) {}

    void BeginArray() const;
    void BeginObject() const;
    Writer AddElement() const;
    Writer AddMember(std::string_view name) const;

    nlohmann::ordered_json& node;
};

template <typename T>
std::string Serialize(const T& data, Layout layout = Layout::Indented) {
    return Writer::Print(layout, [&data](const Writer& writer) { writer.Write(data); });
}

/// None when the text is not JSON or does not fit `T`; "null" fits only an optional. Unknown members are ignored.
template <typename T>
std::optional<T> Deserialize(std::string_view json) {
    T data{};
    if (!Reader::Parse(json, [&data](const Reader& reader) { reader.Read(data); })) {
        return std::nullopt;
    }
    return std::make_optional(std::move(data));
}

} // namespace vellora::Serialization
