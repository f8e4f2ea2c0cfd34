#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

/// A file in the data folder with one JSON record a line: where reports go that a service would send away. When it
/// is full it becomes "<name>.old" in place of the one before, so the two never hold more than twice the limit.
class Journal {
public:
    static constexpr uintmax_t kMaxBytes = 256 * 1024;

    explicit constexpr Journal(std::string_view fileName) : fileName_(fileName) {}

    /// `details` is a JSON value. Any thread may write; a record that cannot be written is dropped.
    void Write(std::string_view kind, std::string_view name, std::string_view details = "{}") const;

private:
    std::string_view fileName_;
};

inline constexpr Journal kEventJournal("events.log");
inline constexpr Journal kCrashJournal("crashes.log");

} // namespace velmora
