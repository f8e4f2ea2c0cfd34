/*
 * Ties clip tracks to scene objects once, at construction, and then samples and writes them.
 * Position, rotation and scale become offsets from rest: Sample fills a Pose, Blend and Add
 * combine poses, and Apply puts the result on the rest poses. Other properties skip the Pose and
 * are set directly by ApplyProperties. Poses go by bone index, so only those of one rig may be
 * combined. A clip is found by its distance from firstClip_, so it must be an element of the span
 * the rig was built from.
 */
#include "engine/animation/AnimationRig.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

/// As good as a spherical blend over the few frames of a fade, and much cheaper.
Quat MixRotations(Quat from, Quat to, float weight) {
    // A quaternion and its negative are the same rotation, so the sign is flipped to take the
    // shorter way round. Without that, w = 1 and w = -1 at weight 0.5 would cancel to zero, which
    // cannot be normalized.
    return glm::normalize(from * (1 - weight) + to * (glm::dot(from, to) < 0 ? -weight : weight));
}

ObjectHandle FindTrackTarget(SceneObject& root, const std::string& target) {
    if (target == ".")
        return &root;
    return target.find('/') == target.npos ? root.FindDeep(target) : root.Find(target);
}

} // namespace

AnimationRig::AnimationRig(SceneObject& root, std::span<const AnimationClip> clips)
    : root_(&root), firstClip_(clips.data()) {
    PoseTable pose;
    for (const AnimationClip& clip : clips) {
        // Every clip gets an entry, even one that binds nothing, so that both tables can be
        // indexed by clip.
        pose.emplace_back();
        properties_.emplace_back();
        for (const AnimationTrack& track : clip.tracks)
            Bind(root, track, pose.back(), properties_.back());
    }
    poseTable_ = Shared(std::move(pose));
}

void AnimationRig::Bind(SceneObject& root, const AnimationTrack& track, std::vector<PoseBinding>& pose,
                        std::vector<PropertyBinding>& properties) {
    const ObjectHandle object = FindTrackTarget(root, track.target);
    if (!object)
        return;
    const std::string& property = track.property;
    if (property != "position" && property != "rotation" && property != "scale") {
        if (const AnimatedProperty::Setter set = AnimatedProperty::Find(property))
            properties.push_back({&track, object, set});
        else
            Log::Error("\"{}\": there is no animated property \"{}\"", root.Path(), property);
        return;
    }

    // One bone serves all tracks and clips that reach the object, so its rest pose is taken once.
    // When the search fails the index equals the size, which is where push_back puts the new bone.
    const auto bone = static_cast<size_t>(std::ranges::find(bones_, object, &Bone::object) - bones_.begin());
    if (bone == bones_.size())
        bones_.push_back({object, {object->LocalPosition(), object->LocalRotation(), object->LocalScale()}});
    const Channel channel = property == "position" ? kPosition : property == "rotation" ? kRotation : kScale;
    // Gathered over all clips: a bone that only one clip moves goes back to rest while another
    // plays.
    bones_[bone].channels |= channel;
    pose.push_back({&track, bone, channel});
}

std::shared_ptr<const AnimationRig::PoseTable> AnimationRig::Shared(PoseTable table) {
    // Read in every frame by every rig: one copy for a crowd of one kind stays in the cache. The tables are told
    // apart by what they hold, which also keeps a stale one from being taken for a new set at the same address.
    static std::vector<std::weak_ptr<const PoseTable>> tables;
    // With the expired entries gone, lock() below can be dereferenced without a test.
    std::erase_if(tables, [](const auto& kept) { return kept.expired(); });
    for (const std::weak_ptr<const PoseTable>& kept : tables)
        if (std::shared_ptr<const PoseTable> same = kept.lock(); *same == table)
            return same;
    auto made = std::make_shared<const PoseTable>(std::move(table));
    tables.push_back(made);
    return made;
}

void AnimationRig::Sample(const AnimationClip* clip, float time, Pose& pose) const {
    pose.assign(bones_.size(), {});
    // A default rig has no pose table, so this must return before reading it.
    if (!clip)
        return;
    for (const PoseBinding& binding : (*poseTable_)[clip - firstClip_]) {
        const Vec3 value = binding.track->Sample(time);
        switch (binding.channel) {
        case kPosition: pose[binding.bone].position = value; break;
        case kRotation: pose[binding.bone].rotation = Euler(value); break;
        case kScale: pose[binding.bone].scale = value; break;
        }
    }
}

void AnimationRig::Apply(const Pose& pose) {
    ReadBones();
    for (size_t i = 0; i < bones_.size(); ++i) {
        // The names go by the order of Bone's fields: object here is the plain pointer read, not
        // the handle.
        const auto& [handle, rest, channels, object] = bones_[i];
        if (object)
            object->SetLocalPose(channels & kPosition ? rest.position + pose[i].position : object->LocalPosition(),
                                 channels & kRotation ? rest.rotation * pose[i].rotation : object->LocalRotation(),
                                 channels & kScale ? rest.scale * pose[i].scale : object->LocalScale());
    }
}

void AnimationRig::ReadBones() {
    // exchange stores the new version and returns the old one; when they are equal the pointers
    // are kept.
    if (!root_ || std::exchange(bonesReadAt_, root_->SubtreeVersion()) == root_->SubtreeVersion())
        return;
    for (Bone& bone : bones_)
        bone.read = bone.object.Get();
}

void AnimationRig::ApplyProperties(const AnimationClip& clip, float time) const {
    for (const PropertyBinding& binding : properties_[&clip - firstClip_])
        if (binding.object)
            binding.set(*binding.object, binding.track->Sample(time));
}

void AnimationRig::Blend(Pose& pose, const Pose& other, float weight) {
    for (size_t i = 0; i < pose.size(); ++i)
        pose[i] = {Lerp(pose[i].position, other[i].position, weight),
                   MixRotations(pose[i].rotation, other[i].rotation, weight),
                   Lerp(pose[i].scale, other[i].scale, weight)};
}

// The weight scales the offset from rest: an added scale of 1.5 at weight 0.5 multiplies by 1.25,
// and weight 0 changes nothing.
void AnimationRig::Add(Pose& pose, const Pose& other, float weight) {
    for (size_t i = 0; i < pose.size(); ++i) {
        pose[i].position += other[i].position * weight;
        pose[i].rotation *= MixRotations(kNoRotation, other[i].rotation, weight);
        pose[i].scale *= Lerp(kOne, other[i].scale, weight);
    }
}

void AnimationRig::SendEvents(ObjectHandle object, const AnimationClip& clip, float from, float to) {
    for (const AnimationEvent& event : clip.events) {
        if (event.time < from || event.time >= to)
            continue;
        // Handle and size are tested again on each round, since a receiver may destroy the object
        // or change its components.
        for (size_t i = 0; object && i < object->Components().size(); ++i)
            if (auto* receiver = dynamic_cast<SignalReceiver*>(object->Components()[i].get()))
                Guarded([&] { receiver->OnSignal(event.name); });
    }
}

} // namespace engine
