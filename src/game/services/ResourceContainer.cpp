/*
 * Finds or creates the five scene roots of one pool set, shows or hides them together, and empties
 * the set. The free lists hold handles to objects parked under these roots, so CleanUp has to
 * clear the lists as well as the scene.
 */
#include "game/services/ResourceContainer.h"

#include "engine/scene/Scenes.h"

namespace velmora {
namespace {

// The suffix keeps the sets apart: "Unit" with "Lobby" gives "UnitLobby". An object that already
// bears the full name is taken over instead of being made twice.
ObjectHandle FindOrCreateRoot(std::string_view name, std::string_view suffix) {
    const std::string fullName = fmt::format("{}{}", name, suffix);
    const ObjectHandle found = Scenes::FindObject(fullName);
    return found ? found : SceneObject::Create(fullName);
}

void DestroyEach(const auto& objects) {
    for (const ObjectHandle object : objects)
        Destroy(object);
}

} // namespace

ResourceContainer::ResourceContainer(std::string_view suffix)
    : unitContainer(FindOrCreateRoot(UnitContainerName, suffix)),
      effectContainer(FindOrCreateRoot(EffectContainerName, suffix)),
      objPoolContainer(FindOrCreateRoot(ObjPoolContainerName, suffix)),
      colliderContainer(FindOrCreateRoot(ColliderContainerName, suffix)),
      rewardContainer(FindOrCreateRoot(RewardContainerName, suffix)) {}

void ResourceContainer::CleanUp() {
    for (FreeLists* lists : {&returnedObjDic, &effectObjDic, &colliderObjDic, &rewardObjDic}) {
        for (const auto& [path, objects] : *lists)
            DestroyEach(objects);
        lists->clear();
    }
    DestroyEach(returnedDamageEffectObj);
    returnedDamageEffectObj.clear();
    // Objects in use stand in no list, so they are reached as children of the roots. The roots
    // themselves stay and can be filled again.
    for (const ObjectHandle root : Roots())
        if (root)
            DestroyEach(root->Children() | std::views::reverse);
}

void ResourceContainer::Hide() {
    for (const ObjectHandle root : Roots())
        root->SetActive(false);
}

void ResourceContainer::Show() {
    for (const ObjectHandle root : Roots())
        root->SetActive(true);
}

std::array<ObjectHandle, 5> ResourceContainer::Roots() const {
    return {unitContainer, effectContainer, objPoolContainer, colliderContainer, rewardContainer};
}

} // namespace velmora
