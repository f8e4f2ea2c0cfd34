/*
 * Repeats a stretch of the timeline by moving the director back by the clip's duration whenever
 * the clip stops untriggered. Once the trigger is set, the next clip frame jumps to the clip's end
 * instead.
 */
#include "game/screens/randombox/LoopClip.h"

#include "engine/scene/Templates.h"
#include "game/data/GameConfigData.h"
#include "game/screens/randombox/WaitTimeline.h"

namespace velmora {
namespace {

bool& TriggerOf(const Timeline& director) {
    return director.Owner().GetComponent<WaitTimeline>()->trigger;
}

} // namespace

ENGINE_COMPONENT(LoopClip);
ENGINE_COMPONENT(WaitTimeline);

void LoopClip::OnClipStart(Timeline& director) {
    Trace("OnBehaviourPlay director.time", director);
    startTimeStamp_ = director.GetTime();
}

void LoopClip::OnClipFrame(Timeline& director) {
    if (!TriggerOf(director))
        return;
    Trace("Loop End", director);
    director.SetTime(startTimeStamp_ + duration);
}

void LoopClip::OnClipStop(Timeline& director) {
    Trace("OnBehaviourPause director.time", director);
    // The exchange also resets the trigger, so one trigger ends one loop. Untriggered, a clip of 2
    // seconds that stops at 7 goes back to 5; the comparison keeps the time from falling below
    // zero.
    if (!std::exchange(TriggerOf(director), false) && director.GetTime() >= duration)
        director.SetTime(director.GetTime() - duration);
}

void LoopClip::Trace(std::string_view step, const Timeline& director) const {
    if (GameConfigData::Instance().debugTimeLine)
        Log::Info("{}: {}, duration: {}", step, director.GetTime(), duration);
}

} // namespace velmora
