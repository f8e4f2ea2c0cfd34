#pragma once

#include "game/utility/Prelude.h"

#include <deque>
#include <map>

namespace velmora {

/// Inactive objects that wait to be used again, by the path of their template; the longest-waiting first.
using FreeLists = std::map<std::string, std::deque<ObjectHandle>, std::less<>>;

/// One set of battle pools: five root objects in the scene and the free lists that go with them.
class ResourceContainer {
public:
    static constexpr std::string_view UnitContainerName = "Unit";
    static constexpr std::string_view EffectContainerName = "Effect";
    static constexpr std::string_view ObjPoolContainerName = "ObjPool";
    static constexpr std::string_view ColliderContainerName = "ColliderPool";
    static constexpr std::string_view RewardContainerName = "RewardPool";

    /// Finds the roots whose names end in `suffix`, or makes them.
    explicit ResourceContainer(std::string_view suffix);

    /// Destroys what is pooled, and what is still in use under the roots.
    void CleanUp();
    void Hide();
    void Show();

    ObjectHandle unitContainer;
    ObjectHandle effectContainer;
    ObjectHandle objPoolContainer;
    ObjectHandle colliderContainer;
    ObjectHandle rewardContainer;

    FreeLists returnedObjDic;
    std::deque<ObjectHandle> returnedDamageEffectObj;
    FreeLists effectObjDic;
    FreeLists colliderObjDic;
    FreeLists rewardObjDic;

private:
    std::array<ObjectHandle, 5> Roots() const;
};

} // namespace velmora
