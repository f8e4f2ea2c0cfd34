// At rest it shows nothing, since it stays open behind the lobby.
local drawUi = import 'drawUi.libsonnet';
local p = import 'particles.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local opens = 1.7;
local track(target, property, keys) = { target: target, property: property, keys: keys };
local showing(on) = track('show', 'active', [[0, on]]);
local atOpening(name, system) = p.onCanvas(name, [system { delay: opens }]);

local opening = {
  name: 'ui_guild_random_box',
  length: 3,
  tracks: [
    showing(true),
    track('shut', 'active', [[0, true], [opens, false]]),
    track('open', 'active', [[0, false], [opens, true]]),
    track('chest', 'position', [[0, [0, 1300, 0]], [0.35, [0, 0, 0]], [0.5, [0, 70, 0]], [0.65, [0, 0, 0]]]),
    track('chest', 'rotation', [[0.75 + 0.07 * i, [0, 0, (i % 2 * 2 - 1) * i]] for i in std.range(0, 11)] + [[opens, [0, 0, 0]]]),
    track('chest', 'scale', [[1.4, 1], [opens - 0.05, [1.2, 0.75, 1]], [opens + 0.1, [0.95, 1.3, 1]], [opens + 0.3, 1.1]]),
    track('light', 'scale', [[0.6, 0.2], [opens, 0.45], [opens + 0.2, 1]]),
  ],
  events: [{ time: 2.9, name: 'OnAnimationEnd' }],
};

ui.window([
  ui.group('code_obj_ani', [ui.group('show', [
    drawUi.night(),
    ui.group('light', [ui.rays('#FFC8F0A0', 2000) + ui.center() + ui.spin(14), ui.glow('#FFD98A', 1400) + ui.center()]),
    ui.group('chest', [ui.symbol('chest', 620) + ui.named('shut') + ui.center(), ui.symbol('chest_open', 620) + ui.named('open') + ui.center()]),
  ]) + ui.hidden])
  + ui.component('Animator', { animations: { clips: [{ name: 'rest', tracks: [showing(false)] }, opening] } })
  + ui.component('GuildRandomBoxEventController'),
  ui.group('code_obj_effect', [
    atOpening('code_obj_last_boom_fx', p.flash('#fff6d0', 20, 0.6, 'ring')),
    atOpening('code_obj_water_splash_soft', p.fountain('drop', ['#bfe6ff', '#ffffff'], 30, 16, 0.4, 1.1)),
    atOpening('code_obj_sparkle_coin', p.fountain('star', ['#ffd23f', '#fff08a'], 40, 20, 0.6, 1.3)),
  ]),
  drawUi.skipButton('code_btn_skip'),
  widgets.unused(['code_obj_new', 'code_btn_next']),
]) + ui.component('ui_main_randombox')
