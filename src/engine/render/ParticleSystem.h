#pragma once

#include "engine/core/Curve.h"
#include "engine/render/QuadRenderer.h"

#include <random>

namespace engine {

/// A number, or [min, max] for a random one.
struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange(float value = 0) : min(value), max(value) {}
    void ReadJson(const JsonReader& in);
};

/// Where particles start and which way they fly: outwards from a Sphere, its upper Dome or a flat Circle;
/// up (+y) from a Box, or from a Cone's base within its `angle`.
ENGINE_ENUM(EmitterShape, Sphere, Dome, Circle, Cone, Box);
/// Particles face the camera, are stretched along their Motion, stand Upright on their place, or lie Flat
/// in the emitter's ground plane.
ENGINE_ENUM(ParticleFacing, Camera, Motion, Upright, Flat);

struct ParticleBurst {
    float time = 0;
    int count = 0;

    ENGINE_FIELDS(time, count);
};

/// Emits and draws particles. Their paths follow from their age, so a step costs next to nothing and can be
/// of any length. Every distance scales with the object. The calls that take `withChildren` also reach the
/// systems on active objects below.
class ParticleSystem : public QuadRenderer {
public:
    float duration = 1;
    float delay = 0;
    bool looping = false;
    /// Starts as if it had been playing for a particle's lifetime.
    bool prewarm = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    /// Particles stay where they were emitted instead of following the object.
    bool worldSpace = false;
    int maxParticles = 200;

    /// Particles a second, and for each unit that the object moves.
    float rate = 0;
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Sphere;
    FloatRange radius;
    float angle = 25;
    Vec3 box{1, 1, 1};

    FloatRange lifetime = 1;
    FloatRange speed;
    /// Added to every particle's own.
    Vec3 velocity;
    /// Downwards in the world, in units a second squared.
    float gravity = 0;
    /// How quickly the starting speed dies away.
    float drag = 0;
    /// Degrees a second around the emitter's y axis.
    float orbit = 0;

    FloatRange size = 1;
    /// Height over width.
    float stretch = 1;
    FloatRange rotation;
    FloatRange spin;
    ParticleFacing facing = ParticleFacing::Camera;
    /// Each particle takes one of these.
    std::vector<Color> colors;
    /// What its colour turns into.
    std::optional<Color> endColor;
    /// Factors over a life from 0 to 1.
    Curve sizeOverLife;
    Curve alphaOverLife;
    /// The part of the material's picture that a particle shows: left, bottom, right and top, from 0 to 1. Systems
    /// whose pictures lie on one sheet share its material, and are drawn together.
    Vec4 uv{0, 0, 1, 1};

    /// Resumes a paused system, starts a stopped or empty one afresh, and leaves any other alone.
    void Play(bool withChildren = true);
    /// Emits no more; the particles live out their lives.
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Removes the particles.
    void Clear(bool withChildren = true);
    /// Advances by hand, from the beginning if asked, and leaves the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool IsPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    BoundingSphere Bounds() const override;
    void AddQuads(DrawList& list, Quat view, float alpha) const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    ENGINE_DERIVED_FIELDS(Renderer, duration, delay, looping, prewarm, playOnEnable, unscaledTime, worldSpace,
                          maxParticles, rate, rateOverDistance, bursts, shape, radius, angle, box, lifetime, speed,
                          velocity, gravity, drag, orbit, size, stretch, rotation, spin, facing, colors, endColor,
                          sizeOverLife, alphaOverLife, uv);

private:
    /// The emitter's pose in the world.
    struct Frame {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    struct Particle {
        /// Only for a system in world space.
        Frame birthplace;
        Vec3 start;
        Vec3 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    template <class Operation> void ForEach(bool withChildren, Operation operation);
    void Restart();
    void Advance(float seconds);
    void EmitOver(float seconds);
    void EmitAlongPath();
    void Emit(float age, Vec3 offset = kZero);
    Frame CurrentFrame() const;
    Ray DrawStart();
    float Draw(float min, float max);
    float Draw(FloatRange range) { return Draw(range.min, range.max); }
    Vec3 PlaceAt(const Particle& particle, float age, const Frame& frame) const;
    /// Half the width and half the height of its quad, as directions in the world.
    std::pair<Vec3, Vec3> Axes(const Particle& particle, const Frame& frame, Quat view) const;

    std::vector<Particle> particles_;
    /// Its own, so that effects never disturb the game's random numbers.
    std::minstd_rand random_;
    /// Since the end of the delay.
    double time_ = 0;
    float owedForDistance_ = 0;
    std::optional<Vec3> lastPosition_;
    bool emitting_ = false;
    bool paused_ = false;
};

} // namespace engine
