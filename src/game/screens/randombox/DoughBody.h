#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Makes a rigid model behave like dough: its base stays on the ground while its top springs after a bone, and it
/// keeps its volume. The model is this object's only child, and the bone is this object's sibling.
class DoughBody : public Component {
public:
    ObjectHandle bone;
    /// One of the two shows, by how far it is out of shape.
    ObjectHandle calmFace, squeezedFace;

    ENGINE_FIELDS(bone, calmFace, squeezedFace);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Deform();

    Vec2 rest_{};
    Vec2 top_{};
    Vec2 velocity_{};
};

} // namespace velmora
