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
]
