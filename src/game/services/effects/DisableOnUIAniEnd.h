#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// Deactivates its object once its animation has played through, or at once when it has no animator.
class DisableOnUIAniEnd : public Component {
public:
    void SetOnAniEnd(Action onAniEnd) { onAniEnd_ = std::move(onAniEnd); }
    void OnUpdate() override;

private:
    Action onAniEnd_;
};

} // namespace velmora
