/*
 * Times an object while it is out of its pool and raises `waitForReturn` when the time is up;
 * enabling the item lowers the flag again.
 */
#include "game/utility/VLMiniObjectPoolItem.h"

#include "engine/ui/Image.h"

namespace velmora {

void VLMiniObjectPoolItem::Enable() {
    timer_ = 0;
    isActive = true;
    waitForReturn = false;
    obj->SetActive(true);
}

void VLMiniObjectPoolItem::Disable() {
    timer_ = 0;
    isActive = false;
    obj->SetActive(false);
}

void VLMiniObjectPoolItem::Update(float deltaTime) {
    if (!useTimer || !isActive || waitForReturn)
        return;
    timer_ += deltaTime;
    // With the default 3 seconds and steps of 0.5, the sixth update raises it.
    waitForReturn = timer_ >= expireTime_;
}

void VLImagePoolItem::Init(ObjectHandle object) {
    VLMiniObjectPoolItem::Init(object);
    image = object->GetComponent<Image>();
    useTimer = false;
}

void VLImagePoolItem::Set(ObjectHandle parent, std::shared_ptr<Sprite> sprite) {
    obj->SetParent(parent);
    image->sprite = std::move(sprite);
}

} // namespace velmora
