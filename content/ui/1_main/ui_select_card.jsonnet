local p = import 'particles.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local picture(name) = ui.image(name) + ui.component('Image', { mode: 'Fit' });
local pictureSpot = ui.top(0, 150, 210, 210);

// A hero's card shows the frame that all the others cover.
local frame(name, tone, label) = ui.group(name, [
  ui.image('frame', 'button_' + tone),
  ui.glow('#FFFFFFB0', 330) + ui.top(0, 90),
  ui.badge(label, 'night') + ui.top(0, -24, 200),
]);
local rarity(name, tone) = frame('code_obj_grade_' + name, tone, 'ui.grade.' + name) + ui.hidden;
// The card with the badge that stands up from its top edge, for a guide that lights the card.
local lit = ui.group('code_obj_lit') + ui.fill(0, -24, 0, 0);

local level(name, color) = ui.text(name, 'small', color, 'Left') + ui.oneLine + ui.topLeft(146, 368, 170, 48);

local card = ui.group('code_btn_character_card', [
  frame('newcomer', 'orange', 'ui.selectCard.newHero'),
  rarity('common', 'green'),
  rarity('rare', 'blue'),
  rarity('epic', 'purple'),
  rarity('awake', 'red') + ui.behind([
    ui.plate([], 'gold', 'halo') + ui.sliced(1.7) + ui.fill(-9) + ui.animate(0.9, [['alpha', [[0, 1], [0.45, 0.35], [0.9, 1]]]]),
  ]),
  ui.text('code_text_title', 'body', 'white') + ui.top(20, 40, 'fill', 100),
  ui.group('code_obj_hero', [
    ui.image('code_img_back') + ui.with([picture('code_img_icon') + ui.fill(12), ui.image('rim', 'frame', 'cream')])
    + ui.top(0, 146, 260, 260),
  ]),
  ui.group('code_obj_ch_skill', [
    picture('code_img_unitAbility_icon') + pictureSpot,
    picture('code_img_unit') + ui.topLeft(14, 296, 130, 130),
    level('code_text_skill_level', 'white'),
    level('code_text_skill_level_awake', 'gold'),
  ]),
  ui.group('code_obj_share_skill', [
    picture('code_img_commonAbility_icon') + pictureSpot,
    ui.row([ui.group('code_obj_share_unit', [picture('code_img_share_unit')]) + ui.size(68)], -20) + ui.top(0, 356),
  ]),
  ui.plate([ui.text('code_text_explain_arrange', 36) + ui.fill(14, 12)], 'cream') + ui.fill(18, 430, 18, 38),
  lit,
]) + ui.clickable;

local dealt = ui.animate(0.3, [
  ['scale', [[0, [0, 0.8, 1]], [0.18, [1.08, 1.05, 1]], [0.3, [1, 1, 1]]]],
], false);

// While the cards are shown, the button that hides them covers the one that brings them back. Neither spends
// anything, so both are blue. They keep to the cards on a tall screen, and stand clear of the guide's balloon,
// which a tutorial puts at the bottom.
local peek(name, label) =
  ui.button(name, [ui.row([ui.symbol('eye', 68), ui.text(label, 'small', 'white') + ui.size('fit')], 10) + ui.center()], 'blue')
  + ui.center(0, -560, 380, 120);

ui.window([
  peek('code_btn_showui', 'ui.select_card.show'),
  ui.group('code_obj_select_card', [
    ui.dim + ui.touchable + widgets.fade(0, 1, 0.15),
    ui.rays('#7FD8FF40', 1300) + ui.named('code_obj_normal_bg') + ui.center(0, 620) + ui.spin(),
    ui.rays('#FFD23F80', 1500) + ui.named('code_obj_bonus_result_bg') + ui.center(0, 620) + ui.spin(10),
    ui.symbol('card', 200) + ui.named('code_img_select_type') + ui.center(0, 690),
    // The sparkles burst from behind the title, which they would otherwise cover as it is read.
    p.onCanvas('code_obj_particle', [
      p.burst('sparkle', ['#fff2b0', '#ffffff', '#ffd84a'], 26, speed=14, size=0.7, lifetime=0.8) { shape: 'Sphere' },
    ]) { position: [0, 560, 0] },
    ui.ribbon('code_text_select_card') + ui.center(0, 560, 860) + widgets.opening,
    ui.group('code_obj_scroll', [
      ui.row([ui.group('code_obj_skill_card_template', [ui.group('code_obj_card', [card]) + dealt]) + ui.size(340, 740)], 12, padding=[18, 0])
      + ui.center() + ui.pivot(0.5, 0.5),
    ]) + ui.touchable + ui.center(0, 70, 'fill', 820) + ui.component('ScrollView', { content: 'row', horizontal: true, vertical: false }),
    ui.button('code_btn_reroll', [
      ui.row([ui.symbol('dice', 84), ui.text('ui.select_card.reroll', 'body', 'white') + ui.size('fit')], 12) + ui.center(),
    ]) + ui.center(0, -410, 500),
    ui.button('code_btn_get', 'ui.select_card.get') + ui.center(0, -410, 500),
    ui.iconButton('code_btn_reroll_admin', 'refresh', 'purple') + ui.right(40, -410),
    peek('code_btn_hideui', 'ui.select_card.hide'),
  ]),
]) + ui.component('ui_select_card', { showInterval: 0.04 })
