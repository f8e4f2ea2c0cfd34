// The game's own widgets, on top of ui.libsonnet. Each holds the parts that its class in src/game/ui binds by name.
//
// ICONS     icon(name, parts, size) is an icon_base with a backing, a picture and the parts named:
//             outline (a rim in the grade's colour)  front (the record's frame picture)
//             count  stars  level  class  camp  tier  equipClass  select  redDot  lock  received  block
//             toggle  minus  stoneGauge and name (these two hang below the square)
//           rewardIcon / heroIcon / equipIcon(name, size, more) come with the usual parts.
//           Leave every part active: an icon destroys those that are not, and hides the others itself.
// COSTS     upgradeButton(name, label, tone, width, height)
// AMOUNTS   progressGauge(name, color, label), resource(type, what, size, color), resourceSprite(type)
// TABS      tabs([[button, label, marker], ...])
// LISTS     recyclingList(name, templates, content, pool), recyclingGrid(name, cell, cellSize, spacing, padding, content)
// TWEENS    opening, slideIn(x, y, seconds), wobble(degrees, seconds), fade(from, to, seconds)
// DIALOGS   confirmDialog(className, body), crest
// OTHER     stacked(spacing, padding)
//           unused(names): hidden stand-ins for controls that a window binds and never shows
local ui = import 'ui.libsonnet';

local sliced(scale) = ui.component('Image', { spriteScale: scale });
local picture(name) = ui.image(name) + ui.component('Image', { mode: 'Fit' });

// Drawn for an icon of 180 units; `k` scales them.
local iconParts(k, widgets) =
  local lettering(name, size, align='Center') = ui.text(name, std.max(30, size * k), 'white', align) + ui.oneLine;
  local disc(name, children) = ui.image(name, 'badge', 'cream') + sliced(0.8 * k) + ui.with(children) + ui.size(56 * k);
  local cover(name, children) = ui.plate(children, '#2A1B3399', name) + sliced(1.15 * k) + ui.fill(3 * k);
  {
    outline: ui.image('code_img_outline', 'frame'),
    front: ui.image('code_img_front_bg'),
    block: cover('code_obj_block', [ui.text('code_text_block', 'tiny', 'white') + ui.fill(12 * k)]),
    received: cover('code_btn_receive', [ui.glyph('check', 110 * k, 'green') + ui.center()]),
    lock: ui.glyph('lock', 60 * k) + ui.named('code_btn_lock') + ui.bottomLeft(4 * k, 6 * k),
    count: lettering('code_text_count', 40, 'Right') + ui.bottom(14 * k, 8 * k, 'fill', std.max(38, 50 * k)),
    stars: ui.stars('code_obj_star', 5, 38 * k) + ui.bottom(0, 4 * k),
    level: ui.text('code_text_level', std.max(30, 36 * k), 'white', 'TopRight') + ui.oneLine
           + ui.component('Text', { lineSpacing: 0.8 }) + ui.topRight(14 * k, 10 * k, 100 * k, std.max(70, 80 * k)),
    camp: ui.icon('code_img_attribute', '', 56 * k) + ui.topLeft(-6 * k, 48 * k),
    class: disc('code_obj_class_bg', [picture('code_img_class') + ui.fill(7 * k)]) + ui.topLeft(-6 * k, -6 * k),
    tier: ui.image('code_img_equip_tier_bg') + ui.topLeft(-8 * k, -8 * k, std.max(66, 70 * k), std.max(60, 64 * k))
          + ui.with([lettering('code_text_equip_tier', 28) + ui.fill(3, 2, 3, 12)]),
    equipClass: ui.group('code_obj_weapon_parent', [
      disc('code_obj_equip_class_bg', [picture('code_img_equip_class') + ui.fill(7 * k)]) + ui.bottomLeft(-6 * k, -6 * k),
    ]),
    select: ui.image('code_img_select', 'outline', 'gold') + sliced(1.3 * k) + ui.fill(-10 * k),
    toggle: cover('code_btn_select_toggle', [ui.glyph('check', 110 * k, 'green') + ui.center()]) + ui.clickable,
    minus: ui.iconButton('code_btn_select_minus', 'minus', 'red', 76 * k) + ui.top(8 * k, -22 * k),
    redDot: ui.redDot(),
    stoneGauge: ui.group('stones', [
      widgets.progressGauge('code_img_stone_count_bg', 'blue') + ui.fill(22 * k, 0, 0, 0),
      ui.icon('code_img_soul_stone', '', 56 * k) + ui.left(-6 * k),
    ]) + ui.bottom(0, -52, 'fill', 46),
    name: ui.text('code_text_name', 'tiny') + ui.oneLine + ui.bottom(-10, -48, 'fill', 44),
    privateWeapon: widgets.privateWeaponMark(56 * k) + ui.bottomRight(-6 * k, 44 * k, 56 * k, 56 * k),
  };
