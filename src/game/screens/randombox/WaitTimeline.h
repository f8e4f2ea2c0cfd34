#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Stands beside a timeline, and tells its LoopClip when the wait is over.
class WaitTimeline : public Component {
public:
    /// The clip clears it as it lets the timeline go on.
    bool trigger = false;
};

} // namespace velmora
