#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Scene;

/// A named node of a scene, with a pose, ordered children and components. Its scene owns it; everyone
/// else holds an ObjectHandle. An inactive object runs nothing, but its pose stays readable.
class SceneObject final : public Handled {
public:
    /// A new active object at the origin of its parent, or at the root of the active scene.
    static ObjectHandle Create(std::string name, ObjectHandle parent = {});

    std::string name;
    std::string tag;
    int layer = 0;

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    void SetLayerRecursively(int newLayer);

    /// None for an object of a template.
    Handle<Scene> GetScene() const;
    ObjectHandle Parent() const { return parent_; }
    ObjectHandle Root();
    /// Copy the list before a loop that moves or destroys children at once.
    const std::vector<ObjectHandle>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    ObjectHandle Child(int index) const { return children_.at(index); }
    /// Appends the object to the parent's children; no parent makes it a root. Throws for a cycle.
    void SetParent(ObjectHandle parent, bool keepWorldPose = true);
    /// True for the object itself too.
    bool IsBelow(ObjectHandle ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A child by name, or a descendant by "a/b" path; active or not.
    ObjectHandle Find(std::string_view path) const;
    /// The first object of that name in a depth-first walk that starts with this one.
    ObjectHandle FindDeep(std::string_view wanted);
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    /// Changes whenever any object is added, removed, moved in the tree or activated, or a component is added,
    /// removed, enabled or disabled.
    static uint64_t StructureVersion() { return structureVersion_; }
    /// The structure version of the last such change in its own subtree.
    uint64_t SubtreeVersion() const { return subtreeVersion_; }

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return parent_ ? parent_->LocalToWorld(localPosition_) : localPosition_; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// A zero direction changes nothing.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 target) { SetForward(target - Position()); }

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 WorldToLocal(Vec3 point) const;

    /// Its OnCreate and OnEnable run before this returns, if the object is active.
    template <std::derived_from<Component> T> Handle<T> AddComponent() {
        T& component = static_cast<T&>(Attach(std::make_unique<T>(), detail::OverriddenHooks<T>()));
        Wake(component);
        return &component;
    }

    /// The first component of the type; unset when there is none.
    template <class T> Handle<T> GetComponent() const { return FindComponent<T>(); }

    /// The same as a plain pointer, which also serves for an interface that is no Component.
    template <class T> T* FindComponent() const {
        for (const auto& component : components_)
            if (T* match = Match<T>(*component))
                return match;
        return nullptr;
    }

    template <class T> Handle<T> GetOrAddComponent() {
        const Handle<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// Searches this object and then its descendants, depth first, passing over inactive ones unless asked.
    template <class T> Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        Handle<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i)
            if (includeInactive || children_[i]->active_)
                found = children_[i]->GetComponentInChildren<T>(includeInactive);
        return found;
    }

    template <class T> std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        Collect(found, includeInactive);
        return found;
    }

    /// Searches this object and then its ancestors.
    template <class T> Handle<T> GetComponentInParent() const {
        const Handle<T> own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParent<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Component;
    friend class FrameLoop;
    friend class Scenes;
    friend class Templates;

    /// An object of no scene: it stays dormant until it is placed.
    static SceneObject& Make(std::string name);
    static void FreeDestroyed();
    /// All of them are created before any is enabled.
    static void RunActivationHooks(const std::vector<Handle<Component>>& changed);

    /// A final type is told by its type alone, which costs much less than a cast that fails. The whole game is one
    /// program, so each type has one description, and its address tells it: comparing the names, as the standard
    /// comparison does for types that differ, cost the look-ups of the interface a string comparison each.
    template <class T> static T* Match(Component& component) {
        if constexpr (std::is_final_v<T>)
            return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    template <class T> void Collect(std::vector<Handle<T>>& found, bool includeInactive) const {
        for (const auto& component : components_)
            if (T* match = Match<T>(*component))
                found.push_back(match);
        for (const ObjectHandle& child : children_)
            if (includeInactive || child->active_)
                child->Collect(found, includeInactive);
    }

    Component& Attach(std::unique_ptr<Component> component, uint8_t hooks);
    void Wake(Component& component);
    void Remove(Component& component);
    /// Moves the object in the tree without running any hook.
    void Link(SceneObject* parent, Scene* scene);
    std::vector<ObjectHandle>* Siblings() const;
    void RefreshActiveState();
    void MarkActiveState(std::vector<Handle<Component>>& changed);
    void MarkMoved();
    /// Counts a change of structure here, in its own subtree and in those of all its ancestors.
    void NoteStructureChange();
    void End();
    void Bury();

    static inline uint64_t structureVersion_ = 0;

    SceneObject* parent_ = nullptr;
    /// Set on roots only.
    Scene* scene_ = nullptr;
    std::vector<ObjectHandle> children_;
    // The pose and the flags, close to the parent and the children: a crowd's bodies are placed and turned several
    // times a step, each from beyond the nearer caches, and a move reads all of these.
    mutable bool moved_ = true;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool ending_ = false;
    Vec3 localPosition_ = kZero;
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_ = kOne;
    size_t storeIndex_ = 0;
    uint64_t subtreeVersion_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    mutable Mat4 worldMatrix_;
};

/// Destroys an object with its subtree at the end of the frame, or of the frame in which `delay` scaled
/// seconds have passed. Like the three below, it accepts a target that is already gone.
void Destroy(ObjectHandle object, float delay = 0);
void Destroy(Handle<Component> component);
void DestroyNow(ObjectHandle object);
void DestroyNow(Handle<Component> component);

} // namespace engine
