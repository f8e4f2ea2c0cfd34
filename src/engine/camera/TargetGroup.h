#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Several things that a camera follows as one. Its object stands at their weighted centre, and stays where it
/// is while no member counts: one that is gone, or has no weight, does not.
class TargetGroup : public Component {
public:
    struct Member {
        ObjectHandle target;
        float weight = 1;
        float radius = 0;

        ENGINE_FIELDS(target, weight, radius);
    };

    std::vector<Member> members;

    ENGINE_FIELDS(members);

    const Member* FindMember(ObjectHandle target) const;
    /// Moves the object to the centre, and returns the radius around it that holds the members.
    float Gather();
};

} // namespace engine
