#pragma once

#include "game/record/Packet_Equip.h"

#include <map>

namespace velmora {

/// The scores of what one hero wears, or of the best pieces that nobody wears. A key is the initial of a class and
/// that of a slot: "mw" is a melee attacker's weapon. An empty slot has the score 0 and a null piece.
struct EquipBattlePowerSummary {
    /// Stands for the hero in the summary of the unworn pieces.
    static constexpr char kNotEquipped[] = "notEquipped";

    std::string unitStrId;
    std::map<std::string, float> equipBattlePowerDic;
    std::map<std::string, PacketEquipPtr> packetEquipDic;
    /// By EquipType.
    std::array<bool, 6> redDotSlots{};

    void SetRedDot(const std::string& key);
    void ClearRedDot() { redDotSlots = {}; }
};

} // namespace velmora
