#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {

class SceneObject;
using ObjectHandle = Handle<SceneObject>;

/// The hooks that the frame loop calls, in their order within a frame.
enum class Hook { FirstFrame, FixedStep, Update, LateUpdate, Animate, Count };

/// Behaviour or data attached to a scene object, which owns it. A component is default-constructed and
/// given its fields before any hook runs. An exception ends only the hook it was thrown in. The frame
/// loop calls just the hooks that a class overrides, so a component that only holds data costs nothing.
class Component : public Handled {
public:
    /// Not to be used in a constructor.
    ObjectHandle Object() const { return objectHandle_; }
    /// The same without the check, for loops over many components.
    SceneObject& Owner() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running_; }

    /// Runs the routine to its first wait. It ends when the component is destroyed or its object is
    /// deactivated, and cannot be started on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    /// Accepts a routine that has already ended.
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    /// Once, as soon as the object is active in the hierarchy.
    virtual void OnCreate() {}
    /// After OnCreate, and at every later enabling or activation.
    virtual void OnEnable() {}
    /// Once, before the first fixed step or update.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// After every late update: for animation, particles and the like.
    virtual void OnAnimate() {}
    virtual void OnDisable() {}
    /// Only after OnCreate has run.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class FrameLoop;
    friend class Templates;
    template <class> friend class Roster;

    void Create();
    void MatchRunningState();
    void End();

    SceneObject* object_ = nullptr;
    ObjectHandle objectHandle_;
    std::vector<RoutineHandle> routines_;
    /// When it last joined the roster of its kind, if it has one: among those that joined, it stands by this.
    uint64_t rosterOrder_ = 0;
    /// One bit a Hook: those the class overrides, and those whose list holds the component.
    uint8_t hooks_ = 0;
    uint8_t listed_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool ending_ = false;
};

namespace detail {

/// A hook that cannot be named, or is not Component's own, has been overridden.
template <class T> constexpr uint8_t OverriddenHooks() {
    using Inherited = void (Component::*)();
    return !requires {
        { &T::OnFirstFrame } -> std::same_as<Inherited>;
    }
    << int(Hook::FirstFrame) | !requires {
        { &T::OnFixedStep } -> std::same_as<Inherited>;
    }
    << int(Hook::FixedStep) | !requires {
        { &T::OnUpdate } -> std::same_as<Inherited>;
    }
    << int(Hook::Update) | !requires {
        { &T::OnLateUpdate } -> std::same_as<Inherited>;
    }
    << int(Hook::LateUpdate) | !requires {
        { &T::OnAnimate } -> std::same_as<Inherited>;
    }
    << int(Hook::Animate);
}

} // namespace detail
} // namespace engine
