/*
 * Keeps the loaded scenes and a queue of requests to change them. Load and Unload only add to the
 * queue; RunDueOperations later takes the requests in order and runs LoadNow or UnloadNow, which
 * build or destroy the objects and then notify the listeners. Everything shares one SceneList,
 * whose persistent scene also serves as the active one while no other is chosen or loaded.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"

#include <deque>

namespace engine {
namespace {

struct SceneRequest {
    void (*run)(const std::string&);
    std::string name;
    // A request made in frame 10 is due in frame 12, so frame 11 passes whole in between.
    int64_t dueFrame = Time::FrameCount() + 2;
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
};

struct SceneList {
    Scene persistent{"Persistent"};
    std::vector<std::unique_ptr<Scene>> loaded;
    Handle<Scene> chosen;
    std::deque<SceneRequest> requests;
};

SceneList& TheScenes() {
    static SceneList list;
    return list;
}

std::string ScenePath(std::string_view name) {
    return std::string("Scenes/").append(name);
}

// Walks depth first and skips inactive branches. For "a/b", an "a" without an active "b" does not
// end the search, which goes on among its children and then its siblings.
ObjectHandle FindActiveObject(const std::vector<ObjectHandle>& objects, std::string_view path) {
    const size_t slash = path.find('/');
    for (const ObjectHandle& object : objects) {
        if (!object->IsActive())
            continue;
        if (object->name == path.substr(0, slash)) {
            const ObjectHandle found = slash == path.npos ? object : object->Find(path.substr(slash + 1));
            if (found && found->IsActiveInHierarchy())
                return found;
        }
        if (const ObjectHandle found = FindActiveObject(object->Children(), path))
            return found;
    }
    return {};
}

void DestroyRoots(Scene& scene) {
    // The list is read anew each time, because destroying a root changes it and hooks may do so
    // too; roots they add to this scene go as well.
    while (!scene.Roots().empty())
        DestroyNow(scene.Roots().back());
}

} // namespace

std::shared_ptr<const SceneOperation> Scenes::Load(std::string name) {
    return TheScenes().requests.emplace_back(SceneRequest{LoadNow, std::move(name)}).operation;
}

std::shared_ptr<const SceneOperation> Scenes::Unload(std::string name) {
    return TheScenes().requests.emplace_back(SceneRequest{UnloadNow, std::move(name)}).operation;
}

bool Scenes::Exists(std::string_view name) {
    return Resources::Exists(ScenePath(name), ".json");
}

Handle<Scene> Scenes::Find(std::string_view name) {
    for (const auto& scene : TheScenes().loaded)
        if (scene->name == name)
            return scene.get();
    return {};
}

Handle<Scene> Scenes::Active() {
    SceneList& list = TheScenes();
    if (list.chosen)
        return list.chosen;
    return list.loaded.empty() ? &list.persistent : list.loaded.front().get();
}

void Scenes::SetActive(Handle<Scene> scene) {
    TheScenes().chosen = scene;
}

std::vector<Handle<Scene>> Scenes::All() {
    std::vector<Handle<Scene>> all{Active()};
    // With A and B loaded and B active, the result is B, A, persistent.
    for (const auto& scene : TheScenes().loaded)
        if (all.front() != scene.get())
            all.push_back(scene.get());
    if (all.front() != &TheScenes().persistent)
        all.push_back(&TheScenes().persistent);
    return all;
}

void Scenes::Move(ObjectHandle object, Handle<Scene> scene) {
    object->SetParent({});
    object->Link(nullptr, &*scene);
    // Link runs no hook, so the change of active state is worked out here.
    object->RefreshActiveState();
}

void Scenes::KeepAcrossLoads(ObjectHandle object) {
    Move(object, &TheScenes().persistent);
}

ObjectHandle Scenes::FindObject(std::string_view path) {
    for (const Handle<Scene>& scene : All())
        if (const ObjectHandle found = FindActiveObject(scene->Roots(), path))
            return found;
    return {};
}

void Scenes::RunDueOperations() {
    std::deque<SceneRequest>& requests = TheScenes().requests;
    while (!requests.empty() && requests.front().dueFrame <= Time::FrameCount()) {
        // Taken off the queue before it runs, since hooks may queue more. Those are due two frames
        // on, so the loop still ends.
        const SceneRequest request = std::move(requests.front());
        requests.pop_front();
        Guarded([&] { request.run(request.name); });
        request.operation->isDone = true;
    }
}

void Scenes::Clear() {
    loaded.Clear();
    unloaded.Clear();
    SceneList& list = TheScenes();
    for (; !list.loaded.empty(); list.loaded.pop_back())
        DestroyRoots(*list.loaded.back());
    DestroyRoots(list.persistent);
    // Done last, so that requests made by hooks during the destruction are dropped as well.
    list.requests.clear();
}

void Scenes::LoadNow(const std::string& name) {
    const ObjectHandle content = Templates::Build(ScenePath(name));
    if (!content)
        Fail("There is no scene \"{}\"", name);
    Scene* scene = TheScenes().loaded.emplace_back(std::make_unique<Scene>(name)).get();

    // Every root is in place and active before the first hook runs, so that each can find the others.
    const std::vector<ObjectHandle> roots = content->Children();
    std::vector<Handle<Component>> components;
    for (const ObjectHandle& root : roots) {
        root->Link(nullptr, scene);
        root->MarkActiveState(components);
    }
    // The roots have moved out by now, so this takes only the emptied container.
    DestroyNow(content);
    SceneObject::RunActivationHooks(components);
    loaded.Invoke(scene);
}

void Scenes::UnloadNow(const std::string& name) {
    const Handle<Scene> scene = Find(name);
    if (!scene)
        Fail("The scene \"{}\" cannot be unloaded: it is not loaded", name);
    DestroyRoots(*scene);
    // Compared by address, so that another loaded scene of the same name stays.
    std::erase_if(TheScenes().loaded, [gone = scene.Get()](const auto& candidate) { return candidate.get() == gone; });
    unloaded.Invoke(name);
}

} // namespace engine
