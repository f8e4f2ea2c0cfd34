/*
 * Looks up server addresses in the online configuration at each call and turns named navigation
 * areas into bit masks.
 */
#include "game/data/Defines.h"

#include "engine/navigation/Navigation.h"
#include "game/data/OnlineConfigData.h"

namespace velmora {

std::string Defines::StagingHostAddress() {
    return OnlineConfigData::Instance().stagingServer;
}

std::string Defines::ProductUSAddress() {
    return OnlineConfigData::Instance().productionServer;
}

std::string Defines::ConfigServerAddress() {
    return OnlineConfigData::Instance().configServer;
}

std::string Defines::ServerAddress() {
    if (connectToStageServer)
        return StagingHostAddress();
    return ServerAddressFromConfigServer.empty() ? ProductUSAddress() : ServerAddressFromConfigServer;
}

// Until this runs, the battle and facility masks are -1, which has all bits set and so matches
// every area.
void Defines::Init() {
    const auto maskOf = [](std::string_view area) {
        return static_cast<int>(engine::Navigation::AreaBit(engine::Navigation::FindArea(area)));
    };
    DefaultAreaMask = maskOf("Walkable");
    BattleAreaMask = maskOf("Battle");
    FacilityAreaMask = maskOf("Facility");
    BattleAreaMaskWave1 = maskOf("Battle_wave1");
    BattleAreaMaskWave2 = maskOf("Battle_wave2");
    BattleAreaMaskWave3 = maskOf("Battle_wave3");
    // The combined masks must come after the single ones. Computed earlier, they would take in a
    // starting -1, and -1 combined with anything stays -1.
    DefaultAndBattleAreaMask = BattleAreaMask | DefaultAreaMask;
    DefaultAndFacility = FacilityAreaMask | DefaultAreaMask;
    FlyUnitMask = maskOf("Jump") | DefaultAreaMask;
}

} // namespace velmora
