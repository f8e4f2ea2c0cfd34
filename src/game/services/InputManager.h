#pragma once

#include "engine/scene/Layers.h"
#include "game/services/TouchInfo.h"

namespace engine {
class Canvas;
class EventSystem;
} // namespace engine

namespace velmora {

/// What still takes input while a lock is in force.
ENGINE_ENUM(InputLockType, None, ExceptFacility, ExceptClickUnit, ExceptHoldUnit, ExceptItem, ExceptUI,
            ExceptFieldDungeon, ExceptDecoObj, ExceptFog, ExceptUnitUI, PreventAll, ExceptAdBird, ExceptPosition);

struct InputLockInfo {
    InputLockType inputLockType = InputLockType::None;
    /// The one object that stays usable, given directly or as "window/object".
    ObjectHandle lockExceptTrans;
    std::string lockExceptUIName;
};

/// Turns pointer input into two touch records for the camera, the hero view and the tutorial, and owns the
/// global input lock. The right mouse button is a second finger, mirrored through the centre of the screen.
class InputManager : public Component {
public:
    enum class InputLockCallBy { Normal, PreventOnlyThisFarme };
    using TouchInfo = velmora::TouchInfo;

    static constexpr float inchToCm = 2.54f;
    static constexpr float dragThresholdCM = 0.5f;

    static inline Handle<InputManager> Instance;
    static inline InputLockInfo currentInputLock;

    static void InputLock(InputLockType type, ObjectHandle exceptObject = {}, std::string exceptUIName = {},
                          InputLockCallBy callBy = InputLockCallBy::Normal);
    /// Locks everything until RevertPreventAllThisFrame, which then applies the lock last asked for.
    static void PreventAllInputThisFrame();
    static void RevertPreventAllThisFrame();
    /// Lifts the lock for a dialog that must be answered, and puts it back.
    static void PushInputLock();
    static void PopInputLock();

    static bool IsOverUI(Vec2 position);
    static bool IsMouseOverUI(Vec2 position) { return IsOverUI(position); }
    static bool IsFingerOverUI();
    static bool IsPointerOverUIObject();
    static bool IsPointerOverUIObject(Handle<Canvas> canvas, Vec2 position);
    /// How many pixels a touch may travel and still be a click.
    static float TouchThreshold();
    static float ToCm(float pixels);
    /// True off phones, where the mouse stands in for fingers.
    static constexpr bool IsEditor() { return true; }

    std::array<TouchInfo, 2> touches;
    /// The first record while it is on, else null.
    TouchInfo* touch0 = nullptr;
    int touchCount = 0;
    /// 0 while the mouse is over the interface.
    float mouseScrollDelta = 0;
    float mouseScrollDeltaUI = 0;

    const int unitLayer = Layers::Find("Unit");
    const int facilityLayer = Layers::Find("Facility");
    const int fieldDungeonLayer = Layers::Find("FieldDungeon");
    const int unitUILayer = Layers::Find("UnitOnUI");
    const int pairPlayZoneLayer = Layers::Find("PairPlayZone");
    const int facilityReactionAreaLayer = Layers::Find("FacilityReactionArea");
    const int skillBrightUnitLayer = Layers::Find("SkillBrightUnit");
    const int interactionLayer = Layers::Find("Interaction");
    const int interactionItemLayer = Layers::Find("InteractionItem");
    const int decoCollisionLayer = Layers::Find("DecoArea");
    const int decoObjLayer = Layers::Find("DecoObj");
    const int fogLayer = Layers::Find("Fog");
    const int pettingLayer = Layers::Find("Petting");
    const int adBirdLayer = Layers::Find("AdBird");

    const LayerMask unitLayerMask = Layers::Bit(unitLayer);
    const LayerMask facilityLayerMask = Layers::Bit(facilityLayer);
    const LayerMask fieldDungeonLayerMask = Layers::Bit(fieldDungeonLayer);
    const LayerMask unitUILayerMask = Layers::Bit(unitUILayer);
    const LayerMask pairPlayZoneLayerMask = Layers::Bit(pairPlayZoneLayer);
    const LayerMask facilityReactionAreaLayerMask = Layers::Bit(facilityReactionAreaLayer);
    const LayerMask skillBrightUnitLayerMask = Layers::Bit(skillBrightUnitLayer);
    const LayerMask interactionLayerMask = Layers::Bit(interactionLayer);
    const LayerMask interactionLayerItemMask = Layers::Bit(interactionItemLayer);
    const LayerMask decoCollisionLayerMask = Layers::Bit(decoCollisionLayer);
    const LayerMask decoObjLayerMask = Layers::Bit(decoObjLayer);
    const LayerMask fogLayerMask = Layers::Bit(fogLayer);
    const LayerMask pettingLayerMask = Layers::Bit(pettingLayer);
    const LayerMask adBirdLayerMask = Layers::Bit(adBirdLayer);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Track(int index, bool isDown, Vec2 position);
    void Pick(TouchInfo& touch) const;

    static inline Handle<EventSystem> eventSystem_;
    static inline bool preventAllOnlyOneFrame_ = false;
    static inline std::vector<InputLockInfo> inputLockStack_;
};

} // namespace velmora
