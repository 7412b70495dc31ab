#pragma once

#include "base/Bytes.h"

#include <filesystem>
#include <string>

/// The version of a track file: the MD5 of its contents, as 32 lower-case hexadecimal digits.
namespace vellora::Hash {

std::string CalculateFor(ByteView data);

// These throw std::runtime_error for a file that cannot be read.
std::string CalculateFor(const std::filesystem::path& file);
/// Of the files' contents, one after another.
std::string CalculateFor(const std::vector<std::filesystem::path>& files);

} // namespace vellora::Hash
