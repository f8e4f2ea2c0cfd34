// The animations of all units. A clip is a list of [time, pose]; a pose names only the channels that are not
// at rest. A body that lacks a bone simply ignores its channel.
local mirrored(r) = [r[0], -r[1], -r[2]];
local turns(target) = { rest: [0, 0, 0], tracks: [[target, 'rotation', function(r) r]] };
local turnsBoth(target) = { rest: [0, 0, 0], tracks: [[target + 'R', 'rotation', function(r) r], [target + 'L', 'rotation', mirrored]] };
local moves(target) = { rest: [0, 0, 0], tracks: [[target, 'position', function(p) p]] };
local keepingVolume(height) = local width = std.floor(100 / std.sqrt(height)) / 100; [width, height, width];

local channels = {
  size: { rest: 1, tracks: [['.', 'scale', function(k) k]] },
  move: moves('Root'),
  turn: turns('Root'),
  squash: { rest: 1, tracks: [['Root', 'scale', keepingVolume]] },
  body: turns('Bip001 Spine'),
  head: turns('Bip001 Head'),
  armR: turns('ArmR'),
  armL: turns('ArmL'),
  reachR: moves('ArmR'),
  reachL: moves('ArmL'),
  wrist: turns('Weapon_00'),
  weapons: { rest: 1, tracks: [[hand, 'scale', function(k) k] for hand in ['Weapon_00', 'Weapon_01']] },
  legR: turns('LegR'),
  legL: turns('LegL'),
  tail: turns('Tail'),
  ears: turnsBoth('Ear'),
  cape: turns('Cape'),
  jaw: turns('Jaw'),
  // Whatever sits loosely on top: a sprout, a lid, a hat.
  crest: turns('Crest'),
};

local faces = ['Open', 'Happy', 'Shut'];

local tracksOf(poses) = [
  { target: track[0], property: track[1], keys: [[key[0], track[2](std.get(key[1], name, channels[name].rest))] for key in poses] }
  for name in std.objectFields(std.foldl(function(all, key) all + key[1], poses, {}))
  for track in channels[name].tracks
];

// `eyes` is a list of [time, one of the faces].
local clip(poses, eyes=[[0, 'Open']]) = { poses: poses, eyes: eyes, length: poses[std.length(poses) - 1][0], loop: false, blend: 'smooth' };
local loop(length, poses, eyes=[[0, 'Open']]) = clip(poses + [[length, poses[0][1]]], eyes) { loop: true };
local action(length, poses, eyes=[[0, 'Open']]) = clip([[0, {}]] + poses + [[length, {}]], eyes);

local arms(r) = { armR: r, armL: mirrored(r) };
local legs(pitch) = { legR: [pitch, 0, 0], legL: [-pitch, 0, 0] };
local up(height, forward=0) = { move: [0, height, forward] };
local squint(from, to, face='Shut') = [[0, 'Open'], [from, face], [to, 'Open']];

