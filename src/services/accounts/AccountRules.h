#pragma once

#include "engine/localization/LocalizedString.h"

#include <string_view>

/// What the game and the server accept as a name, a password and an address. Lengths count characters of UTF-8.
namespace vellora::AccountRules {

constexpr std::size_t DisplayNameMinLength = 3;
constexpr std::size_t DisplayNameMaxLength = 16;
constexpr std::size_t PasswordMinLength = 6;
constexpr std::size_t PasswordMaxLength = 100;

bool IsDisplayName(std::string_view text);
bool IsPassword(std::string_view text);
/// A bare address: no display name, angle brackets, comment, surrounding space or final dot.
bool IsEmailAddress(std::string_view text);

/// The name of an account that has chosen none, made from the start of its id.
engine::LocalizedString DefaultDisplayName(std::string_view accountId);

/// All of `text` when it is no longer than that.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

} // namespace vellora::AccountRules
