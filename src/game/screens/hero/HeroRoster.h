#pragma once

#include "game/record/Packet_Unit.h"
#include "game/ui/widgets/icon_base.h"
#include "game/utility/OrderedMap.h"

namespace velmora {

/// Every hero of the game as an icon: the team on its seats, and all others in a list, greyed while they are not
/// owned. The lobby's hero tab and the team editor are both one of these.
class HeroRoster {
public:
    using IconList = std::vector<std::shared_ptr<IconShowInfo>>;

    /// The record's own entry for an owned hero, and a placeholder without a star for any other.
    OrderedMap<std::string, PacketUnitPtr> unitPacketDict;
    /// The same, owned heroes first.
    std::vector<PacketUnitPtr> unitList;
    std::map<std::string, std::shared_ptr<IconShowInfo>> strIdIconDic;
    IconList slotUnitIconList, unslotUnitIconList;
    IconList ownedUnitIconList, notOwnedUnitIconList;

    void SetData();
    void SetIconEnabled(const std::string& heroId, bool enabled) const;

protected:
    /// Replaces all icons. Child i of `seats` is the place of the team's hero i.
    void RebuildIcons(Handle<icon_base> slotTemplate, ObjectHandle seats, Handle<icon_base> rosterTemplate,
                      const IconShowInfo::ClickAction& onClick);

private:
    static std::shared_ptr<IconShowInfo> CreateIconInfo(const PacketUnitPtr& hero, bool owned);
    std::shared_ptr<IconShowInfo> AddIcon(const PacketUnitPtr& hero, int level, const icon_base& iconTemplate,
                                          const IconShowInfo::ClickAction& onClick);
};

} // namespace velmora
