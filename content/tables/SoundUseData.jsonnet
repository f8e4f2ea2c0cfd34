// What buttons sound like. "[Any]" stands for that button in every window.
local everywhere = {
  click_close: ['close', 'cancel', 'back'],
  click_confirm: ['ok', 'confirm'],
  click_tab: ['hero', 'battle', 'random_box', 'shop'],
};

[{ uiName: '[Default]', buttonName: '[Default]', soundGroupId: 'click' }] + [
  { uiName: '[Any]', buttonName: 'code_btn_' + button, soundGroupId: sound }
  for sound in std.objectFields(everywhere)
  for button in everywhere[sound]
] + [
  { uiName: 'ui_select_equip', buttonName: 'code_btn_change', soundGroupId: 'equip_on' },
  { uiName: 'ui_unit_detail_menu', buttonName: 'code_btn_auto_equip', soundGroupId: 'equip_on' },
]
