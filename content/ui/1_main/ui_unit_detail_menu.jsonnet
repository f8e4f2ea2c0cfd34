// It has no backdrop: ui_unit_detail_3d shows through.
local heroUi = import 'heroUi.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local fiveStars(name, size) = ui.row([
  ui.icon('code_obj_slot_%d_break' % slot, 'star_empty', size) + ui.with([
    ui.image('code_obj_star_on', 'star'),
    ui.group('code_obj_star_new', [ui.glow('gold', size * 2) + ui.center(), ui.image('star', 'star') + ui.pulse(1.25, 0.9)]),
  ])
  for slot in std.range(1, 5)
], -4) + ui.named(name);

local header = ui.group('header', [
  ui.text('code_text_current_name', 76, 'white') + ui.oneLine + ui.top(0, 0, 560, 96),
  ui.image('code_img_grade') + ui.topLeft(30, 18, 220, 68) + ui.with([ui.text('code_text_grade', 34, 'white', outline=false) + ui.oneLine + ui.fill(24, 4)]),
  ui.image('code_obj_level_group', 'track') + ui.topRight(30, 18, 220, 68)
  + ui.with([ui.text('code_text_current_lv_star', 36, 'white') + ui.oneLine + ui.fill(16, 4)]),
  ui.image('code_obj_none_level_group', 'track') + ui.topRight(30, 18, 220, 68)
  + ui.with([ui.text('ui.unitDetail.notOwned', 'tiny', 'white') + ui.oneLine + ui.fill(16, 4)]),
  fiveStars('code_obj_hero_star_break', 72) + ui.top(0, 96),
  ui.gauge('code_slider_star_up', 'fill', 'blue', 'code_text_hero_soul_stone_count_star_up') + ui.top(12, 180, 340, 52)
  + ui.component('Slider', { fill: 'fill', interactable: false })
  + ui.with([
    ui.icon('code_img_hero_soul_stone_star_up', '', 80) + ui.left(-46),
    ui.badge('ui.unitDetail.star.short', 'red', 'code_obj_star_up_soul_stone_no') + ui.right(-250, 0, 240, 54),
  ]),
]) + ui.top(0, 120, 'fill', 240);

local sheet(children) = ui.panel(children) + ui.bottom(20, 180, 'fill', 560);
local mainButton = ui.bottom(0, 56, 470, 170);
local statGrid(cells) = ui.grid(cells, [472, 92], [16, 14], 2) + ui.top(0, 96);
local statKinds = ['hp', 'atk', 'arm', 'mr'];
// On the top edge of a sheet.
local medallion(name, pictures, side) =
  ui.hotspot(name, [ui.image('disc', 'round_plain')] + [picture + ui.center(0, 6) for picture in pictures]) + side(44, -44, 112, 118);
local banner(children, width) = ui.ribbon(children) + ui.top(0, -48, width);

local emptySlot(name) = ui.group(name, [
  ui.plate([
    ui.image('rim', 'frame', 'tan'),
    ui.icon('code_img_icon', '', 130) + ui.center(),
    ui.glyph('plus', 60, 'green') + ui.bottomRight(-6, -6),
    ui.redDot(),
  ], '#2A1B33D0', 'code_btn_icon') + ui.clickable,
]) + ui.size(168) + ui.component('icon_base');
local equipmentSlots = std.flattenArrays([
  local name = 'code_icon_equip_' + slot[0], place = slot[1](26, slot[2]);
  [widgets.equipIcon(name, 168, ['camp', 'redDot']) + place, emptySlot(name + '_empty') + place]
  for slot in [['1_weapon', ui.left, 270], ['2_armor', ui.left, 76], ['3_helmet', ui.right, 270], ['4_shoes', ui.right, 76]]
]);

