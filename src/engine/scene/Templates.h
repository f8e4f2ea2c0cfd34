#pragma once

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include <typeindex>
#include <unordered_map>

/// Lets templates name a component, and Instantiate copy it with its ENGINE_FIELDS. Goes in the class's
/// source file, inside its namespace.
#define ENGINE_COMPONENT(Type) \
    [[maybe_unused]] static const bool kRegistered##Type = ::engine::Templates::Register<Type>(#Type)

namespace engine {

/// Object trees described in content. A loaded template is a dormant tree that belongs to no scene and
/// runs no hook; Instantiate copies it. One object is written as
///
///     { name, active, layer, tag, position, rotation, scale, template, components, children }
///
/// where `components` maps type names to fields ("Type#2" for a second one; `enabled` switches one off)
/// and `template` starts the object as a copy of another template, which the rest then overrides. A field
/// that holds a Handle is written as "." (the object itself), a path from it ("a/b", "../c"), a name (the
/// nearest object so called), or "@" and the path of a template.
class Templates {
public:
    /// None when it is missing. A broken one throws an error that names its file and object.
    static ObjectHandle Load(std::string_view path);
    /// A dormant tree that is not shared, from a resource or from text. The caller destroys it.
    static ObjectHandle Build(std::string_view path);
    static ObjectHandle Parse(std::string_view text, const std::string& source);
    static void Clear();

    /// Adds a component by the name of its type; throws for an unknown one.
    static Handle<Component> AddComponent(ObjectHandle object, std::string_view typeName);
    static bool IsRegistered(std::string_view typeName);

    /// What each object and component of an original has become in its copy, by handle id.
    using Copies = std::unordered_map<uint64_t, Handled*>;

    struct ComponentType {
        std::type_index type;
        uint8_t hooks;
        std::unique_ptr<Component> (*make)();
        void (*read)(const JsonReader&, Component&);
        void (*copy)(Component& from, Component& to, const Copies&);
    };

    template <class T> static bool Register(std::string_view name);
    static ObjectHandle Resolve(const JsonReader& reference);
    static ObjectHandle Copy(SceneObject& original);
    static ObjectHandle Place(ObjectHandle copy, ObjectHandle parent);

private:
    class Reader;

    static bool Register(std::string_view name, const ComponentType& type);
    static SceneObject& CopyTree(SceneObject& original, Copies& copies);
    static void CopyFields(SceneObject& original, const Copies& copies);
};

/// A live deep copy of a template or of a live object, named "<name>(Clone)", with the same local pose.
/// References between the copied objects point into the copy. Throws when there is no original.
ObjectHandle Instantiate(ObjectHandle original, ObjectHandle parent = {});
/// The same at a pose in the world.
ObjectHandle Instantiate(ObjectHandle original, Vec3 position, Quat rotation, ObjectHandle parent = {});

template <class T> struct Codec<Handle<T>> {
    static void Read(const JsonReader& in, Handle<T>& handle) {
        const ObjectHandle object = Templates::Resolve(in);
        if constexpr (std::is_same_v<T, SceneObject>) {
            handle = object;
        } else {
            handle = object ? object->GetComponent<T>() : nullptr;
            if (object && !handle)
                in.Reject("\"" + object->name + "\" has no " + TypeName(typeid(T)));
        }
    }
};

namespace detail {

template <class T> inline constexpr bool kIsHandle = false;
template <class T> inline constexpr bool kIsHandle<Handle<T>> = true;

template <class T> void RedirectHandles(T& value, const Templates::Copies& copies) {
    if constexpr (kIsHandle<T>) {
        if (const auto copy = copies.find(value.Id()); copy != copies.end())
            value = static_cast<decltype(value.Get())>(copy->second);
    } else if constexpr (Described<T>) {
        value.VisitFields([&](std::string_view, auto& field) { RedirectHandles(field, copies); });
    } else if constexpr (requires { value.has_value(); }) {
        if (value)
            RedirectHandles(*value, copies);
    } else if constexpr (requires { value.second; }) {
        RedirectHandles(value.second, copies);
    } else if constexpr (requires {
                             requires std::is_class_v<typename T::value_type>;
                             value.begin();
                         }) {
        for (auto& item : value)
            RedirectHandles(item, copies);
    }
}

template <class T> void ReadComponent(const JsonReader& in, Component& component) {
    if constexpr (Described<T>)
        ReadFields(in, static_cast<T&>(component));
    else
        ReadSlots(in, {});
}

template <class T> void CopyComponent(Component& from, Component& to, const Templates::Copies& copies) {
    if constexpr (Described<T>) {
        std::vector<const void*> sources;
        static_cast<T&>(from).VisitFields([&](std::string_view, const auto& field) { sources.push_back(&field); });
        auto source = sources.begin();
        static_cast<T&>(to).VisitFields([&]<class Field>(std::string_view, Field& field) {
            field = *static_cast<const Field*>(*source++);
            RedirectHandles(field, copies);
        });
    }
}

} // namespace detail

template <class T> bool Templates::Register(std::string_view name) {
    return Register(name, {typeid(T), detail::OverriddenHooks<T>(),
                           []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                           &detail::ReadComponent<T>, &detail::CopyComponent<T>});
}

} // namespace engine
