#include "engine/scene/Resources.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ResourceStore {
    fs::path root = ExecutableFolder() / "resources";
    /// Misses are remembered too: effects and sounds are asked for many times a second.
    std::map<std::type_index, std::map<std::string, std::shared_ptr<Resource>, std::less<>>> loaded;
};

ResourceStore& TheResources() {
    static ResourceStore store;
    return store;
}

/// Paths are built from ids in saves and replies, so one that leaves the root names nothing.
fs::path ResourceFile(std::string_view path, std::string_view extension) {
    std::string name = std::string(path).append(extension);
    std::ranges::replace(name, '\\', '/');
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == ".."))
        return {};
    return TheResources().root / relative;
}

} // namespace

void Resources::SetRoot(fs::path root) {
    TheResources() = {std::move(root), {}};
}

const fs::path& Resources::Root() {
    return TheResources().root;
}

std::optional<std::string> Resources::ReadBytes(std::string_view path, std::string_view extension) {
    return ReadFile(ResourceFile(path, extension));
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    std::error_code error;
    return fs::is_regular_file(ResourceFile(path, extension), error);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const fs::path& file : fs::recursive_directory_iterator(ResourceFile(folder, ""), error))
        if (file.extension() == extension)
            paths.push_back(file.lexically_relative(Root()).replace_extension().string());
    std::ranges::sort(paths);
    return paths;
}

std::shared_ptr<Resource> Resources::LoadShared(std::type_index type, std::string_view path, std::string_view extension,
                                                Maker make) {
    auto& loaded = TheResources().loaded[type];
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    auto resource = Exists(path, extension) ? make(ResourceFile(path, extension)) : nullptr;
    loaded.emplace(path, resource);
    return resource;
}

void Resources::UnloadUnused(std::type_index type) {
    // Remembered misses stay: they hold nothing.
    std::erase_if(TheResources().loaded[type],
                  [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

void Resources::UnloadAllUnused() {
    // One resource may hold another, as a sprite its texture, so holders go first: each pass frees what the one
    // before let go of.
    for (bool freed = true; freed;) {
        freed = false;
        for (auto& [type, loaded] : TheResources().loaded)
            freed |= std::erase_if(loaded,
                                   [](const auto& entry) { return entry.second && entry.second.use_count() == 1; }) > 0;
    }
}

std::string Resources::ReadWhole(const fs::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes)
        Fail("{} cannot be read", NameInMessages(file));
    return std::move(*bytes);
}

std::string Resources::NameInMessages(const fs::path& file) {
    return file.lexically_relative(Root()).string();
}

} // namespace engine
