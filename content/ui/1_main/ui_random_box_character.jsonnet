// A hero enters as a silhouette and bursts into colour. The higher its grade, the longer the wait and the bigger the burst.
local drawUi = import 'drawUi.libsonnet';
local palette = import 'palette.libsonnet';
local p = import 'particles.libsonnet';
local s = import 'shapes.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local grade(name, rank, wait, tone, sounds) = { name: name, rank: rank, wait: wait, tone: tone, sounds: sounds, colors: palette.grades[name] };
local grades = [
  grade('common', 1, 0.3, 'green', ['pop']),
  grade('rare', 2, 0.6, 'blue', ['sparkle']),
  grade('epic', 3, 1.3, 'purple', ['confetti', 'sparkle']),
  grade('legend', 4, 1.9, 'orange', ['gacha_007_light_pillar_end', 'fanfare']),
];
// The height of the middle of the show.
local heart = 250;

local goldRain = drawUi.twinkles('goldRain', 'star', ['#fff6b0', '#ffd23f', '#ffffff'], 22, 0.42, -2.5);
local lights(g) = ui.group('code_obj_pick_up_fx_' + g.name, [
  ui.rays('#FFFFFF' + ['38', '50', '70', 'A0'][g.rank - 1], 2300) + ui.center(0, heart) + ui.spin(50 - 8 * g.rank),
] + (if g.rank < 3 then [] else [
       ui.rays('#FFF08AB0', 1500) + ui.center(0, heart) + ui.animate(16, [['rotation', [[0, [0, 0, 0]], [16, [0, 0, 360]]]]]),
     ]) + [
  ui.icon('code_img_%s_logo_under' % g.name, '', 1000, '#FFFFFF1C') + ui.center(0, heart),
  ui.text('code_text_character_english_name_' + g.name, 230, '#FFFFFF70') + ui.oneLine + ui.center(0, 770, 1040, 280),
] + (if g.rank < 4 then [] else [goldRain]));

// Rings close in on the silhouette for as long as it waits.
local gathering(g) = p.onCanvas('gathering', [
  p.flash(g.colors[0], 15, 0.55, 'ring') + p.glow('ring') { bursts: [], rate: 4, duration: g.wait - 0.5, sizeOverLife: p.shrink, alphaOverLife: p.fadeInOut },
]);
local burst(g) = p.onCanvas('burst', [system { delay: g.wait } for system in [
  p.flash('#ffffff', 12 + 3 * g.rank, 0.6, 'ring'),
  p.burst('star', [g.colors[0], '#ffffff', '#ffe25a'], 14 * g.rank, 16 + 3 * g.rank, 0.7, 1.2) { shape: 'Sphere', drag: 3 },
] + (if g.rank < 3 then [] else [
       p.burst('confetti', drawUi.rainbow, 45 * (g.rank - 1), 26, 0.3, 3) { shape: 'Sphere', drag: 3, gravity: 3, spin: [-400, 400] },
     ])]);

local figure(g) = ui.group('code_obj_%s_group' % g.name, (if g.rank < 3 then [] else [gathering(g)]) + [
  ui.icon('code_img_%s_ch' % g.name, '', 1080) + ui.center(-50, 0) + ui.bob(12, 3),
  burst(g),
]);

local plate(g) = ui.group('code_obj_line_' + g.name, [
  ui.ribbon(null, g.tone) + ui.center(0, 0, 940, 200) + ui.component('Image', { spriteScale: 1.5 }),
  ui.text('code_text_character_name_' + g.name, 96, 'white') + ui.oneLine + ui.center(0, 20, 660, 130),
  ui.image('grade', 'badge', g.colors[1]) + ui.center(0, 126, 340, 76) + ui.with([ui.text('ui.grade.' + g.name, 'large', 'white') + ui.fill(20, 4)]),
  // The camp, the class and its name stay together in the middle, however long the name.
  ui.row([
    ui.icon('code_img_%s_logo' % g.name, '', 92),
    ui.icon('code_img_%s_class' % g.name, '', 84),
    ui.text('code_text_class_name_' + g.name, 'large', 'white', 'Left') + ui.oneLine + ui.size('fit', 70) + ui.fitWithin(0, 560),
  ], 14) + ui.center(0, -150),
]);