local heroPage = ui.group('code_obj_hero_break', [
  heroUi.stage(equipmentSlots),
  sheet([
    banner([ui.amount(heroUi.picture('statIcon/power'), 'code_text_battle_power', 'title', 'white') + ui.center()], 540),
    medallion('code_btn_class_type', [ui.icon('code_img_unit_class', '', 76)], ui.topLeft),
    medallion('code_btn_attack_attribute', [
      ui.icon('code_img_' + kind, heroUi.picture('statIcon/Atk_' + kind), 76)
      for kind in ['magic', 'strength']
    ], ui.topRight),
    statGrid([heroUi.stat(kind, [ui.text('code_text_' + kind, 44)], 'code_img_' + kind) for kind in statKinds]),
    ui.button('code_btn_auto_equip', heroUi.symbolAbove('swords', 'ui.unitDetail.autoEquip'), 'blue') + ui.bottomLeft(40, 56, 230, 170),
    ui.button('code_btn_remove_all_equip', heroUi.symbolAbove('bag', 'ui.unitDetail.removeAll'), 'purple') + ui.bottomRight(40, 56, 230, 170),
    widgets.upgradeButton('code_upbtn_level_up', 'ui.btn.levelup') + mainButton,
    ui.image('code_obj_levelUpLock', 'button_gray') + ui.touchable + mainButton + ui.with([
      ui.glyph('lock', 76) + ui.left(28, 8),
      ui.text('code_text_levelUpLock', 'small', 'white') + ui.fill(108, 14, 26, 30),
    ]),
    ui.button('code_btn_change_slot', 'ui.unitDetail.joinTeam') + mainButton,
  ]),
]);

local starPage = ui.group('code_obj_star_break', [sheet([
  ui.card([
    fiveStars('code_obj_hero_star_before_break', 68) + ui.center(-230, 6),
    fiveStars('code_obj_hero_star_after_break', 68) + ui.center(230, 6)
    + ui.with([ui.glyph('arrow', 72, 'green') + ui.left(-104) + ui.floating]),
    fiveStars('code_obj_hero_star_max_break', 84) + ui.center(0, 6),
  ]) + ui.top(0, -44, 900, 120),
  statGrid([
    // At the top star there is no gain to show, and the value alone keeps to the middle.
    heroUi.stat(kind, []) + ui.with([
      ui.column([
        ui.text('code_text_%s_current' % kind, 'body', 'cocoa', 'Right') + ui.oneLine + ui.size('fill', 48),
        ui.text('code_text_%s_plus' % kind, 'tiny', 'good', 'Right') + ui.oneLine + ui.size('fill', 38),
      ], 0, 'Center') + ui.right(24, 0, 210, 'fit'),
    ])
    for kind in statKinds
  ]),
  widgets.upgradeButton('code_upbtn_star_up') + mainButton,
])]);

local skillPage = ui.group('code_obj_skill_break', [sheet([
  banner([ui.text('code_text_skill_name', 'large', 'white') + ui.oneLine], 800),
  ui.well([
    ui.icon('code_img_skill_attack', '', 200) + ui.left(22, -2),
    ui.text('code_text_explain_skill', 36, 'cocoa', 'Left') + ui.fill(246, 18, 24, 12),
  ]) + ui.top(40, 96, 'fill', 256),
  ui.button('code_btn_skill_info', heroUi.symbolBefore('card', 'ui.skillInfo.title'), 'blue') + ui.bottom(0, 56, 520, 136),
])]);

local recruitPage = ui.group('code_obj_hero_none_break', [sheet([
  banner([ui.text('code_text_class', 'large', 'white') + ui.oneLine], 700),
  medallion('code_btn_class_type_none', [ui.icon('code_img_unit_class_none', '', 76)], ui.topLeft),
  medallion('code_btn_attack_attribute_none', [ui.icon('code_img_magic_none', '', 76)], ui.topRight),
  ui.well([ui.text('code_text_hero_explain', 38) + ui.fill(36, 18, 36, 12)]) + ui.top(40, 96, 'fill', 214),
  widgets.upgradeButton('code_upbtn_get') + mainButton,
])]);

local tab(kind, symbol) =
  ui.tab('code_btn_tab_' + kind, heroUi.symbolBefore(symbol, 'ui.unitDetail.tab.' + kind, 'body'), 'code_obj_%s_on' % kind) + ui.size('fill', 130);

ui.window([
  header,
  heroUi.stage([
    ui.iconButton('code_btn_left_unit', 'left', 'yellow') + ui.left(50, -150),
    ui.iconButton('code_btn_right_unit', 'right', 'yellow') + ui.right(50, -150),
  ]),
  heroPage,
  starPage + ui.hidden,
  skillPage + ui.hidden,
  recruitPage + ui.hidden,
  ui.backButton('code_btn_back'),
  ui.row([tab('hero', 'cat'), tab('skill', 'fire'), tab('star', 'star')], 10) + ui.bottomRight(30, 36, 830, 130),
]) + ui.component('ui_unit_detail_menu')