local crouch = arms([20, 0, -10]) { squash: 0.82, head: [6, 0, 0], ears: [0, 0, -14], tail: [-20, 0, 0] };
local cheer = arms([-25, 0, 55]) { reachR: [0.12, 0, 0.06], reachL: [-0.12, 0, 0.06], squash: 1.1, head: [-14, 0, 0], ears: [0, 0, 8], cape: [40, 0, 0], jaw: [25, 0, 0], crest: [-22, 0, 0], wrist: [0, 0, -55] };
local windUp = { turn: [-8, 22, 0], squash: 1.08, armR: [-95, 15, 20], wrist: [10, 0, -25], armL: [-20, 0, 10], head: [-6, -14, 0], jaw: [30, 0, 0], crest: [-18, 0, 0] };
local struck = { turn: [14, -26, 0], squash: 0.88, move: [0, 0, 0.35], armR: [5, -25, 0], wrist: [62, 0, 22], armL: [25, 0, 15], head: [-8, 18, 0], tail: [25, 0, 0], cape: [35, 0, 0], ears: [-18, 0, 0], crest: [20, 0, 0] };
local drawnBack = { turn: [-6, 32, 0], move: [0, 0, -0.2], squash: 0.92, armR: [15, 20, 10], wrist: [50, -30, 10], head: [0, -26, 0], armL: [-25, 0, 0] };
local lunged = { turn: [10, -36, 0], move: [0, 0, 0.5], armR: [-30, -20, 0], reachR: [0, 0, 0.2], wrist: [92, 50, 20], head: [-8, 30, 0], armL: [30, 0, 20], cape: [45, 0, 0], ears: [-22, 0, 0] } + legs(-30);
local aiming = { turn: [0, -14, 0], armR: [-22, -22, 0], wrist: [22, 36, 0], armL: [-25, 35, 0], head: [4, 12, -6] };
local recoil = aiming { turn: [-14, -14, 0], move: [0, 0.08, -0.28], squash: 0.9, armR: [-48, -22, 0], ears: [-25, 0, -10], tail: [30, 0, 0] };
local bowDrawn = { turn: [-4, 42, 0], head: [0, -38, 0], armL: [-30, 25, 0], armR: [-20, -20, 10], reachR: [0, 0, -0.12], squash: 0.94 };
local bowLoosed = bowDrawn { armR: [25, 35, 30], squash: 1.06, move: [0, 0, -0.15], tail: [30, 0, 0] };
local whirling = arms([0, 20, 35]) { wrist: [30, 0, -70], cape: [60, 0, 0], ears: [0, 0, -20], squash: 0.95 };
local facing(yaw) = { turn: [0, yaw, 0] };
local sway(side) = { turn: [0, 0, 2 * side], head: [0, 0, -4 * side], tail: [0, 22 * side, 0], crest: [0, 0, 7 * side] };
local breath = arms([0, 0, 7]) { squash: 1.035, ears: [0, 0, 4], cape: [6, 0, 0], jaw: [7, 0, 0] };
local stride(side) = legs(48 * side) { squash: 0.92, turn: [9, 0, 4 * side], armR: [-40 * side, 0, 10], armL: [40 * side, 0, -10], head: [-9, 0, -3 * side], tail: [-10, 16 * side, 0], cape: [32, 0, 0], crest: [10, 0, 0] };
local airborne = up(0.24) { squash: 1.07, turn: [7, 0, 0], head: [-12, 0, 0], ears: [-22, 0, 0], tail: [-28, 0, 0], cape: [52, 0, 0], crest: [-18, 0, 0], jaw: [10, 0, 0] };
local leaning = arms([55, 0, 20]) { turn: [24, 0, 0], head: [-22, 0, 0], ears: [-35, 0, 0], tail: [-40, 0, 0], cape: [65, 0, 0], crest: [-30, 0, 0], jaw: [25, 0, 0] };
local dizzy(pitch, roll) = arms([10, 0, -12]) { turn: [pitch, 0, roll], head: [pitch, 0, roll], ears: [0, 0, -35], squash: 0.94, jaw: [18, 0, 0], crest: [pitch, 0, 2 * roll] };
local leap(length, landing) = action(length, [
  [0.22, crouch],
  [landing - 0.28, cheer + windUp + up(1.3)],
  [landing - 0.12, cheer + windUp + up(1.4)],
  [landing, struck { squash: 0.68, turn: [10, 0, 0], head: [6, 0, 0] }],
  [landing + 0.2, struck { squash: 1.04, turn: [6, 0, 0], head: [0, 0, 0] }],
], squint(landing - 0.05, landing + 0.2));
local invoke(length) = action(length, [
  [0.3, crouch],
  [0.5, crouch { squash: 0.78 }],
  [0.7, cheer + up(0.55)],
  [length - 0.3, cheer + up(0.3) { squash: 1.02 }],
  [length - 0.15, { squash: 0.88 }],
], [[0, 'Open'], [0.2, 'Shut'], [0.62, 'Happy'], [length - 0.15, 'Open']]);

