#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

ENGINE_ENUM(NetWaitBackType, DontShow, ShowAfter3Sec, AlwaysShow);
ENGINE_ENUM(NetWaitIconType, DontShow, ShowAfter3Sec, AlwaysShow);
ENGINE_ENUM(WaitingInputType, PreventInput, AllowInput);

/// What the player sees while a request is under way: a backdrop, a spinner, and whether touches get through.
struct NetWait {
    NetWaitBackType netWaitBackType = NetWaitBackType::AlwaysShow;
    NetWaitIconType netWaitIconType = NetWaitIconType::AlwaysShow;
    WaitingInputType netWaitInputType = WaitingInputType::PreventInput;

    bool operator==(const NetWait&) const = default;
};

inline constexpr NetWait kBlockingWait;
inline constexpr NetWait kUnseenWait{NetWaitBackType::DontShow, NetWaitIconType::DontShow,
                                     WaitingInputType::AllowInput};

} // namespace velmora
