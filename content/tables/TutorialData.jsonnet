// The tutorials in the order they run. A tutorial's number is the first part of its name.
local tutorial(name, category, startUI='') =
  { id: std.parseInt(std.split(name, '_')[0]), strId: name, category: category, startUI: startUI, clearBy: 'client' };

[
  tutorial('0010_battle_control', 'main', 'ui_main'),
  tutorial('0020_battle_control_2', 'main', 'ui_main'),
  tutorial('0021_pickup_tutorial', 'main', 'ui_main'),
  tutorial('0022_position_tutorial', 'main', 'ui_main'),
  tutorial('0030_battle_control_3', 'main'),
  tutorial('0040_battle_control_4', 'main'),
  tutorial('1000000_clear_reward_tutorial', 'clear_reward'),
  tutorial('1000010_levelup_tutorial', 'level_up'),
  tutorial('1000020_equip_tutorial', 'equip'),
  tutorial('1000030_outfield_tutorial', 'outfield'),
  tutorial('1000040_patrol_tutorial', 'patrol'),
  tutorial('1000050_levelMax_tutorial', 'level_max'),
]
