#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// An experiment in easing a turn: it keeps turning one object away from another, a fixed step a frame.
class TestCode : public Component {
public:
    static inline float LookAtTime = 1;

    ObjectHandle originObject;
    ObjectHandle targetObject;

    ENGINE_FIELDS(originObject, targetObject);

    void OnUpdate() override;

private:
    Vec3 fromLookDir;
    Vec3 toLookDir;
    float lookDirLeftTime = 0;
};

} // namespace velmora
