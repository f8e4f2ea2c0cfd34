#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

/// The tracks of some clips tied to the objects they move. A track whose target is missing is passed
/// over, so that a body without a tail can share the clips of one that has it.
class AnimationRig {
public:
    /// How far one bone is from its rest pose.
    struct Offset {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
    };
    using Pose = std::vector<Offset>;

    AnimationRig() = default;
    /// Takes the objects' present poses as their rest poses. The clips must outlive the rig.
    AnimationRig(SceneObject& root, std::span<const AnimationClip> clips);

    /// Bones that the clip does not move are at rest; all are for no clip.
    void Sample(const AnimationClip* clip, float time, Pose& pose) const;
    /// Writes only the channels that some clip drives, leaving the others to game code.
    void Apply(const Pose& pose);
    void ApplyProperties(const AnimationClip& clip, float time) const;

    static void Blend(Pose& pose, const Pose& other, float weight);
    static void Add(Pose& pose, const Pose& other, float weight);
    /// Tells the object's receivers of the events in [from, to).
    static void SendEvents(ObjectHandle object, const AnimationClip& clip, float from, float to);

private:
    enum Channel : uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };

    struct Bone {
        ObjectHandle object;
        Offset rest;
        uint8_t channels = 0;
        /// The object as it was last read through its handle.
        SceneObject* read = nullptr;
    };
    struct PoseBinding {
        const AnimationTrack* track;
        size_t bone;
        Channel channel;

        bool operator==(const PoseBinding&) const = default;
    };
    struct PropertyBinding {
        const AnimationTrack* track;
        ObjectHandle object;
        AnimatedProperty::Setter set;
    };
    /// By clip. Bodies of one build bind their clips alike, so their rigs share one table.
    using PoseTable = std::vector<std::vector<PoseBinding>>;

    void Bind(SceneObject& root, const AnimationTrack& track, std::vector<PoseBinding>& pose,
              std::vector<PropertyBinding>& properties);
    static std::shared_ptr<const PoseTable> Shared(PoseTable table);

    /// Reads the bones' objects through their handles again once the root's subtree has changed.
    void ReadBones();

    SceneObject* root_ = nullptr;
    const AnimationClip* firstClip_ = nullptr;
    std::vector<Bone> bones_;
    /// A bone that is destroyed or moved away changes the root's subtree. Until it does, the objects are used
    /// directly, which spares every frame a look-up per bone that is seldom in the cache.
    uint64_t bonesReadAt_ = ~uint64_t{0};
    std::shared_ptr<const PoseTable> poseTable_;
    /// By clip.
    std::vector<std::vector<PropertyBinding>> properties_;
};

} // namespace engine
