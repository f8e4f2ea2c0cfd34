// The draw, second by second. The intro's skip leads to 5.75, which must lie between the landing and the squeeze. No
// signal stands on an edge of the loop, and every track has the same value at both of its ends.
local at = {
  firstCat: 0.5,
  secondCat: 1.15,
  lookUp: 1.9,
  star: 3.1,
  landing: 5.2,
  squeeze: 5.85,
  loop: 6,
  release: 7.6,
  pillar: 7.75,
  boom: 9.3,
  logo: 9.45,
  end: 11.1,
};

local track(target, property, keys) = { target: target, property: property, keys: keys };
local shown(target, from, until=null) = track(target, 'active', [[0, false], [from, true]] + (if until == null then [] else [[until, false]]));
local pitch(degrees) = [degrees, 0, 0];
local height(y) = [0, y, 0];
local tremble(from, count, size) =
  [[from, height(0)]] + [[from + 0.05 * i, [size(i) * (i % 2 * 2 - 1), size(i) * (i % 3 - 1), 0]] for i in std.range(1, count)] + [[from + 0.05 * (count + 1), height(0)]];

local camera = [
  track('dolly', 'position', [
    [0, [0, 0.3, -2]],
    [at.lookUp, [0, 0, 0]],
    [3.2, [0, 1.5, 0]],
    [at.landing, [0, 0.2, -0.5]],
    [5.75, [0, -0.3, 2.2]],
    [at.release, [0, -0.3, 2.2]],
    [at.pillar + 0.15, [0, -0.5, 3]],
    [at.boom, [0, -0.8, -3]],
    [at.end, [0, -0.6, -4]],
  ]),
  track('dolly', 'rotation', [[at.lookUp, pitch(0)], [3.1, pitch(-39)], [3.9, pitch(-37)], [4.6, pitch(-24)], [at.landing, pitch(0)], [5.75, pitch(2)], [at.pillar, pitch(2)], [at.boom, pitch(-10)]]),
  track('StageCamera', 'position', tremble(at.landing, 7, function(i) 0.2 / i) + tremble(at.pillar, 33, function(i) 0.003 * i)),
];

local kitten(name, up, side) =
  local model = name + '/Model', spine = model + '/Root/Bip001 Pelvis/Bip001 Spine', head = spine + '/Bip001 Neck/Bip001 Head';
  local eyes = [[0, 'Happy'], [up + 0.45, 'Open'], [at.landing, 'Shut'], [5.6, 'Open'], [at.pillar, 'Shut'], [8.3, 'Happy']];
  local arms = [[up, 0], [up + 0.2, 60], [up + 0.6, 10], [at.loop, 10], [6.4, 45], [6.8, 10], [7.2, 45], [at.release, 10], [8.3, 65]];
  local cheering = std.flattenArrays([[[t, height(0)], [t + 0.22, height(0.7)]] for t in [8.3, 8.75, 9.2, 9.65]]);
  [
    shown(model, up),
    track(model, 'position', [[up, height(-1)], [up + 0.2, height(0.7)], [up + 0.4, height(-0.1)], [up + 0.55, height(0)], [at.landing, height(0)], [5.32, height(-0.75)], [5.8, height(0)]] + cheering),
    track(model, 'scale', [[up, [0.5, 0.6, 0.5]], [up + 0.15, [0.88, 1.2, 0.88]], [up + 0.4, [1.1, 0.88, 1.1]], [up + 0.55, 1]]),
    track(name + '/box', 'rotation', [[up - 0.45 + 0.09 * i, [0, 0, [0, 4, -5, 6, -7, 5, 0][i]]] for i in std.range(0, 6)]),
    track(head, 'rotation', [[up + 0.4, pitch(0)], [1.7, [0, -18 * side, 8 * side]], [2.2, pitch(-32)], [4.8, pitch(-32)], [5.7, [6, -22 * side, 0]], [at.loop, [6, -22 * side, 0]], [6.8, [6, -16 * side, 10 * side]], [at.release, [6, -22 * side, 0]], [8.3, pitch(-22)]]),
    track(spine + '/ArmR', 'rotation', [[key[0], [0, 0, key[1]]] for key in arms]),
    track(spine + '/ArmL', 'rotation', [[key[0], [0, 0, -key[1]]] for key in arms]),
  ] + [track(head + '/Eyes' + face, 'active', [[key[0], key[1] == face] for key in eyes]) for face in ['Open', 'Happy', 'Shut']];

