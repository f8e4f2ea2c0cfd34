/*
 * Emits particles, ages them and draws them as quads. Restart seeds the random numbers and sets
 * the clock, OnAnimate passes each frame's time to Advance, and Advance ages the living, drops the
 * dead and emits new ones through Emit. A particle stores how it started and its age; PlaceAt and
 * Axes work out where it is and how it lies when AddQuads draws it. `emitting_` and `paused_`
 * govern whether time moves on: a stopped system runs until its last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

float FactorAt(const Curve& curve, float life) {
    return curve.Empty() ? 1 : curve.Evaluate(life);
}

/// How many seconds' worth of its starting speed a particle has travelled.
float Coasted(float age, float drag) {
    // The integral of exp(-drag * t), which nears 1 / drag: with a drag of 2 it is 0.43 after one
    // second and never passes 0.5.
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

} // namespace

ENGINE_COMPONENT(ParticleSystem);

void FloatRange::ReadJson(const JsonReader& in) {
    const Vec2 range = in.As<Vec2>();
    min = std::min(range.x, range.y);
    max = std::max(range.x, range.y);
}

template <class Operation> void ParticleSystem::ForEach(bool withChildren, Operation operation) {
    operation(*this);
    if (!withChildren)
        return;
    for (const Handle<ParticleSystem>& system : Owner().GetComponentsInChildren<ParticleSystem>())
        if (system != this)
            operation(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // The exchange lifts a pause, and a system that was paused just goes on. One that emits
        // but has no particles yet, as during its delay, starts over.
        if (!std::exchange(system.paused_, false) && (!system.emitting_ || system.particles_.empty()))
            system.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.emitting_ = system.paused_ = false; });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        system.particles_.clear();
        // Otherwise the next step would lay a trail from the old position to the new one.
        system.lastPosition_.reset();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [&](ParticleSystem& system) {
        if (restart) {
            system.Clear(false);
            system.Restart();
        }
        system.Advance(seconds);
        system.paused_ = true;
    });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(false);
    Clear(false);
}

void ParticleSystem::OnAnimate() {
    if (IsPlaying())
        Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Restart() {
    // Drawing from the old generator gives a restart another sequence, and the id sets objects
    // apart.
    random_.seed(static_cast<uint32_t>(Object().Id() * 2654435761u + random_()));
    time_ = -delay;
    emitting_ = true;
    paused_ = false;
    if (prewarm)
        Advance(delay + lifetime.max);
}

void ParticleSystem::Advance(float seconds) {
    // Ageing comes before emitting, because newborns get their full age from EmitOver. Whatever
    // stays is younger than its lifetime, which the drawing code relies on when it divides by
    // that.
    std::erase_if(particles_, [&](Particle& particle) { return (particle.age += seconds) >= particle.lifetime; });
    if (!emitting_)
        return;
    EmitOver(seconds);
    if (rateOverDistance > 0 && time_ >= 0)
        EmitAlongPath();
    emitting_ = looping || time_ <= duration;
}

void ParticleSystem::EmitOver(float seconds) {
    // Whatever was born more than a lifetime ago is dead already.
    const double from = std::max({time_, time_ + seconds - lifetime.max, 0.0});
    time_ += seconds;
    const double until = looping ? time_ : std::min<double>(time_, duration);
    // Particle n is born at n / rate. The end of the span is left out, so neighbouring steps do
    // not both emit the same one. At a rate of 10, going from 0.25 to 0.5 emits numbers 3 and 4,
    // aged 0.2 and 0.1.
    for (double n = std::ceil(from * rate); n < until * rate; ++n)
        Emit(static_cast<float>(time_ - n / rate));

    // With a period of 0 the division below would fail and a looping burst would never move on.
    const double period = std::max(duration, 0.01f);
    for (const ParticleBurst& burst : bursts) {
        // The first repeat not before `from`: a burst at 0.5 with a period of 2 comes at 4.5 when
        // `from` is 3. Without looping it comes once, at its own time.
        const double first =
            burst.time + (looping ? std::max(std::ceil((from - burst.time) / period), 0.0) * period : 0);
        for (double at = first; at >= from && at < time_ && (looping || at == first); at += period)
            for (int i = 0; i < burst.count; ++i)
                Emit(static_cast<float>(time_ - at));
    }
}

void ParticleSystem::EmitAlongPath() {
    const Vec3 position = Owner().Position();
    const Vec3 back = lastPosition_.value_or(position) - position;
    lastPosition_ = position;
    owedForDistance_ = std::min(owedForDistance_ + Length(back) * rateOverDistance, static_cast<float>(maxParticles));
    // Spreads them over the way just covered and keeps the fraction: 2.5 owed gives offsets of 0.6
    // and 0.2 of the way back, and leaves 0.5.
    for (const float owed = owedForDistance_; owedForDistance_ >= 1; --owedForDistance_)
        Emit(0, back * ((owedForDistance_ - 1) / owed));
}

void ParticleSystem::Emit(float age, Vec3 offset) {
    const float life = Draw(lifetime);
    if (age >= life || ParticleCount() >= maxParticles)
        return;
    // Without worldSpace the birthplace is not used for drawing, so the offset does not show.
    Frame birthplace = worldSpace ? CurrentFrame() : Frame{};
    birthplace.position += offset;
    const Ray start = DrawStart();
    particles_.push_back({birthplace, start.origin, start.direction * Draw(speed), age, life, Draw(size),
                          Draw(rotation), Draw(spin), colors.empty() ? kWhite : colors[random_() % colors.size()]});
}

ParticleSystem::Frame ParticleSystem::CurrentFrame() const {
    return {Owner().Position(), Owner().Rotation(), Owner().WorldScale()};
}

Ray ParticleSystem::DrawStart() {
    if (shape == EmitterShape::Box)
        return {box * Vec3{Draw(-0.5f, 0.5f), Draw(-0.5f, 0.5f), Draw(-0.5f, 0.5f)}, kUp};
    const float turn = Draw(0, 2 * kPi);
    const Vec3 outward(std::sin(turn), 0, std::cos(turn));
    const float lowest = shape == EmitterShape::Sphere ? -1
                         : shape == EmitterShape::Cone ? std::cos(angle * kDegToRad)
                                                       : 0;
    // Equal slices of height cover equal areas of a sphere, so an even draw spreads directions
    // evenly. A Cone with an angle of 60 degrees draws from 0.5 to 1.
    const float height = shape == EmitterShape::Circle ? 0 : Draw(lowest, 1);
    const Vec3 direction = outward * std::sqrt(std::max(1 - height * height, 0.f)) + kUp * height;
    // The root spreads them evenly over a disc instead of crowding its middle.
    const float distance = std::sqrt(Draw(radius.min * radius.min, radius.max * radius.max));
    return {(shape == EmitterShape::Cone ? outward : direction) * distance, direction};
}

float ParticleSystem::Draw(float min, float max) {
    return min == max ? min : Lerp(min, max, static_cast<float>(random_()) / static_cast<float>(random_.max()));
}

Vec3 ParticleSystem::PlaceAt(const Particle& particle, float age, const Frame& frame) const {
    Vec3 place = particle.start + particle.velocity * Coasted(age, drag) + velocity * age;
    if (orbit != 0)
        place = AngleAxis(orbit * age, kUp) * place;
    // Gravity is added after the rotation, so that it pulls down in the world however the emitter
    // is tilted.
    return frame.position + frame.rotation * (place * frame.scale) - kUp * (gravity * age * age / 2 * frame.scale.y);
}

std::pair<Vec3, Vec3> ParticleSystem::Axes(const Particle& particle, const Frame& frame, Quat view) const {
    const float half = particle.size * FactorAt(sizeOverLife, particle.age / particle.lifetime) * frame.scale.x / 2;
    Vec3 right = view * kRight, up = view * kUp;
    if (facing == ParticleFacing::Flat) {
        right = frame.rotation * kRight;
        up = frame.rotation * kForward;
    } else if (facing == ParticleFacing::Upright) {
        up = kUp;
    } else if (facing == ParticleFacing::Motion) {
        const Vec3 motion = PlaceAt(particle, particle.age + 0.05f, frame) - PlaceAt(particle, particle.age, frame);
        // Motion straight along the view, or none, gives no sideways direction, and the camera's
        // axes stay.
        if (const Vec3 across = Normalized(glm::cross(motion, view * kForward)); across != kZero) {
            right = across;
            up = glm::cross(view * kForward, across);
        }
    }
    const float turn = (particle.rotation + particle.spin * particle.age) * kDegToRad;
    const float cos = std::cos(turn) * half, sin = std::sin(turn) * half;
    return {right * cos + up * sin, (up * cos - right * sin) * stretch};
}

BoundingSphere ParticleSystem::Bounds() const {
    if (particles_.empty())
        return {};
    float growth = 1;
    for (const CurveKey& key : sizeOverLife.keys)
        growth = std::max(growth, key.value);
    // Each term below is the most that one influence can add in the longest life; a negative speed
    // counts by its size.
    const float life = lifetime.max;
    const float reach = (shape == EmitterShape::Box ? Length(box) / 2 : radius.max) +
                        std::max(-speed.min, speed.max) * Coasted(life, drag) + Length(velocity) * life +
                        std::abs(gravity) * life * life / 2 + size.max * growth * std::max(stretch, 1.f);
    const Vec3 centre = Owner().Position();
    // Particles in world space stay behind, so the sphere grows by the distance to where the first
    // in the list, the earliest emitted, was born.
    return {centre,
            reach * LargestScale() + (worldSpace ? Distance(centre, particles_.front().birthplace.position) : 0)};
}

void ParticleSystem::AddQuads(DrawList& list, Quat view, float alpha) const {
    const DrawState state{.material = SharedMaterial().get()};
    const Frame current = CurrentFrame();
    for (const Particle& particle : particles_) {
        const Frame& frame = worldSpace ? particle.birthplace : current;
        const float life = particle.age / particle.lifetime;
        Color color = Lerp(particle.color, endColor.value_or(particle.color), life) * tint;
        color.a *= FactorAt(alphaOverLife, life) * alpha;
        const auto [right, up] = Axes(particle, frame, view);
        // Raised by half its height, an Upright quad stands on its place instead of being centred
        // there.
        const Vec3 centre = PlaceAt(particle, particle.age, frame) + (facing == ParticleFacing::Upright ? up : kZero);
        list.AddQuad(state, {{{centre - right - up, {uv.x, uv.y}, color},
                              {centre - right + up, {uv.x, uv.w}, color},
                              {centre + right + up, {uv.z, uv.w}, color},
                              {centre + right - up, {uv.z, uv.y}, color}}});
    }
}

} // namespace engine