local common = {
  battle_idle_01: loop(2.4, [[0, sway(1)], [0.6, breath], [1.2, sway(-1)], [1.8, breath]], squint(1.9, 2.03, 'Happy')),
  battle_idle_02: loop(2.4, [[0, {}], [0.5, breath { head: [0, 28, 6] }], [1, { head: [0, 28, 6], tail: [0, 30, 0] }], [1.5, breath { head: [0, -28, -6] }], [2, { head: [0, -28, -6], tail: [0, -30, 0] }]]),
  share_run: loop(0.5, [[0, stride(1)], [0.125, airborne], [0.25, stride(-1)], [0.375, airborne]]),
  battle_stun_01: loop(1, [[0, dizzy(9, 0)], [0.25, dizzy(0, 9)], [0.5, dizzy(-9, 0)], [0.75, dizzy(0, -9)]], [[0, 'Shut']]),
  // It is added on top of another state, so it leaves the eyes alone.
  battle_hit_01: action(0.3, [[0.06, { squash: 0.66, turn: [-24, 0, 0], ears: [0, 0, -40], crest: [30, 0, 0] }], [0.18, { squash: 1.14, turn: [6, 0, 0] }]], []),
  spawn: clip([[0, { size: 0.1 }], [0.2, cheer + up(0.5) { size: 1.1 }], [0.36, { squash: 0.78 }], [0.5, {}]]),
  die: clip([[0, {}], [0.1, { squash: 0.55 }], [0.28, cheer + up(0.6, -0.3) { turn: [-25, 0, 15], size: 1.15 }], [0.5, up(0.9, -0.5) { turn: [-50, 160, 30], size: 0 }], [0.8, { size: 0 }]], [[0, 'Shut']]),
  attack: action(0.7, [[0.2, windUp], [0.3, struck], [0.42, struck]]),
  cast: invoke(1.2),
  slam: leap(1.3, 0.8),
  spin: clip([[0, whirling + facing(0)], [0.4, whirling + facing(-360)]], [[0, 'Shut']]) { loop: true, blend: 'linear' },
  charge: loop(0.5, [[0.125 * i, crouch { turn: [-10, 0, if i % 2 == 0 then 4 else -4], jaw: [14, 0, 0] }] for i in [0, 1, 2, 3]]),
  dash: loop(0.3, [[0, leaning + legs(55)], [0.15, leaning + legs(-55) + up(0.12)]]),
  cheer: loop(0.7, [[0, crouch { squash: 0.85 }], [0.25, cheer + up(0.6)], [0.45, cheer + up(0.5)]], [[0, 'Happy']]),
};

local ofBosses = {
  local bellow(roll) = cheer { turn: [-12, 0, roll], head: [-22, 0, 0], jaw: [42, 0, 0], tail: [25, 0, 0], crest: [-40, 0, 0] },
  roar: action(1.5, [[0.3, crouch]] + [[0.5 + 0.1 * i, bellow(if i % 2 == 0 then 3 else -3)] for i in std.range(0, 6)]),
  // An entrance for a body that is all trunk, which the roar's lean back would lay flat when it faces away: it
  // springs up with its arms flung wide, lands, and calls out standing tall, its hat upright.
  local shout(roll) = arms([-20, 0, 70]) { turn: [0, 0, roll], squash: 1.12, jaw: [42, 0, 0], crest: [-8, 0, 0], tail: [25, 0, 0] },
  leap: action(1.8, [
    [0.22, crouch { squash: 0.86, crest: [4, 0, 0] }],
    [0.45, shout(0) + up(1.1) { squash: 1.18 }],
    [0.65, shout(0) + up(1.25) { squash: 1.15 }],
    [0.86, { squash: 0.84, crest: [6, 0, 0] }],
  ] + [[1 + 0.1 * i, shout(if i % 2 == 0 then 4 else -4)] for i in std.range(0, 6)]),
  attack2: action(1.2, [
    [0.42, arms([-70, 0, 30]) { turn: [-16, 0, 0], squash: 1.1, jaw: [42, 0, 0], crest: [-35, 0, 0], head: [-14, 0, 0] }],
    [0.6, arms([-10, -35, 0]) + up(0.1, 0.35) { turn: [30, 0, 0], squash: 0.9, crest: [-50, 0, 0], tail: [20, 0, 0] }],
    [0.8, arms([-10, -35, 0]) + up(0.1, 0.3) { turn: [26, 0, 0], crest: [-30, 0, 0] }],
  ]),
};

