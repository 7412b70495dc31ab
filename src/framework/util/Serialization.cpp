#include "framework/util/Serialization.h"

#include "framework/util/StringExtensions.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace vellora::Serialization {
namespace {

using Json = nlohmann::json;

/// Unwinds a read to `Reader::Parse`.
struct Mismatch {};

void Require(bool condition) {
    if (!condition) {
        throw Mismatch{};
    }
}

template <typename Integer>
Integer ToInteger(const Json& node) {
    Require(node.is_number_integer());
    Require(node.is_number_unsigned() ? std::in_range<Integer>(node.get<std::uint64_t>())
                                      : std::in_range<Integer>(node.get<std::int64_t>()));
    return node.get<Integer>();
}

} // namespace

bool Reader::Parse(std::string_view text, const std::function<void(const Reader&)>& read) {
    // Neither parsing nor freeing recurses, so no nesting is too deep as long as nobody copies a value.
    const Json root = Json::parse(text, nullptr, false);
    try {
        Require(!root.is_discarded());
        read(Reader(root));
        return true;
    } catch (const Mismatch&) {
        return false;
    }
}

void Reader::Read(bool& value) const {
    Require(node.is_boolean());
    value = node.get<bool>();
}

void Reader::Read(std::int32_t& value) const {
    value = ToInteger<std::int32_t>(node);
}

void Reader::Read(std::uint32_t& value) const {
    value = ToInteger<std::uint32_t>(node);
}

void Reader::Read(std::int64_t& value) const {
    value = ToInteger<std::int64_t>(node);
}

void Reader::Read(double& value) const {
    Require(node.is_number());
    value = node.get<double>();
}

void Reader::Read(std::string& value) const {
    Require(node.is_string());
    value = node.get<std::string>();
}

void Reader::Read(engine::DateTime& value) const {
    std::string text;
    Read(text);
    const std::optional<engine::DateTime> time = engine::ParseIso8601(text);
    Require(time.has_value());
    value = *time;
}

bool Reader::IsNull() const {
    return node.is_null();
}

void Reader::RequireObject() const {
    Require(node.is_object());
}

const Json* Reader::FindMember(std::string_view name) const {
    for (const auto& [key, member] : node.get_ref<const Json::object_t&>()) {
        if (StringExtensions::EqualsIgnoreCase(key, name) && !member.is_null()) {
            return &member;
        }
    }
    return nullptr;
}

void Reader::ForEachElement(const std::function<void(const Reader&)>& visit) const {
    Require(node.is_array());
    for (const Json& element : node) {
        visit(Reader(element));
    }
}

void Reader::ForEachMember(const std::function<void(const std::string&, const Reader&)>& visit) const {
    RequireObject();
    for (const auto& [key, member] : node.get_ref<const Json::object_t&>()) {
        visit(key, Reader(member));
    }
}

std::string Writer::Print(Layout layout, const std::function<void(const Writer&)>& write) {
    nlohmann::ordered_json root;
    write(Writer(root));
    return root.dump(layout == Layout::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

void Writer::Write(bool value) const {
    node = value;
}

void Writer::Write(std::int64_t value) const {
    node = value;
}

void Writer::Write(double value) const {
    node = value;
}

void Writer::Write(const std::string& value) const {
    node = value;
}

void Writer::Write(engine::DateTime value) const {
    node = engine::FormatIso8601(value);
}

void Writer::BeginArray() const {
    node = nlohmann::ordered_json::array();
}

void Writer::BeginObject() const {
    node = nlohmann::ordered_json::object();
}

Writer Writer::AddElement() const {
    return Writer(node.emplace_back());
}

Writer Writer::AddMember(std::string_view name) const {
    return Writer(node[std::string(name)]);
}

} // namespace vellora::Serialization
