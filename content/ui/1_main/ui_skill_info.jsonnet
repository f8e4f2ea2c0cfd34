local heroUi = import 'heroUi.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local rarity(name, tone) = ui.group('code_obj_grade_' + name, [
  ui.image('frame', 'button_' + tone),
  ui.text('ui.grade.' + name, 'tiny', 'white', 'Right') + ui.oneLine + ui.topRight(34, 22, 170, 52),
]);

local card = ui.group('code_obj_skill_card_template', [
  rarity('common', 'green'),
  rarity('rare', 'blue'),
  rarity('epic', 'purple'),
  rarity('awake', 'red'),
  ui.group('code_obj_ch_skill', [ui.icon('code_img_unitAbility_icon', '', 170) + ui.left(28, 8)]),
  ui.text('code_text_title', 42, 'white', 'Left') + ui.oneLine + ui.topLeft(226, 20, 470, 56),
  ui.plate([ui.text('code_text_explain_arrange', 36, 'cocoa', 'Left') + ui.fill(20, 8)], 'cream') + ui.fill(214, 82, 24, 40),
  widgets.unused(['code_obj_share_skill', 'code_obj_item']),
]) + ui.size('fill', 256);

ui.window([
  ui.dim,
  ui.dialog('ui.skillInfo.title', 1000, 1560, [
    ui.text('ui.skillInfo.hint', 'small', 'brown') + ui.top(50, 92, 'fill', 60),
    ui.scroll('cards', ui.column([card], 10, 'Top', [0, 6])) + ui.fill(40, 164, 40, 48),
  ], tone='blue') + widgets.opening,
]) + ui.component('ui_skill_info')
