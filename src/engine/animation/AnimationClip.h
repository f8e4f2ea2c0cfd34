#pragma once

#include "engine/scene/Resources.h"

namespace engine {

/// How a track moves between its keys. `smooth` flows through them and never overshoots.
ENGINE_ENUM(KeyBlend, smooth, linear, step);

/// One property of one object over time:
///
///     { target: 'Head', property: 'rotation', keys: [[0, [0, 0, 0]], [0.5, [20, 0, 0]]], blend: 'smooth' }
///
/// The target is the name of an object below the animated one, a path, or "." for that object itself.
/// `position`, `rotation` (Euler degrees) and `scale` are relative to the pose the target was made with,
/// so one clip serves bodies of any build. Any other property is an AnimatedProperty. A value is a number,
/// a list of numbers, a colour or a truth value.
struct AnimationTrack {
    struct Key {
        float time = 0;
        Vec4 value;
        Vec4 slope;

        void ReadJson(const JsonReader& in);
    };

    std::string target = ".";
    std::string property;
    std::vector<Key> keys;
    KeyBlend blend = KeyBlend::smooth;

    Vec4 Sample(float time) const;
    /// The least and the greatest that Sample returns at any time, or a little wider. Expects a key.
    std::pair<Vec4, Vec4> Bounds() const;

    ENGINE_FIELDS(target, property, keys, blend);
    void ReadJson(const JsonReader& in);
};

/// A named moment of a clip, passed to the SignalReceivers of the object that plays it.
struct AnimationEvent {
    float time = 0;
    std::string name;

    ENGINE_FIELDS(time, name);
};

/// A component that wants the events of the Animator, or the signals of the Timeline, on its own object.
class SignalReceiver {
public:
    virtual void OnSignal(std::string_view name) = 0;

protected:
    ~SignalReceiver() = default;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    /// The clip that an Animator goes on to when this one ends; without one it holds the last pose.
    std::string next;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    ENGINE_FIELDS(name, length, loop, next, tracks, events);
};

/// The clips of an Animator, each a state of the same name.
struct AnimationSet : Resource {
    std::vector<AnimationClip> clips;
    /// The state it starts in: the first clip unless another is named, and nothing for "none".
    std::string initial;

    /// The first clip of that name, or null.
    const AnimationClip* Find(std::string_view clipName) const;

    ENGINE_FIELDS(clips, initial);
};

} // namespace engine
