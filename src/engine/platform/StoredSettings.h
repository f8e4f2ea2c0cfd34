#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Texts and integers that last from run to run. Changes are held in memory until Flush writes them in
/// one durable step, so a process killed at any moment leaves the old values or the new ones.
class StoredSettings {
public:
    /// Raised, with the reason, whenever changes could not be written. They stay pending.
    static inline Event<const std::string&> flushFailed;

    /// Reads the store in that file, making it if need be. A damaged store is moved aside first.
    static void Open(const std::filesystem::path& file);
    /// Flushes, and forgets the values. While no store is open, values live in memory only.
    static void Close();

    static bool Has(std::string_view key);
    /// A value of the other kind counts as missing.
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    static bool Flush();
};

} // namespace engine
