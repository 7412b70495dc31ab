#pragma once

#include "engine/scene/Math.h"

#include <toml++/toml.h>

#include <filesystem>
#include <vector>

/// Reading the files under content/skier. They ship with the game, so whatever is wrong in them throws.
namespace vellora::SkierData {

using Node = toml::node_view<const toml::node>;

/// The file `name`.toml. The tables of the files that its `include` lists come first: their lists of tables are
/// joined with its own, and its other values win over theirs.
toml::table Read(const std::filesystem::path& folder, const std::string& name);

/// Each of these is empty for a key that is missing.
std::vector<float> Numbers(Node list);
std::vector<std::string> Texts(Node list);
std::vector<const toml::table*> Tables(Node list);

/// A list of lists of exactly `width` numbers each.
std::vector<std::vector<float>> Rows(Node list, std::size_t width);

std::vector<engine::Vector3> Points(Node list);

engine::Vector2 Vector2Or(Node list, engine::Vector2 fallback);
engine::Vector3 Vector3Or(Node list, engine::Vector3 fallback);

} // namespace vellora::SkierData
