local drawUi = import 'drawUi.libsonnet';
local ui = import 'ui.libsonnet';

local crest(camp) = ui.icon('code_obj_logo_' + camp, 'Art/Icons/campType_big/' + camp, 560) + ui.center(0, 240) + ui.popIn(0.1);

ui.window([
  drawUi.night(),
  ui.rays('#F0B8FF60', 1700) + ui.center(0, 240) + ui.spin(30),
  ui.glow('#FFC8F0C0', 1200) + ui.center(0, 240) + ui.pulse(1.1, 2),
] + std.map(crest, ['darkBox', 'wildus', 'brightChuru', 'mystic', 'noble']) + [
  ui.text('code_text_pick_up_dialogue', 'title', 'white') + ui.center(0, -340, 940, 320),
  drawUi.screenEffects,
]) + ui.component('ui_random_box_character_dialogue')
