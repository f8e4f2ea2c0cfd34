#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The root objects that were loaded together, or made while the scene was the active one.
class Scene : public Handled {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string name;

    const std::vector<ObjectHandle>& Roots() const { return roots_; }

private:
    friend class SceneObject;

    std::vector<ObjectHandle> roots_;
};

/// A load or unload that was asked for. It is done after its notice has been given, or its error logged.
struct SceneOperation {
    bool isDone = false;
};

/// The loaded scenes. The scene "x" is the resource "Scenes/x": a template whose children become the
/// roots. Loads and unloads are carried out in the order asked for, at the start of a frame, and only
/// after one whole frame has passed.
class Scenes {
public:
    /// After the scene's objects were created and enabled, before their first frame.
    static inline Event<Handle<Scene>> loaded;
    /// After the scene's objects were destroyed, with its name.
    static inline Event<const std::string&> unloaded;

    /// Adds a scene to those that are loaded.
    static std::shared_ptr<const SceneOperation> Load(std::string name);
    static std::shared_ptr<const SceneOperation> Unload(std::string name);
    static bool Exists(std::string_view name);

    /// A loaded scene by name.
    static Handle<Scene> Find(std::string_view name);
    /// Where new objects go: the scene last chosen, else the first loaded, else the persistent one.
    static Handle<Scene> Active();
    static void SetActive(Handle<Scene> scene);
    /// The active scene first and the persistent one last.
    static std::vector<Handle<Scene>> All();

    /// Makes the object a root of the scene.
    static void Move(ObjectHandle object, Handle<Scene> scene);
    /// Makes the object a root of the scene that is never unloaded.
    static void KeepAcrossLoads(ObjectHandle object);

    /// An object that is active in the hierarchy, by name or "a/b" path, at any depth.
    static ObjectHandle FindObject(std::string_view path);
    template <class T> static Handle<T> FindComponent() {
        for (const Handle<Scene>& scene : All())
            for (const ObjectHandle& root : scene->Roots())
                if (const Handle<T> found = root->IsActive() ? root->GetComponentInChildren<T>() : nullptr)
                    return found;
        return {};
    }

    static void RunDueOperations();
    /// Destroys every object and forgets every request and listener.
    static void Clear();

private:
    static void LoadNow(const std::string& name);
    static void UnloadNow(const std::string& name);
};

} // namespace engine
