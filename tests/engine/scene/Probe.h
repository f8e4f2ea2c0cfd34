/*
 * Provides a component that appends "object.hook " to one string shared by all probes, so the
 * order of calls across objects can be compared as text. Its fields also serve tests of templates,
 * references and copies.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Templates.h"

#include <utility>

namespace engine {

/// Writes down each hook it receives.
class Probe : public Component {
public:
    static inline std::string trace;

    int number = 0;
    ObjectHandle friend_;
    std::vector<Handle<Probe>> others;
    Action onUpdate;

    ENGINE_FIELDS(number, friend_, others);

    static std::string TakeTrace() { return std::exchange(trace, {}); }

private:
    void Note(const char* hook) { trace += Owner().name + '.' + hook + ' '; }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        // Noted before the action runs, because the action may destroy the owner or throw.
        Note("update");
        if (onUpdate)
            onUpdate();
    }
};

} // namespace engine
