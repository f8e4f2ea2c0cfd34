#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text that the standard library lacks. None depends on the C locale.
namespace velmora::StringExtensions {

/// `source` repeated; empty when the multiplier is not positive.
std::string Multiply(std::string_view source, int multiplier);

enum class EmptyParts { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts emptyParts = EmptyParts::Keep);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);

/// These three know the case of ASCII letters only: they are for keys and names, not for player-facing text.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The length in UTF-16 units, which is how limits on text are counted.
int Length(std::string_view text);
/// `bytes` with each sequence that is not UTF-8 turned into the replacement character.
std::string ToValidUtf8(std::string_view bytes);

} // namespace velmora::StringExtensions
