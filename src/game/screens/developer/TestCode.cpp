/*
 * Eases a turn by counting lookDirLeftTime down: at zero both directions are captured, and each
 * frame then blends between them.
 */
#include "game/screens/developer/TestCode.h"

#include "engine/scene/Templates.h"
#include "game/utility/VLUtility_Math.h"

namespace velmora {

ENGINE_COMPONENT(TestCode);

void TestCode::OnUpdate() {
    constexpr float kStep = 0.0333f;
    if (lookDirLeftTime <= 0) {
        const Vec3 away = originObject->Position() - targetObject->Position();
        fromLookDir = Normalized(originObject->Forward());
        if (VLUtility::Approximately(fromLookDir, away))
            return;
        toLookDir = Normalized(away);
        lookDirLeftTime = LookAtTime;
    }
    // A fixed step a frame: with LookAtTime 1, the first leaves 0.9667 and blends 0.0333 of the
    // way.
    lookDirLeftTime = std::max(lookDirLeftTime - kStep, 0.f);
    if (lookDirLeftTime > 0)
        originObject->SetForward(Slerp(fromLookDir, toLookDir, 1 - lookDirLeftTime / LookAtTime));
}

} // namespace velmora
