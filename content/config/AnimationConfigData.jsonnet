// A curve runs from 0 to 1 as its tween does, except that those of buttons and level-ups are the scale itself.
// A key is [time, value] or [time, value, inTangent, outTangent].
local key(time, value, slope=0) = [time, value, slope, slope];
local overshoot(peak) = [key(0, 0, 3.5), key(0.62, peak), key(1, 1)];
local easeIn = [key(0, 0), key(1, 1, 2)];
local easeOut = [key(0, 0, 2), key(1, 1)];
local easeInOut = [key(0, 0), key(1, 1)];
local bounce = [key(0, 0), [0.5, 1, 4, -2], key(0.68, 0.82), [0.86, 1, 2, -1], key(0.93, 0.96), key(1, 1, 1)];

local curves = {
  Linear: [[0, 0], [1, 1]],
  EaseIn: easeIn,
  EaseOut: easeOut,
  EaseInOut: easeInOut,
  PopupOpen: overshoot(1.07),
  PopupClose: [key(0, 0), key(0.3, -0.06), key(1, 1, 3)],
  BattleIcon: overshoot(1.2),
  Hairball1: bounce,
  Hairball2: [key(0, 0, 4), key(0.4, 1.15), key(0.7, 0.94), key(1, 1)],
  ButtonDown: [key(0, 1, -0.14), key(1, 0.93)],
  ButtonUp: [key(0, 0.93, 0.3), key(0.6, 1.03), key(1, 1)],
  EventStageBtn: overshoot(1.12),
  Test2: easeIn,
  Test3: easeOut,
  Test4: easeInOut,
  Test5: bounce,
};

{
  animationCurves: [{ type: type, curve: curves[type] } for type in std.objectFields(curves)],
  animationCurvesMulCurve: [{ type: 'FacilityLevelUp', curve: [key(0, 1), key(0.35, 1.12), key(0.7, 0.97), key(1, 1)] }],
}
