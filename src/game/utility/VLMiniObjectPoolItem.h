#pragma once

#include "game/utility/Prelude.h"

namespace engine {
class Image;
struct Sprite;
} // namespace engine

namespace velmora {

/// One object of a small pool. Once handed out it goes back when it is returned or its time runs out.
class VLMiniObjectPoolItem {
public:
    virtual ~VLMiniObjectPoolItem() = default;

    virtual void Init(ObjectHandle object) { obj = object; }
    virtual void Enable();
    virtual void Disable();
    virtual void Update(float deltaTime);

    /// The pool takes the item back at its next update.
    void ReturnToPool() { waitForReturn = true; }
    void SetExpireTime(float seconds) { expireTime_ = seconds; }

    ObjectHandle obj;
    bool isActive = false;
    bool waitForReturn = false;
    bool useTimer = true;

protected:
    float timer_ = 0;
    float expireTime_ = 3;
};

/// A pooled picture, which stays out until it is returned.
class VLImagePoolItem : public VLMiniObjectPoolItem {
public:
    void Init(ObjectHandle object) override;
    void Set(ObjectHandle parent, std::shared_ptr<Sprite> sprite);

    Handle<Image> image;
};

} // namespace velmora
