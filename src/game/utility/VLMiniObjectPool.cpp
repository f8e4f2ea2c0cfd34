/*
 * Creates the shared updater on first use, or again once its handle is unset, and passes the
 * game's frame time to the pools.
 */
#include "game/utility/VLMiniObjectPool.h"

#include "engine/scene/Scenes.h"
#include "game/utility/UtilityLinks.h"

namespace velmora {

Handle<VLMiniObjectPoolUpdater> VLMiniObjectPoolUpdater::instance() {
    if (!instance_) {
        const ObjectHandle object = SceneObject::Create("ObjectPoolUpdater");
        Scenes::KeepAcrossLoads(object);
        instance_ = object->AddComponent<VLMiniObjectPoolUpdater>();
    }
    return instance_;
}

void VLMiniObjectPoolUpdater::OnUpdate() {
    const std::optional<float> deltaTime = UtilityLinks::GameDeltaTime();
    // Runs over a copy, so a pool's update may change the list.
    for (const Handle<IVLMiniObjectPool> pool : std::vector(pools))
        if (pool && deltaTime)
            pool->Update(*deltaTime);
}

} // namespace velmora
