// Every effect, by the group id that code and skills play. A list of recipes gives variants, of which one is picked.
local s = import 'synth.libsonnet';

local sound(layers, level=-17, echo=0) = { layers: layers, level: level, echo: echo };
// Sounds heard many times a second are quiet, and vary in pitch so that they do not drone.
local varied(make, level=-23) = [sound(make(k), level) for k in [0.89, 1, 1.13]];
local jingle(notes, gap, finale) =
  s.run('pluck', notes, gap, 0.3) + s.later(gap * std.length(notes), s.chord('pluck', finale, 0.9, { gain: 0.6 }) + s.glitter(5, 0.06));
local cheer = s.repeat(3, 0.13, function(i) s.brass([-5, 0], 0.1)) + s.later(0.39, s.brass([0, 4], 0.3)) + s.later(0.72, s.brass([2, 7], 0.16)) + s.later(0.92, s.brass([0, 7, 12, 16], 0.9) + s.glitter(8, 0.07));
local stamp(note) = sound(s.thump(110, 0.18) + s.chord('bell', [note, note + 7], 0.6), echo=0.2);

{
  UI: {
    click: sound(s.pop(520), -21),
    click_close: sound(s.tone('sine', [900, 420], 0.09), -21),
    click_tab: sound(s.tone('pluck', [660, 880], 0.08) + s.noise(3000, 0.02, { gain: 0.3 }), -22),
    click_confirm: sound(s.run('pluck', [7, 12], 0.06, 0.16), -20),
    card_pick: sound(s.whoosh([1500, 5000], 0.1, { gain: 0.5 }) + s.later(0.05, s.run('bell', [7, 12, 16], 0.05, 0.35)), -19),
    reward_pop_up_count: sound(s.pop(700) + s.tone('bell', s.hz(19), 0.18, { gain: 0.5 }), -21),
    cat_levelup: sound(jingle([0, 4, 7], 0.06, [12, 16]) + s.later(0.2, s.mew(700, [1, 1.25, 1.4], 0.3)), echo=0.15),
    equip_levelup: sound(s.repeat(2, 0.14, function(i) s.tone('bell', 1180, 0.3) + s.thump(160, 0.08)) + s.later(0.3, s.run('bell', [12, 16, 19, 24], 0.05, 0.4))),
    equip_on: sound(s.thump(150, 0.1) + s.noise(4000, 0.08, { gain: 0.5 }) + s.later(0.07, s.tone('bell', 1400, 0.22, { gain: 0.6 })), -19),
    contents_unlock: sound(s.noise(2500, 0.04) + s.later(0.1, s.thump(200, 0.08)) + s.later(0.2, jingle([7, 9, 11], 0.07, [12, 19])), echo=0.2),
    skill_available: sound(s.run('bell', [12, 19], 0.07, 0.3), -26),
    battle_win: sound(cheer, -16, 0.2),
    battle_lose: sound(s.run('saw', [-5, -6, -7], 0.3, 0.28, { attack: 0.04, decay: 0.5 }) + s.later(0.9, s.tone('saw', [s.hz(-8), s.hz(-9)], 0.9, { decay: 0.8, vibrato: [6, 0.025] })), -20),
    battle_level_up: sound(jingle([0, 4, 7, 12], 0.05, [16, 19]), -19, 0.15),
    match_result_victory: self.battle_win,
    '10sec_countdown': sound(s.repeat(10, 1, function(i) s.tone('pluck', s.hz(if i < 7 then 7 else 12), 0.16)), -20),
  },

  SFX: {
    // Blows and shots
    swing: varied(function(k) s.whoosh([900 * k, 2800 * k, 1200], 0.16), -26),
    swing_heavy: varied(function(k) s.whoosh([300 * k, 1200 * k, 400], 0.28)),
    hit: varied(function(k) s.thump(190 * k, 0.09), -25),
    hit_heavy: varied(function(k) s.boom(95 * k, 0.22), -20),
    hit_slash: varied(function(k) s.noise([6000 * k, 2200], 0.13) + s.thump(220 * k, 0.06), -25),
    hit_bonk: varied(function(k) s.tone('bell', [520 * k, 440 * k], 0.16, { decay: 3 }) + s.thump(170, 0.06)),
    hit_magic: varied(function(k) s.tone('triangle', [1500 * k, 600 * k], 0.13, { vibrato: [40, 0.08] }), -27),
    punch: varied(function(k) s.thump(120 * k, 0.12) + s.noise(1400, 0.06)),
    shot_cork: varied(function(k) s.pop(330 * k) + s.noise(1500, 0.05, { gain: 0.4 })),
    shot_arrow: varied(function(k) s.tone('pluck', [300 * k, 230 * k], 0.12) + s.noise([5000, 2000], 0.16, { gain: 0.5 }), -25),
    shot_magic: varied(function(k) s.tone('sine', [600 * k, 1500 * k], 0.16, { vibrato: [28, 0.06] }), -27),
    shot_water: varied(function(k) s.noise([5200 * k, 3400], 0.14, { width: 0.6, attack: 0.02 }), -27),
    throw: varied(function(k) s.whoosh([600 * k, 1700 * k], 0.14) + s.tone('sine', [300 * k, 620 * k], 0.14, { gain: 0.3 }), -26),
    explosion: varied(function(k) s.boom(80 * k, 0.5), -18),
    explosion_big: sound(s.boom(55, 1.1) + s.later(0.09, s.boom(70, 0.7)), -15, 0.15),
    confetti: sound(s.boom(130, 0.25) + s.later(0.05, s.glitter(5, 0.04)), -19),
    slam: sound(s.boom(58, 0.6) + s.repeat(5, 0.06, function(i) s.noise(900 + 230 * i, 0.05, { gain: 0.3 })), -16),
    gong: sound(s.chord('bell', [-17, -10.6, -4.7], 1.2, { vibrato: [5, 0.008] }) + s.noise(3000, 0.25, { gain: 0.5 }), echo=0.15),

    // Spells and states
    heal: sound(s.run('sine', [7, 12, 16, 19], 0.07, 0.4, { attack: 0.03 }), -23, 0.25),
    shield: sound(s.tone('triangle', [260, 520, 520], 0.5, { tremolo: [22, 0.5] }) + s.later(0.1, s.chord('bell', [12, 19], 0.5, { gain: 0.4 })), -21),
    buff: sound(s.tone('square', [260, 390, 780], 0.35, { attack: 0.05, tremolo: [24, 0.6] }), -24, 0.2),
    debuff: sound(s.tone('square', [520, 390, 170], 0.4, { vibrato: [14, 0.05] }), -25),
    stun: sound(s.repeat(3, 0.11, function(i) s.tone('sine', [1900, 2700, 2100], 0.09)), -26),
    freeze: sound(s.noise([3000, 9000], 0.35, { tremolo: [45, 0.8] }) + s.glitter(4, 0.035, 0.5), -22),
    bubble: varied(function(k) s.repeat(3, 0.06, function(i) s.tone('sine', [(350 + 130 * i) * k, (800 + 260 * i) * k], 0.07)), -25),
    pop: varied(function(k) s.pop(480 * k), -21),
    splash: sound(s.noise([900, 3200, 1800], 0.5, { attack: 0.02, width: 1.3 }) + s.repeat(5, 0.07, function(i) s.tone('sine', [400 + 170 * i, 1100 + 90 * i], 0.06, { gain: 0.35 })), -19),
    splat: varied(function(k) s.noise([1800 * k, 400], 0.16, { tremolo: [50, 0.6] }) + s.tone('sine', [300 * k, 90], 0.12)),
    bats: sound(s.noise([700, 1200, 800], 0.9, { attack: 0.1, decay: 1, tremolo: [17, 1] }) + s.repeat(5, 0.14, function(i) s.tone('sine', [3600 + 200 * i, 2900], 0.05, { gain: 0.25 })), -20),
    chomp: sound(s.whoosh([400, 1500], 0.15) + s.later(0.14, s.thump(90, 0.22) + s.noise(2200, 0.14, { tremolo: [60, 1] }))),
    fanfare: sound(s.run('saw', [-5, 0, 4], 0.11, 0.1, { decay: 0.5, attack: 0.015 }) + s.later(0.33, s.brass([4, 7], 0.55)), -19, 0.2),
    note: [sound(s.brass([note], 0.14), -27) for note in [0, 4, 7, 9]],
    sparkle: sound(s.glitter(6, 0.05), -24, 0.2),
    star_fall: sound(s.tone('sine', [3000, 1700, 500], 0.6, { attack: 0.1, decay: 0.3, vibrato: [20, 0.02] }) + s.glitter(8, 0.07), -21),
    whirl: sound(s.noise([500, 1400, 1400, 700], 1.2, { attack: 0.15, decay: 0.7, width: 0.6, tremolo: [7, 0.9] }), -20),
    // A gust that rises and falls, with a swish at each turn of the sweep.
    whirlwind: sound(s.noise([300, 900, 1600, 600], 1.3, { attack: 0.2, decay: 0.6, width: 0.8, tremolo: [6, 0.7] }) + s.repeat(4, 0.3, function(i) s.whoosh([700 + 150 * i, 2600 + 300 * i, 1100], 0.22, { gain: 0.5 })), -19, 0.1),
    dash: sound(s.whoosh([500, 3500], 0.25), -21),
    blink: sound(s.tone('sine', [400, 3200], 0.12, { decay: 0.5 }) + s.whoosh([2000, 7000], 0.12), -23, 0.25),
    roll: sound(s.noise([170, 260, 150], 1.2, { attack: 0.1, decay: 0.8, tremolo: [9, 0.7] }), -19),
    summon: sound(s.whoosh([300, 1400], 0.3) + s.later(0.25, s.repeat(3, 0.07, function(i) s.pop(300 + 80 * i))), -21),
    warning: sound(s.repeat(2, 0.16, function(i) s.tone('square', 620, 0.1, { decay: 0.4 })), -27),

    // Creatures and the field
    roar: sound(s.mew(105, [0.9, 1.3, 1.2, 0.7], 0.95) + s.noise([400, 800, 300], 0.95, { attack: 0.12, decay: 0.8, tremolo: [32, 0.8] }), -16, 0.15),
    vacuum: sound(s.tone('saw', [90, 240, 250, 160], 0.9, { attack: 0.2, decay: 0.5, gain: 0.4 }) + s.whoosh([700, 2400, 1800], 0.9), -22),
    quack: sound(s.repeat(2, 0.2, function(i) s.tone('voice', [290, 250, 190], 0.17, { formants: [[700, 1500], [1150, 1900]], decay: 0.6, tremolo: [70, 0.5] })), -18),
    monster_die: varied(function(k) s.tone('sine', [820 * k, 260 * k], 0.1) + s.noise([1800, 600], 0.13, { gain: 0.5 }), -25),
    boss_die: sound(s.repeat(4, 0.17, function(i) s.boom(105 - 14 * i, 0.35 + 0.2 * i)) + s.later(0.6, s.glitter(8, 0.06)), -15),
    hero_down: sound(s.mew(620, [1.15, 1.1, 0.85, 0.6], 0.7), -18),
    revive: sound(s.run('bell', [0, 7, 12, 16, 19, 24], 0.07, 0.6) + s.whoosh([800, 6000], 0.6, { gain: 0.4 }), -19, 0.25),
    pickup_exp: [sound(s.tone('sine', [s.hz(note), s.hz(note + 2)], 0.07), -29) for note in [12, 14, 16, 19, 21]],
    pickup_coin: sound(s.tone('bell', s.hz(16), 0.08) + s.later(0.055, s.tone('bell', s.hz(24), 0.25)), -25),
    chest_open: sound(s.tone('saw', [130, 190], 0.18, { tremolo: [40, 1], gain: 0.5 }) + s.later(0.16, jingle([7, 12], 0.07, [16, 19])), -19),
    wood_hit: varied(function(k) s.tone('bell', 310 * k, 0.08, { decay: 4 }) + s.noise(1100, 0.04)),
    wood_break: sound(s.boom(110, 0.3) + s.repeat(5, 0.05, function(i) s.tone('bell', 520 - 55 * i, 0.06, { gain: 0.5 })), -19),

    // The bonus roulette
    SFX_roulette: sound(s.repeat(64, 0.09, function(i) s.tone('pluck', s.hz([0, 4, 7, 12, 7, 4, 9, 5][i % 8] + std.floor(i / 16) * 2), 0.12)), -21),
    SFX_roulette_fix: stamp(7),
    SFX_roulette_fix2: sound(s.thump(90, 0.25) + s.brass([0, 7, 12, 16], 0.6) + s.glitter(8, 0.05), -16, 0.2),

    // The draw
    gacha_001_first_cat_up: sound(s.pop(360) + s.later(0.1, s.mew(600, [1, 1.05, 1.35], 0.35)), -19),
    gacha_002_second_cat_up: sound(s.pop(440) + s.later(0.1, s.mew(780, [1, 1.3, 1.15], 0.35)), -19),
    gacha_003_camera_up: sound(s.whoosh([250, 2200], 1.4, { gain: 0.6 }) + s.run('pluck', [-12, -5, 0, 2, 4, 7, 9, 12, 14, 16, 19], 0.1, 0.7, { gain: 0.5 }), -20, 0.3),
    gacha_004_star_drop: sound(s.tone('sine', [3400, 2300, 900], 1.4, { attack: 0.2, decay: 0.5, vibrato: [14, 0.015], gain: 0.5 }) + s.glitter(16, 0.08), -20, 0.3),
    gacha_005_star_drop_to_cat: sound(s.boom(85, 0.5) + s.tone('sine', [180, 420], 0.6, { vibrato: [11, 0.2], gain: 0.6 }) + s.glitter(6, 0.05), echo=0.2),
    gacha_006_waiting_squeeze: sound(s.noise(130, 1.3, { attack: 0.5, decay: 0.8, tremolo: [24, 1] }) + s.run('bell', [12, 19, 16, 23], 0.4, 0.9, { gain: 0.25 }), -24, 0.3) { loop: 1.6 },
    gacha_007_light_pillar: sound(s.whoosh([200, 7000], 1.8, { attack: 1.3 }) + s.run('saw', std.range(-12, 12), 0.06, 0.2, { gain: 0.2 }), echo=0.25),
    gacha_007_light_pillar_end: sound(s.boom(60, 0.9) + s.chord('bell', [0, 7, 12, 16, 23], 1.6, { gain: 0.4 }), -15, 0.3),
    gacha_008_logo_1: stamp(0),
    gacha_008_logo_2: stamp(4),
    gacha_008_logo_3: stamp(7),
    gacha_008_logo_4: stamp(12),
    gacha_009_new_cat: sound(s.whoosh([600, 5000], 0.35) + s.later(0.3, jingle([0, 4, 7, 11], 0.07, [12, 16, 19])), echo=0.3),
    gacha_010_result: sound(cheer, -18, 0.2),
  },
}