local fallen = arms([0, 0, 45]) + legs(15) { turn: [-84, 0, 0], move: [0, 0.42, 0.5], head: [22, 0, 14], ears: [0, 0, -35], tail: [80, 0, 0], weapons: 0 };
local unarmed = { weapons: 0 };
local wave(roll) = unarmed { armR: [-20, 0, 62 + roll], reachR: [0.16, 0, 0.2], head: [-4, 0, 10], turn: [0, 0, 4], tail: [0, roll * 1.5, 0], squash: 1.03 };

local ofCats = {
  die: clip([[0, {}], [0.25, cheer + up(0.6) { turn: [-40, 0, 0] }], [0.5, fallen], [0.62, fallen + up(0.55, 0.5)], [0.8, fallen]], [[0, 'Shut']]),
  flurry: loop(0.3, [[0, struck], [0.15, windUp + up(0.1, 0.25) { armL: [-50, 40, 0], reachL: [0, 0, 0.25] }]]),
  share_idle: loop(2.2, [[0, unarmed], [0.25, crouch + unarmed], [0.5, cheer + unarmed + up(0.4)], [0.75, unarmed { squash: 0.88 }]]
                        + [[1 + 0.2 * i, wave(if i % 2 == 0 then 18 else -14)] for i in std.range(0, 4)], squint(0.3, 1.9, 'Happy')),
  // Puffs up to half as big again, and holds it.
  grow: clip([[0, {}], [0.25, cheer + up(0.3) { size: 1.6 }], [0.45, { size: 1.45, squash: 1.1 }], [1.5, { size: 1.5 }], [1.8, {}]], [[0, 'Happy']]),
  weapon_in: clip([[0, {}], [0.2, arms([-30, 0, 25]) { weapons: 1.1 }], [0.4, arms([45, 0, 0]) + unarmed], [0.55, unarmed]]),
  weapon_out: clip([[0, unarmed], [0.15, crouch + unarmed], [0.38, cheer + up(0.2) { weapons: 1.2 }], [0.7, {}]]),
};

local attacks = {
  swing: common.attack,
  sweep: action(0.7, [[0.18, whirling + facing(65)], [0.34, whirling + facing(-85) + up(0.1, 0.3)], [0.46, whirling + facing(-95)]]),
  thrust: action(0.7, [[0.2, drawnBack], [0.3, lunged], [0.42, lunged]]),
  jab: action(0.7, [[0.2, drawnBack { wrist: [0, 0, 0] }], [0.3, lunged { wrist: [20, 40, 0], reachR: [0, 0, 0.4] }], [0.42, lunged { wrist: [20, 40, 0] }]]),
  shoot: action(0.7, [[0.15, aiming], [0.29, aiming], [0.35, recoil], [0.52, aiming]], squint(0.3, 0.42)),
  bow: action(0.7, [[0.15, bowDrawn], [0.28, bowDrawn], [0.34, bowLoosed], [0.5, bowLoosed]]),
};

// A whole turn ends where it began, so these finish on 360 degrees instead of unwinding.
local twirl(turnsMade, peak) = clip([
  [0, {}],
  [0.25, crouch + facing(40)],
  [0.7, peak + facing(-360 * std.max(turnsMade - 1, 1))],
  [1.15, peak + facing(-360 * turnsMade)],
  [1.32, facing(-360 * turnsMade) { squash: 0.86 }],
  [1.5, facing(-360 * turnsMade)],
], squint(0.25, 1.3, 'Happy'));

