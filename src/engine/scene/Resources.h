#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <typeindex>

namespace engine {

/// Something loaded once by its path and then shared. A type with ENGINE_FIELDS is read from
/// "<path>.json". Any other declares `static constexpr std::string_view kExtension` and
/// `void LoadFile(const std::filesystem::path&)`. A field of type `std::shared_ptr<SomeResource>` is
/// written in content as a path, or in place. A type with `void Loaded() const` hears when it has been read.
struct Resource {
    virtual ~Resource() = default;

    /// The last part of its path.
    std::string name;
};

/// The compiled content, by path without extension; '\' reads as '/'. What is missing gives none, and
/// what is damaged throws an error that names the file.
class Resources {
public:
    /// Also forgets everything loaded so far.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    template <std::derived_from<Resource> T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadShared(typeid(T), path, ExtensionOf<T>(), &Make<T>));
    }

    /// Every resource of one type in a folder and the folders below it, in order of path.
    template <std::derived_from<Resource> T> static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> all;
        for (const std::string& path : List(folder, ExtensionOf<T>()))
            all.push_back(Load<T>(path));
        return all;
    }

    /// Forgets the loaded resources of one type that nothing outside holds any more, which frees them; a later load
    /// reads them again. Other types stay, since drawing keeps plain pointers to textures and materials.
    template <std::derived_from<Resource> T> static void UnloadUnused() { UnloadUnused(typeid(T)); }
    /// The same for every type; so never while a frame is drawn.
    static void UnloadAllUnused();

    /// The bytes of a file, read anew at each call. The extension includes its dot.
    static std::optional<std::string> ReadBytes(std::string_view path, std::string_view extension);
    static bool Exists(std::string_view path, std::string_view extension);
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

private:
    using Maker = std::shared_ptr<Resource> (*)(const std::filesystem::path&);

    template <class T> static constexpr std::string_view ExtensionOf() {
        if constexpr (requires { T::kExtension; })
            return T::kExtension;
        else
            return ".json";
    }

    template <class T> static std::shared_ptr<Resource> Make(const std::filesystem::path& file) {
        auto resource = std::make_shared<T>();
        resource->Resource::name = file.stem().string();
        if constexpr (requires { resource->LoadFile(file); })
            resource->LoadFile(file);
        else
            ReadJsonText(ReadWhole(file), *resource, {.source = NameInMessages(file), .strict = true});
        if constexpr (requires { resource->Loaded(); })
            resource->Loaded();
        return resource;
    }

    static void UnloadUnused(std::type_index type);
    static std::shared_ptr<Resource> LoadShared(std::type_index type, std::string_view path, std::string_view extension,
                                                Maker make);
    static std::string ReadWhole(const std::filesystem::path& file);
    static std::string NameInMessages(const std::filesystem::path& file);
};

template <std::derived_from<Resource> T> struct Codec<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;

    static void Read(const JsonReader& in, std::shared_ptr<T>& value) {
        if constexpr (Described<Plain> || requires(Plain & made) { made.ReadJson(in); }) {
            if (in.IsObject()) {
                const auto made = std::make_shared<Plain>();
                Codec<Plain>::Read(in, *made);
                value = made;
                return;
            }
        }
        const std::string path = in.AsString();
        value = path.empty() ? nullptr : Resources::Load<Plain>(path);
        if (!value && !path.empty())
            in.Reject("there is no resource \"" + path + "\"");
    }
};

} // namespace engine
