#pragma once

#include "game/screens/hero/UIMainHeroBreak.h"
#include "game/screens/hero/UIUnitDetailHeroBreak.h"
#include "game/screens/lobby/ui_main.h"
#include "game/ui/UIManager.h"
#include "support/game/GameTest.h"

namespace velmora {

/// The game with a new player's team, who can afford and may use everything on the hero and equipment screens.
class HeroScreensTest : public GameTest {
protected:
    /// The team, in seat order. The first is a ranged attacker.
    static inline const std::string kLucrecia = "048_lucrecia", kNepe = "013_nepe", kNeel = "022_neel";
    /// Another ranged attacker, not owned at first.
    static inline const std::string kYarka = "047_yarka";

    HeroScreensTest() {
        options.record = R"({"gold": 1e6, "heroExp": 1e6, "equipExp": 1e6, "gameProgress": {"towerProgress": 3}})";
    }

    static Packet_Unit& Hero(const std::string& id) { return Require(User().FindUnit(id)); }
    static void Own(const std::string& id, StarType star = StarType::s0) {
        User().userUnitData.push_back(std::make_shared<Packet_Unit>(id, 1, star));
    }
    static EquipmentManager& Store() { return User().equipmentManager; }
    /// A record of its own, even beside an equal one.
    static PacketEquipPtr Give(const std::string& id, int count = 1, double exp = 0, const std::string& wearer = "") {
        const auto piece = std::make_shared<Packet_Equip>(Store().NewSid(), id, count);
        piece->exp = exp;
        piece->unitStrId = wearer;
        Store().equipments.equipmentDic.Add(piece);
        return piece;
    }

    static ui_unit_detail_menu& Detail() { return *UIManager::Latest<ui_unit_detail_menu>(); }
    /// From the lobby. The hero's icon need not be in view.
    void OpenHero(const std::string& id) {
        game->Tap("code_btn_hero");
        const auto info = UIManager::Latest<ui_main>()->hero->strIdIconDic.at(id);
        info->onClickAction(info->icon);
        game->RunFrames();
    }
    void TapIcon(const IconShowInfo& info) { game->Tap(ScreenReader::NameOf(info.icon->Object()) + "/code_btn_icon"); }
};

} // namespace velmora