// The order in which parts are drawn, from the back.
local partOrder = [
  'outline',
  'front',
  'block',
  'received',
  'select',
  'count',
  'stars',
  'level',
  'camp',
  'class',
  'tier',
  'equipClass',
  'lock',
  'stoneGauge',
  'privateWeapon',
  'name',
  'toggle',
  'minus',
  'redDot',
];

{
  local widgets = self,

  // Icons

  icon(name, parts=[], size=180)::
    local k = size / 180, drawn = iconParts(k, widgets);
    local unknown = [part for part in parts if !(part in drawn)];
    assert unknown == [] : 'an icon has no parts %s' % [unknown];
    ui.group(name, [ui.group('code_btn_icon', [
      ui.image('code_img_back', 'Art/Icons/ui/item_bg_common'),
      picture('code_img_icon') + ui.fill(14 * k),
    ] + [
      drawn[part]
      for part in partOrder
      if std.member(parts, part)
    ]) + ui.clickable]) + ui.size(size) + ui.component('icon_base'),
  rewardIcon(name, size=180, more=[]):: widgets.icon(name, ['count', 'tier', 'equipClass'] + more, size),
  heroIcon(name, size=180, more=[]):: widgets.icon(name, ['outline', 'stars', 'level', 'class', 'camp', 'privateWeapon'] + more, size),
  // A hero's private weapon: a sword on a badge, with the weapon's star on its corner. Place and size it.
  privateWeaponMark(size)::
    ui.group('code_obj_private_weapon', [
      ui.image('private_weapon_badge', 'badge', 'cream') + sliced(size / 70) + ui.fill(0) + ui.with([
        ui.image('private_weapon_sword', 'Art/Icons/Etc/sword') + ui.component('Image', { mode: 'Fit' }) + ui.fill(size / 7),
      ]),
      ui.text('code_text_private_weapon', std.max(30, size * 0.6), 'white') + ui.oneLine
      + ui.bottomRight(-size * 0.12, -size * 0.14, size * 0.7, std.max(36, size * 0.7)),
    ]),
  equipIcon(name, size=180, more=[]):: widgets.icon(name, ['count', 'level', 'tier', 'equipClass'] + more, size),

  // Costs

  // The code sets the label with SetText; `label` is a text key for a button whose code does not.
  upgradeButton(name, label=null, tone='orange', width=460, height=170)::
    local face(faceName, faceTone, textName, gridName) = ui.image(faceName, 'button_' + faceTone) + ui.with([
      ui.column([
        ui.text(textName, 'large', 'white') + ui.oneLine + ui.size('fill', 58)
        + (if label == null then {} else ui.component('LocaleText', { key: label })),
        ui.instance('UI/Widgets/costs', gridName),
      ], 0, 'Center') + ui.fill(24, 10, 24, 26),
    ]);
    ui.group(name, [
      face('code_obj_enough', tone, 'code_text_button', 'code_obj_resource_grid_enough_break'),
      face('code_obj_not_enough', 'gray', 'code_text_button_not_enough', 'code_obj_resource_grid_not_enough_break') + ui.hidden,
    ]) + ui.clickable + ui.size(width, height)
    + ui.component('TweenScaleMulCurve', { enabled: false, tweenType: 'FacilityLevelUp', from: 1, time: 0.22, unscaledTime: true }),

  // Amounts

  resourceSprite(type):: 'Art/Icons/Resource/' + type,
  resource(type, what, size='body', color='cocoa'):: ui.amount(widgets.resourceSprite(type), what, size, color),
  progressGauge(name, color='green', label='code_text_gauge')::
    ui.gauge(name, 'code_img_stone_count', color, label)
    + ui.component('ProgressGauge', { progressImage: 'code_img_stone_count', progressText: label }),

  // Tabs

  tabs(tabs):: ui.row([ui.tab(tab[0], tab[1], tab[2]) for tab in tabs], 10) + ui.size('fill', 112),

  // Lists

  // For VariableFastPoolScroll. Each template needs a height of its own.
  recyclingList(name, templates, content='code_obj_content', pool='code_obj_pool')::
    ui.scroll(name, ui.group(content) + ui.size('fill', 0))
    + ui.with([ui.group(pool, [row + ui.top() + ui.pivot(0.5, 1) for row in templates]) + ui.hidden]),
  // For VariableFastPoolScrollGrid, which takes its margins and spacing from the content's grid and then replaces it.
  recyclingGrid(name, cell, cellSize, spacing=20, padding=20, content='code_obj_content')::
    ui.scroll(name, ui.grid([cell + ui.size(cellSize[0], cellSize[1])], cellSize, spacing, 0, 'TopLeft', padding) + ui.named(content)),

  // Tweens; they run while the game is paused, too.

  opening:: ui.component('TweenScale', { tweenType: 'PopupOpen', time: 0.22, unscaledTime: true }),
  // For a group that fills its parent.
  slideIn(x, y, seconds=0.25)::
    ui.component('TweenPosition', { tweenType: 'EaseOut', from: [x, y, 0], time: seconds, unscaledTime: true }),
  // Waits for Play.
  wobble(degrees=4, seconds=0.35)::
    ui.component('TweenRotation', { tweenType: 'Linear', amplitude: [0, 0, degrees], time: seconds, loop: true, unscaledTime: true }),
  fade(from, to, seconds=0.2):: ui.component('CanvasGroup')
                                + ui.component('TweenCanvasGroupAlpha', { tweenType: 'Linear', from: from, to: to, time: seconds, unscaledTime: true }),

  // Dialogs

  // A window for a ConfirmDialog: a title, the widgets of `body` below one another, Cancel and OK. It grows with them.
  confirmDialog(className, body)::
    local button(name, key, tone) =
      ui.button('code_btn_' + name, [
        ui.text('code_text_' + name, 'large', if tone == 'plain' then 'cocoa' else 'white') + ui.component('LocaleText', { key: key }),
      ], tone);
    local buttons = ui.row([button('cancel', 'ui.btn.cancel', 'plain'), button('ok', 'ui.btn.ok', 'green')], 36);
    ui.window([
      ui.dim + widgets.fade(0, 1, 0.12),
      ui.panel([widgets.crest, ui.text('code_text_title', 'title') + ui.size('fill', 'fit')] + body + [buttons])
      + widgets.stacked(32, [64, 92, 64, 72]) + ui.center(0, 0, 920, 'fit') + widgets.opening,
    ]) + ui.component(className),
  // A paw medallion on the top edge of a panel.
  crest:: ui.image('crest', 'round_orange') + ui.top(0, -62, 132, 138) + ui.floating
          + ui.with([ui.icon('paw', 'paw', 80) + ui.center(0, 8)]),

  // Other

  // Makes a surface lay its own children out as a column, so that a height of 'fit' follows them.
  stacked(spacing, padding):: ui.component('LineLayout', ui.column([], spacing, 'Top', padding).components.LineLayout),
  unused(names)::
    local kinds = { text: 'Text', img: 'Image', btn: 'Button', slider: 'Slider', inputfield: 'InputField', scrollview: 'ScrollView', icon: 'icon_base' };
    local kindOf(name) = std.split(name, '_')[1];
    ui.group('unused', [
      ui.group(name) + (if kindOf(name) in kinds then ui.component(kinds[kindOf(name)]) else {})
      for name in names
    ]) + ui.hidden,
}
