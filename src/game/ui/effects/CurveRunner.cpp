/*
 * Drives an object along its path and then retires the path. Init must come first, as it finds the
 * path that the other steps use; then come the points, the duration and Play. OnUpdate moves the
 * object, reports arrival through OnStop and OnFinish, and counts down to _Destroy.
 */
#include "game/ui/effects/CurveRunner.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Rectangle.h"
#include "game/data/Enums.h"
#include "game/services/ResourceManager.h"
#include "game/utility/Actions.h"
#include "game/utility/SceneUtility.h"

namespace velmora {

ENGINE_COMPONENT(CurveRunner);

void CurveRunner::Init(ObjectHandle object) {
    obj = object;
    curve_ = Owner().GetComponentInParent<PathCurve>();
    RunIfSet(OnInit);
}

void CurveRunner::SetCurvePoint(std::span<const Vec3> points) const {
    if (!curve_)
        return;
    // Points beyond those given keep their values; giving more than the path holds makes at()
    // throw.
    for (size_t i = 0; i < points.size(); ++i)
        curve_->points.at(i) = points[i];
    curve_->CreateCurve();
}

void CurveRunner::SetRectTransformValue(Rectangle& source) const {
    VLUtility::CopyRectTransformValue(source, Require(Rectangle::On(curve_->Owner())));
}

// Does not rewind the timer, so Play after Stop carries on from the same place.
void CurveRunner::Play() {
    state_.isRunning = true;
    RunIfSet(OnPlay);
}

void CurveRunner::Stop() {
    state_.isRunning = false;
    RunIfSet(OnStop);
}

void CurveRunner::Reset() {
    RunIfSet(OnReset);
    state_ = {};
}

void CurveRunner::_Destroy() {
    RunIfSet(OnDestory);
    // Restores the default state before the object returns to the pool, and clears isFinished so
    // that this does not run again next frame.
    Reset();
    // Damage is shown in real battles only, and every type of those shares one set of pools.
    ResourceManager::Instance->ReturnRewardObj(BattleType::arena, "UI/0_world/ui_effect_match_damage",
                                               curve_->Object());
}

void CurveRunner::OnUpdate() {
    if (!curve_)
        return;
    if (state_.isRunning) {
        state_.timer += Time::Delta();
        Owner().SetLocalPosition(curve_->Evaluate(state_.duration > 0 ? state_.timer / state_.duration : 1));
        if (state_.timer > state_.duration) {
            // Calling Stop from outside leaves isFinished unset, so the countdown to the pool
            // starts only on arrival.
            Stop();
            state_.isFinished = true;
            RunIfSet(OnFinish);
        }
    }
    if (state_.isFinished && (state_.destroyTimer -= Time::Delta()) <= 0)
        _Destroy();
}

} // namespace velmora
