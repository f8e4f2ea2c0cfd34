local p = import 'particles.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local banner(key, tone) = ui.ribbon([ui.text(key, 'huge', 'white')], tone) + ui.center(0, 290, 880, 176);
local star(x, y, size, delay) = ui.icon('star', 'star', size) + ui.center(x, y) + ui.popIn(delay);

local victory = ui.group('victory', [
  ui.rays('#FFD23FA0', 1400) + ui.center(0, 520) + ui.spin(),
  star(-290, 470, 150, 0.25),
  star(290, 470, 150, 0.4),
  ui.symbol('trophy', 400) + ui.center(0, 550) + ui.popIn(0.05),
  banner('ui.result.victory', 'orange'),
  p.onCanvas('confetti', [
    p.fountain('confetti', ['#ffd84a', '#ff7ac2', '#7fd8ff', '#a4ec5e'], 70, speed=13, size=0.45, lifetime=2) { angle: 50, gravity: 12 },
  ]) { position: [0, 380, 0] },
]);
local defeat = ui.group('defeat', [
  ui.glow('#7F9CC970', 900) + ui.center(0, 500),
  ui.symbol('dizzy', 340) + ui.center(0, 510) + ui.turn(-12),
  ui.symbol('stun', 190) + ui.center(30, 700) + ui.bob(),
  banner('ui.result.defeat', 'blue'),
  ui.text('ui.result.advice', 'small', 'cream') + ui.center(0, -370, 920, 100),
]);
local outcome(name) = { name: 'match_result_' + name, length: 0.35, tracks: [
  { target: name, property: 'active', keys: [[0, true]] },
  { target: name, property: 'scale', keys: [[0, 0.4], [0.2, 1.08], [0.35, 1]] },
] };

// Two rows of four in view, 280 units apart, which the window steps through as it counts a long list.
local rewards = ui.grid([widgets.rewardIcon('code_icon_reward', 184)], [184, 184], [36, 96], 4, 'Center', 8, centreLast=true)
                + ui.fitWithin(480);

ui.window([
  ui.dim + widgets.fade(0, 1, 0.25),
  ui.group('code_obj_match_result_ani', [victory + ui.hidden, defeat + ui.hidden]) + ui.component('Animator', {
    unscaledTime: true,
    animations: { initial: 'none', clips: [outcome('victory'), outcome('defeat')] },
  }),
  ui.panel([
    ui.text('ui.result.rewards', 'body', 'brown') + ui.top(60, 30, 'fill', 56),
    ui.well([ui.scroll('code_scrollview_reward', rewards)]) + ui.fill(44, 92, 44, 52),
    ui.text('code_text_no_reward', 'body', 'brown') + ui.component('LocaleText', { key: 'ui.result.noReward' }),
  ]) + ui.center(0, -108, 990, 624) + widgets.opening,
  ui.button('code_btn_close', 'ui.result.collect') + ui.center(0, -520, 520, 160),
]) + ui.component('ui_match_result')
