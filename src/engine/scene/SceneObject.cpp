/*
 * Keeps the tree of scene objects and takes their components through creation, activation and
 * destruction. livingObjects owns the objects, while Link alone rewires parents, children and
 * scene roots. A change of parent or active flag ends in RefreshActiveState, which settles the
 * flags of the subtree and then runs the hooks. Destruction goes the same way: End runs the hooks,
 * then Bury unlinks the objects, retires their handles and moves them to the graveyard for
 * FreeDestroyed.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace engine {
namespace {

std::vector<std::unique_ptr<SceneObject>> livingObjects;
/// Destroyed things keep their memory until the frame ends, since their own code may still be running.
std::vector<std::unique_ptr<Handled>> graveyard;

} // namespace

ObjectHandle SceneObject::Create(std::string name, ObjectHandle parent) {
    SceneObject& object = Make(std::move(name));
    object.Link(parent.Get(), Scenes::Active().Get());
    object.RefreshActiveState();
    return &object;
}

// The new object has neither parent nor scene, so it counts as inactive until it is linked and
// refreshed.
SceneObject& SceneObject::Make(std::string name) {
    SceneObject& object = *livingObjects.emplace_back(std::make_unique<SceneObject>());
    object.name = std::move(name);
    object.storeIndex_ = livingObjects.size() - 1;
    return object;
}

void SceneObject::FreeDestroyed() {
    // Destructors may bury more, so this repeats until a round leaves nothing behind.
    while (!graveyard.empty())
        std::exchange(graveyard, {});
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(active_, active) != active)
        RefreshActiveState();
}

void SceneObject::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (const ObjectHandle& child : children_)
        child->SetLayerRecursively(newLayer);
}

Handle<Scene> SceneObject::GetScene() const {
    // Only the top object of a tree stores its scene; Link clears scene_ on those with a parent.
    return parent_ ? parent_->GetScene() : scene_;
}

ObjectHandle SceneObject::Root() {
    return parent_ ? parent_->Root() : this;
}

void SceneObject::SetParent(ObjectHandle parent, bool keepWorldPose) {
    if (parent.Get() == parent_)
        return;
    if (parent && parent->IsBelow(this))
        Fail("\"{}\" cannot become a child of itself or of its descendant \"{}\"", Path(), parent->name);

    // The world pose is read before Link, because afterwards it would be worked out from the new
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // The scene is looked up before the old parent is let go, so an object detached from its
    // parent becomes a root of the same scene.
    Link(parent.Get(), GetScene().Get());
    if (keepWorldPose) {
        const Vec3 outer = parent_ ? parent_->WorldScale() : kOne;
        // A world scale of 6 under a parent scaled by 2 gives a local scale of 3. An axis that the
        // parent flattens to 0 cannot be divided out and keeps its local value.
        for (int axis = 0; axis < 3; ++axis)
            localScale_[axis] = outer[axis] != 0 ? scale[axis] / outer[axis] : localScale_[axis];
        SetPosition(position);
        SetRotation(rotation);
    }
    RefreshActiveState();
}

// An object counts as below itself, which is how SetParent also refuses an object as its own
// parent.
bool SceneObject::IsBelow(ObjectHandle ancestor) const {
    return ancestor == this || (parent_ && parent_->IsBelow(ancestor));
}

int SceneObject::SiblingIndex() const {
    const std::vector<ObjectHandle>* siblings = Siblings();
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (std::vector<ObjectHandle>* siblings = Siblings()) {
        siblings->erase(siblings->begin() + SiblingIndex());
        // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A,
        // C. Anything beyond the end is clamped, which SetAsLastSibling relies on.
        siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
        NoteStructureChange();
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(INT_MAX);
}

// Matches one path segment at each level. If several children share a name, the next is tried when
// the rest of the path is not found below the first.
ObjectHandle SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const ObjectHandle& child : children_)
        if (child->name == path.substr(0, slash))
            if (const ObjectHandle found = slash == path.npos ? child : child->Find(path.substr(slash + 1)))
                return found;
    return {};
}

ObjectHandle SceneObject::FindDeep(std::string_view wanted) {
    if (name == wanted)
        return this;
    for (const ObjectHandle& child : children_)
        if (const ObjectHandle found = child->FindDeep(wanted))
            return found;
    return {};
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + '/' + name : name;
}

// Runs no hook, so fields can still be filled in before Wake.
Component& SceneObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
    component->object_ = this;
    component->objectHandle_ = this;
    component->hooks_ = hooks;
    NoteStructureChange();
    return *components_.emplace_back(std::move(component));
}

void SceneObject::Wake(Component& component) {
    // Create goes first because MatchRunningState starts nothing until created_ is set.
    component.Create();
    component.MatchRunningState();
}

void SceneObject::Remove(Component& component) {
    component.End();
    // Searched for only after End, whose hooks may have changed components_ or already removed
    // this very component.
    const auto owned = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    if (owned == components_.end())
        return;
    component.RetireHandles();
    graveyard.push_back(std::move(*owned));
    components_.erase(owned);
    NoteStructureChange();
}

void SceneObject::Link(SceneObject* parent, Scene* scene) {
    // The old ancestors are told while parent_ still leads to them; the call at the end reaches
    // the new ones.
    if (parent_)
        parent_->NoteStructureChange();
    // A pool's objects come and go at its end, among thousands of siblings, so the search starts there.
    if (std::vector<ObjectHandle>* siblings = Siblings())
        if (const auto self = std::ranges::find(siblings->rbegin(), siblings->rend(), ObjectHandle(this));
            self != siblings->rend())
            siblings->erase(std::next(self).base());
    parent_ = parent;
    // Parent and scene are never both set, so Siblings has one list to choose, or none for an
    // unlinked object.
    scene_ = parent ? nullptr : scene;
    if (std::vector<ObjectHandle>* siblings = Siblings())
        siblings->push_back(this);
    MarkMoved();
    NoteStructureChange();
}

std::vector<ObjectHandle>* SceneObject::Siblings() const {
    return parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
}

void SceneObject::NoteStructureChange() {
    ++structureVersion_;
    // Stamping every ancestor lets a change anywhere in a subtree show at its top.
    for (SceneObject* object = this; object; object = object->parent_)
        object->subtreeVersion_ = structureVersion_;
}

void SceneObject::RefreshActiveState() {
    NoteStructureChange();
    // The whole subtree changes state before any hook sees it.
    std::vector<Handle<Component>> changed;
    MarkActiveState(changed);
    RunActivationHooks(changed);
}

// Two passes, so every OnCreate in the subtree comes before the first OnEnable. Handles are
// checked each time because an earlier hook may have destroyed the component.
void SceneObject::RunActivationHooks(const std::vector<Handle<Component>>& changed) {
    for (const Handle<Component>& component : changed)
        if (component)
            component->Create();
    for (const Handle<Component>& component : changed)
        if (component)
            component->MatchRunningState();
}

void SceneObject::MarkActiveState(std::vector<Handle<Component>>& changed) {
    // Reads the parent's settled flag, so parents must be marked before children. A root without a
    // scene is inactive.
    const bool active = active_ && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
    // Children depend on this object only through this flag, so an unchanged one ends the descent.
    if (std::exchange(activeInHierarchy_, active) == active)
        return;
    for (const auto& component : components_)
        changed.push_back(component.get());
    for (const ObjectHandle& child : children_)
        child->MarkActiveState(changed);
}

void SceneObject::End() {
    if (std::exchange(ending_, true))
        return;
    for (const Handle<Component>& component : GetComponentsInChildren<Component>(true))
        if (component)
            component->End();
    // A hook may have destroyed an ancestor, and this object with it.
    if (ObjectHandle(this))
        Bury();
}

void SceneObject::Bury() {
    // Children are buried without a call to their own End, so the flag is set here too.
    ending_ = true;
    // Loops until empty instead of iterating, since removal shrinks the list and its hooks may
    // attach more.
    while (!components_.empty())
        Remove(*components_.back());
    while (!children_.empty())
        children_.back()->Bury();
    // Must precede RetireHandles, because Link finds this object among its siblings by handle.
    Link(nullptr, nullptr);
    activeInHierarchy_ = false;
    RetireHandles();

    // The last object takes over this place, which avoids shifting the rest: of five objects,
    // removing index 1 moves the one at 4 to 1. The store therefore keeps no order.
    livingObjects.back()->storeIndex_ = storeIndex_;
    std::swap(livingObjects[storeIndex_], livingObjects.back());
    graveyard.push_back(std::move(livingObjects.back()));
    livingObjects.pop_back();
}

} // namespace engine
