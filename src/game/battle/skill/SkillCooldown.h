#pragma once

namespace velmora {

/// The part of a skill that counts down every step. A unit's own skills keep theirs side by side, so that a
/// crowd's step ticks them in one sweep rather than reading a line of every skill object.
struct SkillCooldown {
    /// May go below 0.
    float leftCooldownTime = 0;
    bool isLocked = false;
    /// Counts down at the speed of normal attacks.
    bool isNormalAttack = false;

    void UpdateCooldown(float deltaTime) {
        if (!isLocked)
            leftCooldownTime -= deltaTime;
    }
    /// For a skill whose row gives it this cooldown; energy may still be wanting.
    bool IsOver(float rowCooldown) const { return !isLocked && rowCooldown >= 0 && leftCooldownTime <= 0; }
};

} // namespace velmora
