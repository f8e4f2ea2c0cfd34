// The developer windows. Their words are for the team, so they are written here and not translated.
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local words(text, size='body', color='cocoa', name='label', align='Center') = ui.text(name, size, color, align, text);
local button(name, text, tone) = ui.button('code_btn_' + name, [words(text, 'small', if tone == 'plain' then 'cocoa' else 'white') + ui.fill(18, 8, 18, 22)], tone);
local dialog(className, title, height, children) = ui.window([
  ui.dim,
  ui.dialog([words(title, 'title', 'white') + ui.fill(60, 8, 60, 24)], 980, height, children, tone='purple'),
]) + ui.component(className);

local sections = [
  ['유닛', [['add_unit', '유닛 추가', 'green'], ['delete_unit', '유닛 제거', 'red'], ['add_soulStone', '영혼석 추가', 'green'], ['level', '레벨 변경', 'blue'], ['unlock_all_ability', '전부 해제', 'orange']]],
  ['재화', std.flattenArrays([
    [['add_' + kind[0], kind[1] + ' +', 'green'], ['remove_' + kind[0], kind[1] + ' 0', 'red']]
    for kind in [['gold', '골드'], ['gem', '젬'], ['hero_exp', '유닛 EXP'], ['equip_exp', '장비 EXP'], ['inven', '아이템']]
  ]) + [['add_equipment', '장비 +', 'green']]],
  ['에너지와 시간', [['add_energy', '에너지 +', 'green'], ['remove_energy', '에너지 0', 'red'], ['add_maxEnergy', '최대 에너지', 'blue'], ['change_energy_time', '10초 뒤 충전', 'blue'], ['change_time', '시간 되감기', 'blue']]],
  ['진행도', [['set_tower_progress', '타워', 'blue'], ['set_field_progress', '던전', 'blue'], ['set_clear_progress', '클리어 보상', 'blue'], ['set_tuto_progress', '튜토리얼', 'blue'], ['start_stage', '전투 시작', 'orange'], ['reset_progress', '진행 초기화', 'red'], ['reset_account', '계정 초기화', 'red']]],
];
local page(name, children) = ui.scroll(name, ui.column(children, 6) + ui.size('fill', 'fit')) + ui.fill(44, 236, 44, 50);
local tab(name, text) = ['code_btn_tab_' + name, [words(text) + ui.fill(12)], 'code_img_on_tab_' + name];

local picker(className, title, rows) = dialog(className, title, 900, [
  ui.column([row + ui.size('fill', 120) for row in rows], 36) + ui.top(70, 150, 'fill', 'fit'),
  ui.row([button('cancel', '취소', 'plain'), button('ok', '확인', 'green')], 36) + ui.bottom(0, 70),
]);
local flag(name) = ui.button('code_btn_' + name, 'code_text_' + name, 'blue', 'body');
local faces(parts) = ui.scroll('faces', ui.grid([widgets.icon('code_icon_hero', ['outline'] + parts)], [180, 180], padding=8) + ui.named('code_obj_hero_group'));

{
  'UI/1_main/ui_popup_admin.json': dialog('ui_popup_admin', '개발자 도구', 1800, [
    widgets.tabs([tab('general', '일반'), tab('status', '상태')]) + ui.top(44, 104, 'fill', 112),
    page('code_obj_general_group', std.flattenArrays([
      [words(section[0], align='Left') + ui.size('fill', 46), ui.grid([button(action[0], action[1], action[2]) for action in section[1]], [292, 112], 6, align='TopLeft')]
      for section in sections
    ])),
    page('code_obj_status_group', [ui.text('code_text_user_status', 'small', 'cocoa', 'TopLeft') + ui.size('fill', 'fit')]),
  ]),
  'UI/1_main/ui_admin_stage_select.json':
    picker('ui_admin_stage_select', '스테이지 선택', [ui.dropDown('code_obj_dropdown_stage'), flag('stopSkill'), flag('moveSkill')]),
  'UI/1_main/ui_admin_tutorial_select.json':
    picker('ui_admin_tutorial_select', '튜토리얼 설정', [ui.dropDown('code_obj_select_tutorial'), ui.dropDown('code_obj_tutorial_state', 160)]),
  'UI/1_main/ui_hero_select.json': dialog('ui_hero_select', '유닛 선택', 1500, [faces([]) + ui.fill(60, 120, 60, 60)]),
  'UI/1_main/ui_hero_select_input.json': widgets.confirmDialog('ui_hero_select_input', [
    ui.text('code_text_message') + ui.size('fill', 'fit'),
    faces(['toggle']) + ui.size(800, 800),
    ui.inputField('code_inputfield_param'),
  ]),
}
