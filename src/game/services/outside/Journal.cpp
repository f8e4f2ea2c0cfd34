/*
 * Appends each record as one line to a file in the data folder, moving a full file aside first.
 * The line is built before the lock is taken, so only the file work is serialized.
 */
#include "game/services/outside/Journal.h"

#include "engine/core/Json.h"
#include "engine/platform/System.h"
#include "game/utility/DateTime.h"
#include "game/utility/Prelude.h"
#include "game/utility/StringExtensions.h"

#include <fstream>
#include <mutex>

namespace velmora {

void Journal::Write(std::string_view kind, std::string_view name, std::string_view details) const {
    constexpr size_t kMaxNameBytes = 4096;
    if (System::dataFolder.empty())
        return;
    // Only the name is escaped here. Its cut can split a multi-byte character, so the UTF-8 repair
    // follows it.
    const std::string line = fmt::format("{{\"time\":\"{}\",\"kind\":\"{}\",\"name\":{},\"details\":{}}}\n",
                                         DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss"), kind,
                                         ToJson(StringExtensions::ToValidUtf8(name.substr(0, kMaxNameBytes))), details);

    // One mutex serves all journals: size check, rename and append must not interleave.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const std::filesystem::path file = System::dataFolder / fileName_;
    std::error_code error;
    if (const uintmax_t size = std::filesystem::file_size(file, error); !error && size + line.size() > kMaxBytes)
        std::filesystem::rename(file, file.string() + ".old", error);
    std::ofstream(file, std::ios::app) << line;
}

} // namespace velmora
