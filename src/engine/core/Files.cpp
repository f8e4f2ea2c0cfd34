/*
 * Reads whole files, and writes them through a draft that is then renamed over the target.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <fstream>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    // The error is not looked at here: without the folder the draft cannot be opened, and the
    // check below catches that.
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows in the stream before the old file is
    // replaced.
    out.close();
    if (out)
        std::filesystem::rename(draft, file, error);
    if (!out || error) {
        // Taking the error code keeps a failed removal from throwing ahead of Fail.
        std::filesystem::remove(draft, error);
        Fail("Could not write {}", file.string());
    }
}

std::filesystem::path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace engine
