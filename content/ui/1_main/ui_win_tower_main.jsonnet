// The list brings the label of the player's floor to the middle of its view, so every row is drawn `lift` above
// itself. The view leaves room for the title above it and the back button below it, and its height is such that,
// on a screen of any height from 1920 to 2340 units, no label of a floor lies across one of its edges.
local palette = import 'palette.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local lift = 1050;
local header = 250, footer = 280, fade = 80;
local floorHeight = 400;
local art(name, width, height) = ui.image(name, 'Art/Tower/' + name) + ui.size(width, height);
local row(name, height, children) = ui.group(name, children) + ui.size(1080, height);
local shadow(name, width) = ui.image(name, 'circle', '#2A1B3340') + ui.size(width, width / 5);
local model(name, x, turn, scale) = { name: name, position: [x, 30, 0], rotation: [8, 180 + turn, 0], scale: scale };

// `side` is 1 for a shelf on the right of the post and -1 for one on the left.
local floor(i) =
  local side = if i % 2 == 0 then -1 else 1;
  ui.group('code_obj_stage_0%d' % (i + 1), [
    ui.icon('code_img_line', '', 110) + ui.center(0, 70) + ui.pivot(-1.2, 0.5)
    + ui.with([ui.badge('code_text_line', 'purple') + ui.left(90, 0, 290, 64)]),
    art('shelf', 620, 150) + ui.center(0, -20),
    shadow('code_obj_boss_fake_shadow', 240) + ui.center(110 * side, 30),
    shadow('code_obj_ch_fake_shadow', 150) + ui.center(-130 * side, 30),
    model('code_obj_boss', 110 * side, 15 * side, 46),
    ui.group('code_obj_current_stage_control', [model('code_obj_ch_parent_01', -130 * side, -20 * side, 82)]),
    // Over the cat but a little away from the post, which the label of the floor above reaches across.
    ui.group('code_obj_current_pointer', [ui.glyph('down', 72, 'gold') + ui.center() + ui.bob(12, 0.9)]) + ui.center(-90 * side, 282, 72, 72),
    ui.hotspot('code_btn_stage', [
      ui.image('tag', 'badge', 'cream') + ui.fill(30, 20, 0, 20),
      ui.icon('code_img_stage', '', 116) + ui.left(),
      ui.text('code_text_stage_num', 'body') + ui.oneLine + ui.fill(124, 24, 30, 24),
    ]) + ui.center(50 * side, -56, 490, 116),
    ui.card([
      ui.icon('code_img_reward', '', 110) + ui.top(0, 16),
      ui.text('code_text_reward_name', 'small') + ui.oneLine + ui.bottom(12, 22, 'fill', 46),
    ], 'code_obj_reward') + ui.center(-540 * side, 20, 190, 196),
  ]) + ui.bottom(190 * side, lift + floorHeight * i + 100, 10, 10);

local floors = row('floors', 4 * floorHeight, [
  art('post', 160, floorHeight + 4) + ui.bottom(0, lift + floorHeight * i)
  for i in std.range(0, 3)
] + [
  art('cloud', 420, 200) + ui.bottom(cloud[0], lift + cloud[1]) + ui.alpha(0.8)
  for cloud in [[380, 200], [-400, 620], [420, 1020]]
] + std.map(floor, [3, 2, 1, 0]));
// The post of the picture meets the lowest floor's.
local ground = row('ground', 200, []) + ui.with([art('ground', 1080, 904) + ui.bottom(0, 200 + lift - 904)]);
local roof = row('roof', lift + 800, [art('roof', 640, 640) + ui.bottom(0, lift - 4)]);

ui.canvas('ui_win_tower_main', 150, [
  ui.page('blue'),
  widgets.recyclingList('code_obj_scrollview_base', [floors, ground, roof]) + ui.fill(0, header, 0, footer)
  + ui.component('CatTowerTreeScroll', {
    content: 'code_obj_content',
    contentPool: 'code_obj_pool',
    itemBaseObjs: ['floors', 'ground', 'roof'],
  }),
  // The floors fade into the sky at both ends of the view, in the colours that the page has there.
  ui.image('haze', 'shade', palette.tones.blue[0]) + ui.top(0, header, 'fill', fade) + ui.turn(180),
  ui.image('haze', 'shade', '#358FDD') + ui.bottom(0, footer, 'fill', fade),
  ui.ribbon('ui.tower.title') + ui.top(0, 50),
  ui.backButton(),
]) + ui.component('ui_win_tower_main')
