local ui = import 'ui.libsonnet';

// A hundred of these can be on screen, so the bars are plain boxes.
local bar(name, color) = ui.box(name, color) + ui.fill(3);

// A canvas unit comes out as about one pixel of the reference screen.
ui.worldCanvas('ui_battle_on_ch', 0, 0, [
  ui.group('code_obj_hpbar_size_group', [
    ui.box('back', '#2A1B33'),
    bar('code_img_hp_shield', '#CFEFFF'),
    bar('code_img_hp_bar_delta', '#FFF5DE'),
    bar('code_img_hp_bar_enemy', '#FF4B45'),
    // Only the player's heroes show their skill.
    bar('code_img_hp_bar', '#6FE83C') + ui.with([
      ui.box('back', '#2A1B33') + ui.fill(-3, 12, -3, -11),
      ui.box('code_img_energy_bar', '#FFD23F') + ui.fill(0, 13, 0, -8),
    ]),
  ]) + ui.center(0, 6, 78, 16),
  ui.row([
    ui.icon('code_img_buf_icon_template', '', 34) + ui.with([
      ui.text('code_text_stack', 24, 'white', 'Right') + ui.oneLine + ui.bottomRight(-4, -6, 50, 28),
    ]),
  ], 0) + ui.center(0, 34),
  // The first number must not wait for the bars to fade in.
  ui.group('texts', [ui.group('code_obj_font_size_group')]) + ui.component('CanvasGroup', { ignoresOuterAlpha: true }),
], unit=0.018)
+ ui.component('CanvasGroup')
+ ui.component('TweenCanvasGroupAlpha', { tweenType: 'EaseOut', from: 0, to: 1 })
+ ui.component('Billboard')
+ ui.component('ui_battle_on_ch')
