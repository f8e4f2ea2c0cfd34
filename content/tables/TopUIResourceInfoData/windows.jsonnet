// What the top bar shows over each window. A window without a row gets "[default]", which must show nothing: the bar
// is shown again whenever its window is.
local counters(types) = { lineCount: 1 } + { ['resourceType%d' % (i + 1)]: types[i] for i in std.range(0, std.length(types) - 1) };

[
  { uiName: '[default]' },
  { uiName: '[facility]' } + counters(['gold', 'gem']),
  { uiName: 'ui_main', showProfile: true, showNickname: true, showMiscMenu: true } + counters(['energy', 'gold', 'gem']),
  { uiName: 'ui_unit_detail_menu' } + counters(['heroExp', 'gold', 'gem']),
  { uiName: 'ui_equip_level_up_popup' } + counters(['equipExp', 'gold']),
  { uiName: 'ui_equip_disassemble', tabName: 'disassemble' } + counters(['equipExp', 'gold']),
  { uiName: 'ui_equip_disassemble', tabName: 'reset' } + counters(['equipExp', 'gold']),
]
