#pragma once

#include "game/network/NetWait.h"
#include "game/ui/ui_base.h"

namespace velmora {

/// Covers the screen while a request is under way. A quick request need not show anything at all.
class ui_popup_net_waiting : public ui_base {
public:
    UI_CONTROLS(code_img_back, code_img_waiting);

    void Init(const UIWindowInfo& info) override;
    void OnUpdate() override;
    void SetType(NetWaitBackType backType, NetWaitIconType iconType, WaitingInputType inputType);

private:
    NetWaitBackType backType_ = NetWaitBackType::DontShow;
    NetWaitIconType iconType_ = NetWaitIconType::DontShow;
    float leftTime_ = 3;
};

} // namespace velmora
