#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// Covers the screen while a battle's scene comes or goes.
class ui_loading : public ui_base {
public:
    void OnSceneLoadCompleted() { Close(); }
};

} // namespace velmora