local entrance(g) =
  local t = g.wait, track(target, property, keys) = { target: target, property: property, keys: keys };
  local shivers = std.floor(t / 0.06);
  {
    name: g.name,
    length: t + 1.2,
    tracks: [
      track('veil', 'alpha', [[t, 1], [t + 0.1, 0]]),
      track('backlight', 'color', [[0, '#FFFFFF'], [t * 0.7, g.colors[1]]]),
      track('backlight', 'scale', [[0, 0.6], [t, 1.25]]),
      track('flash', 'alpha', [[t - 0.08, 0], [t, 0.25 * g.rank], [t + 0.1 * g.rank, 0]]),
      track('code_img_%s_ch' % g.name, 'color', [[t - 0.02, '#06020C'], [t + 0.04, '#FFFFFF']]),
      track('figure', 'scale', [[0, 0.66], [t - 0.08, 0.8], [t + 0.12, 1.12], [t + 0.35, 1]]),
      track('figure', 'rotation', [[0.06 * i, [0, 0, (i % 2 * 2 - 1) * i * 0.07]] for i in std.range(0, shivers - 1)] + [[t, [0, 0, 0]]]),
      track('plate', 'scale', [[t + 0.1, 0], [t + 0.28, 1.12], [t + 0.42, 1]]),
      track('pedestal', 'scale', [[t + 0.3, 0], [t + 0.48, 1.15], [t + 0.6, 1]]),
      track('stamp', 'scale', [[t + 0.5, 2.6], [t + 0.66, 0.9], [t + 0.76, 1]]),
      track('stamp', 'alpha', [[t + 0.5, 0], [t + 0.6, 1]]),
      // A great hero speaks before it is seen.
      track('code_text_dialogue', 'alpha', if g.rank < 3 then [[t + 0.3, 0], [t + 0.6, 1]] else [[0.1, 0], [0.4, 1]]),
      track('hint', 'alpha', [[t + 0.8, 0], [t + 1.2, 1]]),
    ],
    events: [{ time: t, name: sound } for sound in g.sounds] + [{ time: 0.1, name: 'gacha_007_light_pillar' } for _ in [0] if g.name == 'legend'],
  };

ui.window([
  s.model('code_obj_background', [s.quad([0, 0, 0], [1900, 1, 2850]) { rot: [-90, 0, 0] }], s.materials.glass),
] + std.map(lights, grades) + [
  drawUi.twinkles('code_obj_star_fog_fx_epic', 'soft', ['#ff8be660', '#7fe8ff50', '#ffffff40'], 5, 6, 0.5),
  drawUi.twinkles('code_obj_star_fx_big_rare', 'sparkle', ['#ffffff', '#fff6c0'], 12, 0.8, 0.6),
  ui.box('veil', '#140A20F4') + ui.with([ui.glow('white', 1500) + ui.center(0, heart) + ui.named('backlight')]),
  ui.group('figure', std.map(figure, grades)) + ui.center(0, heart - 20, 1080, 1080),
  ui.group('pedestal', [
    ui.glow('#FFFFFFC0', 520) + ui.center(0, 140),
    ui.image('disc', 'circle', '#2A1B3360') + ui.center(0, 0, 260, 64),
    { name: 'code_trans_model_parent', rotation: [8, 200, 0], scale: 125 },
  ]) + ui.center(385, -340, 10, 10),
  ui.group('plate', std.map(plate, grades)) + ui.center(0, -480, 1080, 400),
  ui.group('stamp', [
    ui.group('code_obj_new', [ui.symbol('burst', 280) + ui.center() + ui.spin(14), ui.text('ui.randomBox.new', 66, 'white') + ui.turn(14)]),
  ]) + ui.center(-380, 610, 240, 240),
  ui.text('code_text_dialogue', 44, 'cream') + ui.oneLine + ui.center(0, -745, 1010, 70),
  ui.group('hint', [ui.text('ui.randomBox.tap', 'small', 'cream') + ui.pulse(1.06)]) + ui.bottom(0, 40, 800, 60),
  ui.box('flash', 'white'),
  drawUi.screenEffects,
  ui.hotspot('code_btn_next'),
  widgets.unused(['code_img_party_logo_legend']),
]) + ui.component('Animator', { animations: { initial: 'none', clips: std.map(entrance, grades) } })
+ ui.component('ui_random_box_character', {
  [g.name + 'BGEffectMaterial']: { texture: 'Art/Draw/backdrop_' + g.name, lit: false, blend: 'Alpha', doubleSided: true }
  for g in grades
})
