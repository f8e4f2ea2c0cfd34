#pragma once

#include "engine/animation/Timeline.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// A stretch of a timeline that plays over and over until the WaitTimeline on the timeline's object is triggered.
class LoopClip : public TimelineClip {
public:
    void OnClipStart(Timeline& director) override;
    void OnClipFrame(Timeline& director) override;
    void OnClipStop(Timeline& director) override;

private:
    void Trace(std::string_view step, const Timeline& director) const;

    float startTimeStamp_ = 0;
};

} // namespace velmora