local ultimates = {
  invoke: invoke(1.5),
  leap: leap(1.5, 0.7),
  pirouette: twirl(1, cheer + up(0.6)),
  whirlwind: twirl(3, whirling + up(0.2)),
  volley: action(1.5, [[0.25, crouch], [0.5, aiming]] + std.flattenArrays([[[t - 0.03, aiming], [t + 0.04, recoil]] for t in [0.7, 0.9, 1.1]]), squint(0.68, 1.2)),
  fanfare: action(1.5, [[0.45, crouch + aiming]] + [[0.7 + 0.18 * i, recoil + up(0.3 - i % 2 * 0.25) { turn: [-22, 0, 10 - i % 2 * 20], squash: 1.12 }] for i in [0, 1, 2, 3]], squint(0.6, 1.3, 'Happy')),
  snipe: action(1.5, [[0.25, bowDrawn], [0.66, bowDrawn { squash: 0.78, reachR: [0, 0, -0.3] }], [0.76, bowLoosed + up(0.35, -0.6)], [1.1, bowLoosed + up(0, -0.4)]]),
  lunge: action(1.5, [[0.3, drawnBack], [0.58, drawnBack { squash: 0.75 }], [0.7, lunged + up(0.1, 1)], [0.85, windUp + up(0.2, 0.8)], [1, struck + up(0, 0.9)], [1.2, struck]]),
  uppercut: action(1.5, [[0.3, crouch + facing(35)], [0.6, crouch + facing(45) { squash: 0.74 }], [0.78, up(1.4, 0.6) { turn: [-10, -60, 0], squash: 1.25, armR: [-70, 0, 60], reachR: [0.2, 0.4, 0.2] }], [1, cheer + up(1.5, 0.6)], [1.25, { squash: 0.75 }]], squint(0.3, 0.7)),
  bang: action(1.5, [[0.5, cheer + up(0.25)]] + [[0.7 + 0.13 * i, if i % 2 == 0 then arms([-30, -45, 0]) { squash: 0.82, wrist: [0, 0, 45], ears: [0, 0, -35] } else arms([-20, 10, 30])] for i in std.range(0, 4)], squint(0.65, 1.3)),
};

// Wings beat, keys turn and flyers bob through every clip.
local restless(length) =
  local beats(period) = std.max(1, std.floor(length / period + 0.5));
  local swing(period, a, b) = [[length * i / (2 * beats(period)), if i % 2 == 0 then a else b] for i in std.range(0, 2 * beats(period))];
  [
    { target: 'WingR', property: 'rotation', keys: swing(0.25, [0, 0, -22], [0, 0, 38]) },
    { target: 'WingL', property: 'rotation', keys: swing(0.25, [0, 0, 22], [0, 0, -38]) },
    { target: 'Spinner', property: 'rotation', blend: 'linear', keys: [[0, [0, 0, 0]], [length, [0, 180 * beats(0.4), 0]]] },
  ];

local eyeTracks(eyes) = [{ target: 'Eyes' + face, property: 'active', keys: [[key[0], key[1] == face] for key in eyes] } for face in faces if eyes != []];

local set(clips, more) = {
  initial: 'battle_idle_01',
  clips: [
    local c = clips[name];
    { name: name, length: c.length, loop: c.loop, tracks: [track { [if c.blend != 'smooth' then 'blend']: c.blend } for track in tracksOf(c.poses)] + more(c) }
    for name in std.objectFields(clips)
  ],
};

{
  monster: set(common, function(c) if c.eyes == [] then [] else restless(c.length)),
  boss: set(common + ofBosses, function(c) []),
  // `attack` and `ultimate` choose from the tables above.
  cat(attack, ultimate, isBoss=false):
    set(common + ofCats + { attack: attacks[attack], ultimate: ultimates[ultimate] } + (if isBoss then ofBosses { die: common.die } else {}),
        function(c) eyeTracks(c.eyes)),
}
