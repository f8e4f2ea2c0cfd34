#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// An empty window that takes every touch and ignores the back key, for as long as a draw is presented.
class ui_prevent_back : public ui_base {
public:
    /// Closes the newest one, if any is open.
    static void CloseLatest();
};

} // namespace velmora
