#pragma once

#include "engine/ui/Image.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// The pale bar behind a health bar. It stays where the health was before a hit, and drains to the new value.
class DrainingBar {
public:
    static constexpr float ShowHPBarDeltaTime = 1;

    DrainingBar() = default;
    explicit DrainingBar(Handle<Image> image) : image_(image) {}

    void JumpTo(float hpFraction);
    void OnHpChange(float hpFraction);
    void Update(float hpFraction, float deltaTime);

private:
    Handle<Image> image_;
    float leftHpBarDeltaTime_ = 0;
    float hpBarDeltaChangeSpeed_ = 0;
};

} // namespace velmora