local star = [
  shown('fallingStars', at.star, at.landing),
  track('fallingStars', 'position', [[at.star, [4, 35, 24]], [3.45, [4, 35, 24]], [4.05, [-3.5, 26, 19]], [4.65, [2, 13.5, 9]], [at.landing, [0, 2.6, 0]]]),
  track('fallingStars', 'scale', [[at.star, 0.1], [3.25, 1.5], [3.45, 1.2], [4.65, 0.9], [at.landing, 0.5]]),
  track('shootingStar10Group', 'rotation', [[at.star, [0, 0, 0]], [at.landing, [0, 0, 200]]]),
  shown('landing', at.landing),
];

// While the player squeezes, the controller moves the bone after this has.
local dough = [
  track('catDoughBone', 'position', [[at.landing, height(0)], [5.27, height(-1)], [5.4, height(0)], [at.release, height(0)], [at.pillar, height(-0.9)], [8.05, height(1.3)], [at.boom, height(1.8)], [at.boom + 0.1, height(0)]]),
  track('dough', 'scale', [[t[0], if t[1] then [0.98, 1.05, 0.98] else 1] for t in [[0, false], [1, true], [2, false], [5.2, false], [at.loop, false], [6.4, true], [6.8, false], [7.2, true], [at.release, false]]]),
  track('asleep', 'active', [[0, true], [at.landing, false]]),
  shown('awake', at.landing),
  shown('starMark', at.landing),
  track('charge', 'opacity', [[at.loop, 0.6], [6.8, 1], [at.release, 0.6], [at.pillar, 0]]),
];

local finale = [
  shown('pillars', at.pillar),
  track('pillars', 'scale', [[at.pillar, [0.2, 0.1, 0.2]], [8.05, [0.8, 1, 0.8]], [9.1, 1], [at.boom + 0.1, [1.5, 1, 1.5]]]),
  shown('nightfall', at.release + 0.05),
  track('nightfall', 'opacity', [[at.release + 0.05, 0], [8.2, 0.78]]),
  shown('logo', at.logo),
  track('curtain', 'alpha', [[0, 1], [0.4, 0]]),
  track('flash', 'alpha', [[at.landing - 0.02, 0], [at.landing + 0.03, 0.5], [5.45, 0], [at.boom - 0.15, 0], [at.boom + 0.05, 1], [9.7, 0], [10.75, 0], [at.end - 0.1, 1]]),
];

local signals = [
  [0.2, 'ShowSkipSceneButton'],
  [at.firstCat, 'SFX_gacha_001_first_cat_up'],
  [at.secondCat, 'SFX_gacha_002_second_cat_up'],
  [at.lookUp, 'SFX_gacha_003_camera_up'],
  [3.5, 'SFX_gacha_004_star_drop'],
  [at.landing, 'SFX_gacha_005_star_drop_to_cat'],
  [at.squeeze, 'SFX_gacha_006_waiting_squeeze'],
  [at.squeeze, 'ShowNextButton'],
  [at.pillar, 'HideNextButton'],
  [at.pillar, 'SFX_gacha_007_light_pillar'],
  [8.1, 'ShowSkipToResultButton'],
  [at.boom, 'SFX_gacha_007_light_pillar_end'],
  [at.end - 0.1, 'Finish'],
];

{
  loop: { start: at.loop, duration: at.release - at.loop },
  clip: {
    length: at.end,
    tracks: camera + kitten('set/firstCat', at.firstCat, 1) + kitten('set/secondCat', at.secondCat, -1) + star + dough + finale,
    events: [{ time: signal[0], name: signal[1] } for signal in signals],
  },
}
