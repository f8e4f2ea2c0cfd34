#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a file; none when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces a file in one step, making its folder if need be. When that fails it throws, and the old
/// file is still there.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The folder that holds the running program.
std::filesystem::path ExecutableFolder();

} // namespace engine
