local settings = import 'settings.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local page(name, sections, spacing=24) = ui.column(sections, spacing) + ui.named(name) + ui.fill(48, 246, 48, 50);
local tab(name) =
  local face(state, color) = ui.image('code_obj_%s_%s' % [name, state], 'tab_' + state)
                             + ui.with([ui.text('ui.setting.tab.' + name, 38, color) + ui.oneLine + ui.fill(18, 8, 18, 16)]);
  ui.group('code_btn_tab_' + name, [face('off', 'cream'), face('on', 'white')]) + ui.clickable;
// The alarms' switches never hide their off face, so the on face covers it.
local switch(name, symbol, height=110) =
  local control = ui.switch('code_btn_switch_' + name, offName='code_obj_switch_%s_off' % name);
  local on = ui.group('code_obj_switch_%s_on' % name, [ui.box('cover', 'sand'), control.children[1]]);
  settings.line(symbol, 'ui.setting.switch.' + name, control { children: [control.children[0], on] }, height);

local volume(name, symbol) = settings.line(symbol, 'ui.setting.volume.' + name, ui.slider('code_slider_' + name), 134);
local game = page('code_obj_game', [
  settings.section('ui.setting.sound', [volume('bgm', 'music'), volume('sound_effect', 'speaker'), volume('voice', 'chat')]),
  settings.section('ui.setting.alarms', [
    switch(alarm[0], alarm[1], 126)
    for alarm in [['warehouse', 'chest'], ['deco', 'lantern'], ['blacksmith', 'anvil'], ['fruitgarden', 'blossom']]
  ]),
]);

// Each choice is the end of its button's name, and of its label's key if that differs.
local option(name, choices) = ui.column([
  ui.text('ui.setting.graphic.' + name, 'body', 'cocoa', 'Left') + ui.oneLine + ui.size(856, 52),
  settings.across([
    settings.choice('code_btn_%s_%s' % [name, choice[0]], 'ui.setting.level.' + choice[std.length(choice) - 1], 'code_obj_check')
    for choice in choices
  ], spacing=8),
], 10);
local graphic = page('code_obj_graphic', [
  option('graphic_option', [['low'], ['medium'], ['high'], ['very_high'], ['custom']]),
  option('maximum_frame', [['30'], ['60']]),
  option('resolution', [['250', 'low'], ['280', 'medium'], ['320', 'high']]),
  option('shadow', [['none'], ['low'], ['medium'], ['high']]),
  ui.well([switch('dof', 'eye'), switch('bloom', 'star'), switch('sharpen', 'target')])
  + widgets.stacked(10, [24, 20]) + ui.size('fill', 'fit'),
]);

local languages(list, name, label) = settings.across(
  [settings.choice('code_btn_' + name, label, 'code_img_%s_select' % name) + ui.hidden], 150, 16
) + ui.named(list);
local language = page('code_obj_language', [
  settings.section('ui.setting.language.text', [
    languages('code_obj_content_lang', 'language', ui.text('code_text_language', 'large')),
  ], padding=32),
  settings.section('ui.setting.language.voice', [
    languages('code_obj_content_voice_lang', 'voice', ui.text('ui.setting.voice.korean') + ui.named('code_text_voice')),
  ], padding=32),
  ui.group('note', [
    ui.balloon([ui.text('ui.setting.language.note', 'small') + ui.fill(40, 20, 40, 28)]) + ui.top(0, 20, 760, 150),
    settings.mascot('013_nepe', 380) + ui.top(0, 210),
  ]) + ui.size('fill', 600),
]);

local link(name, symbol) = settings.link('code_btn_' + name, symbol, 'ui.setting.info.' + name);
local provider(name) =
  local state(face, color, glyph) = ui.group('code_obj_%s_account_%s' % [name, face], [
    ui.text('ui.setting.link.' + face, 'tiny', color, 'Right') + ui.oneLine + ui.right(54, 0, 130, 50),
    ui.glyph(glyph, 48, 'green') + ui.right(),
  ]);
  ui.button('code_btn_%s_account' % name, [
    ui.text('ui.setting.link.' + name, 'body', 'cocoa', 'Left') + ui.oneLine + ui.fill(12, 0, 190, 0),
    state('none', 'brown', 'plus'),
    state('on', 'good', 'check') + ui.hidden,
  ], 'plain');
local info = page('code_obj_info', [
  ui.card([
    ui.gradeFrame('legend', [ui.icon('face', 'Art/Icons/Unit_short/013_nepe') + ui.fill(12)]) + ui.left(28, 4),
    ui.text('title', 'title', 'cocoa', 'Left') + ui.oneLine + ui.topLeft(236, 34, 380, 70),
    ui.text('code_text_version', 'small', 'brown', 'Left') + ui.oneLine + ui.topLeft(236, 108, 380, 46),
    ui.text('code_text_server', 'small', 'brown', 'Left') + ui.oneLine + ui.topLeft(236, 156, 380, 46),
    ui.button('code_btn_server', 'ui.setting.info.changeServer', 'blue', 'small') + ui.right(28, 0, 230, 136),
  ]) + ui.size('fill', 246),
  settings.section('ui.setting.info.help', [
    settings.across([link('coupon', 'ticket'), link('review', 'star')], 124),
    settings.across([link('customer_help', 'mail'), link('user_id', 'key')], 124),
    settings.across([link('user_agreement', 'scroll'), link('personal_information', 'shield')], 124),
  ], padding=24),
  settings.section('ui.setting.info.account', [
    settings.across([provider('google'), provider('apple')], 124),
    settings.across([
      ui.button('code_btn_logout', 'ui.setting.info.logout', 'blue', 'body'),
      ui.button('code_btn_withdraw', 'ui.setting.info.withdraw', 'red', 'body'),
    ], 124),
  ], padding=24),
], 36);

settings.sheet('ui_setting_popup', ui.dialog('ui.setting.title', 984, 1520, [
  settings.across([tab(name) for name in ['game', 'graphic', 'language', 'information']], 112, 8) + ui.top(48, 108),
  game,
  graphic + ui.hidden,
  language + ui.hidden,
  info + ui.hidden,
  widgets.unused([
    'code_text_title',
    'code_obj_restart',
    'code_obj_game_features',
    'code_btn_switch_recommend_me',
    'code_obj_switch_recommend_me_on',
    'code_text_refreshing_recommend_me',
    'code_btn_help',
    'code_btn_cafe',
    'code_btn_insta',
    'code_btn_survey',
  ]),
]) + ui.center(0, -30))
