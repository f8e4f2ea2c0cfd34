// The style library that every window is built from. Sizes are canvas units: the screen is 1080 wide and at least
// 1920 high. A widget is a template object; add placements and changes to it with `+`:
//
//   local ui = import 'ui.libsonnet';
//   ui.window([
//     ui.dim,
//     ui.dialog('ui.popup.title', 900, 640, [
//       ui.text('code_text_dsc') + ui.fill(60, 110, 60, 220),
//       ui.row([ui.button('code_btn_cancel', 'ui.cancel', 'plain'), ui.button('code_btn_ok', 'ui.ok')], 30)
//       + ui.bottom(0, 60),
//     ]),
//   ])
//
// PLACING   topLeft top topRight left center right bottomLeft bottom bottomRight (x, y, width, height)
//             x and y lead inward from the edges named; on a centred axis, right and up. A width or height is a
//             number, 'fit' (to its text or layout) or 'fill' (x or y is then the margin on both sides); left out,
//             the widget keeps its own.
//           fill(left, top, right, bottom), fill(x, y), fill(all)    size(width, height)    pivot(x, y)
//           In a row or column only size counts: 'fill' shares the room that is left, and `floating` opts out.
// CHANGING  hidden, named(name), with(children), behind(children), component(type, fields), tint(color), alpha(a),
//           turn(degrees), zoom(scale), touchable, clickable, masked, fitWithin(min, max), oneLine
// MOVING    spin(seconds), pulse(scale, seconds), bob(height, seconds), popIn(delay), animate(length, tracks, loop)
//           A track is [property, keys]; properties are position, rotation, scale, alpha, color, fill and active.
// GROUPING  window(children), group(name, children), instance(templatePath, name),
//           row / column(children, spacing, align, padding), grid(children, cell, spacing, columns, align, padding,
//           centreLast),
//           scroll(name, content, horizontal), spacer, canvas(name, order, children, camera), worldCanvas(...)
// TEXT      text(what, size, color, align, text, outline). `what` is a 'code_…' name for the game to fill, or else
//           a text key; with `text` given, it is just a name. Bright colours get an outline. Text shrinks to fit.
//           Wherever a widget takes a `label`, give such a `what`, or a list of widgets of your own.
// PICTURES  image(name, sprite, color), icon(name, sprite, size, color), glyph(kind, size, color), box(name, color),
//           symbol(kind, size), sliced(scale)
//           A sprite is a resource path or the name of a picture in art/skin.pack.jsonnet. Glyphs: close back left
//           right up down arrow plus minus check lock gear info alert help pause play fast menu refresh.
// SURFACES  panel / card / well(children, name), plate(children, color, name), dialog(title, w, h, children, close),
//           page(tone), dim, ribbon(label, tone), balloon(children), divider, glow(color), rays(color)
// CONTROLS  button(name, label, tone, size), iconButton(name, glyphOrSprite, tone, size), closeButton(name),
//           backButton(name), hotspot(name, children), tab(name, label, marker), slider(name, tone),
//           toggle(name), switch(name, onName, offName), inputField(name, hint, limit, masked), dropDown(name)
// DISPLAYS  gauge(name, fillName, color, label), gradeFrame(grade, children), stars(name, count, size, slots),
//           badge(label, color), redDot(name), amount(sprite, what, size, color)
//
// Colours are names from palette.libsonnet, or '#rrggbbaa'. Tones are green (confirms), orange (spends), red
// (destroys), blue, purple, yellow, plain and gray. Sizes are numbers or tiny, small, body, large, title and huge.
local palette = import 'palette.libsonnet';

local colorOf(color) = if color in palette.colors then palette.colors[color] else color;
local spriteOf(sprite) = if sprite == '' || std.length(std.findSubstr('/', sprite)) > 0 then sprite else 'UI/Skin/' + sprite;
local either(value, fallback) = if value == null then fallback else value;
local brightColors = { white: 0, cream: 0, gold: 0, green: 0, orange: 0, red: 0, blue: 0, purple: 0 };

// A placement is kept as one record an axis, so that later changes can amend it.
local wholeAxis = { anchor: 0.5, offset: 0, length: 'fill', low: 0, high: 0, pivot: null };
local resolve(axis) =
  local known = std.isNumber(axis.length);
  local fills = axis.length == 'fill';
  // What has a known size turns and scales about its centre.
  local pivot = either(axis.pivot, if known || fills then 0.5 else axis.anchor);
  local size = if fills then -axis.low - axis.high else if known then axis.length else 0;
  local inward = if axis.anchor == 1 then -1 else 1;
  {
    min: if fills then 0 else axis.anchor,
    max: if fills then 1 else axis.anchor,
    pivot: pivot,
    size: size,
    position: if fills then axis.low + size * pivot else axis.offset * inward + size * (pivot - axis.anchor),
  };
local rectangleOf(across, up, complete) =
  local x = resolve(across), y = resolve(up);
  local field(name, value, usual) = if complete || value != usual then { [name]: value } else {};
  field('anchorMin', [x.min, y.min], [0, 0])
  + field('anchorMax', [x.max, y.max], [1, 1])
  + field('pivot', [x.pivot, y.pivot], [0.5, 0.5])
  + field('position', [x.position, y.position], [0, 0])
  + (if across.length == 'own' then {} else field('size', [x.size, y.size], [0, 0]));
local place(across, up) = {
  local widget = self,
  local start = if 'template' in self then wholeAxis { length: 'own' } else wholeAxis,
  across:: (if 'across' in super then super.across else start) + across,
  up:: (if 'up' in super then super.up else start) + up,
  components+: {
    local fits = { horizontal: widget.across.length == 'fit', vertical: widget.up.length == 'fit' },
    Rectangle: rectangleOf(widget.across, widget.up, 'template' in widget)
               + (if 'floats' in widget then { ignoreLayout: true } else {}),
    [if widget.across.length == 'fit' || widget.up.length == 'fit' then 'ContentFitter']:
      fits + (if 'fitLimits' in widget then widget.fitLimits else {}),
  },
};
local lengthed(length) = if length == null then {} else { length: length };
local anchored(anchorX, anchorY) = function(x=0, y=0, width=null, height=null) place(
  { anchor: anchorX, offset: x, low: x, high: x } + lengthed(width),
  { anchor: anchorY, offset: y, low: y, high: y } + lengthed(height),
);
local paddingOf(padding) =
  local sides = if std.isNumber(padding) then [padding, padding] else padding;
  { left: sides[0], top: sides[1], right: sides[2 % std.length(sides)], bottom: sides[3 % std.length(sides)] };

{
  local ui = self,

  colors: palette.colors,
  gradeColors: { [grade]: palette.grades[grade][1] for grade in std.objectFields(palette.grades) },
  sizes: { tiny: 30, small: 34, body: 40, large: 48, title: 58, huge: 88 },
  sprite(name):: spriteOf(name),

  // Placing

  topLeft:: anchored(0, 1),
  top:: anchored(0.5, 1),
  topRight:: anchored(1, 1),
  left:: anchored(0, 0.5),
  center:: anchored(0.5, 0.5),
  right:: anchored(1, 0.5),
  bottomLeft:: anchored(0, 0),
  bottom:: anchored(0.5, 0),
  bottomRight:: anchored(1, 0),
  fill(left=0, top=left, right=left, bottom=top)::
    place({ length: 'fill', low: left, high: right }, { length: 'fill', low: bottom, high: top }),
  size(width, height=width):: place(lengthed(width), lengthed(height)),
  pivot(x, y):: place({ pivot: x }, { pivot: y }),
  floating:: place({}, {}) { floats:: true },
  fitWithin(min, max=1e6):: { fitLimits:: { minSize: min, maxSize: max } },

  // Changing

  hidden:: { active: false },
  named(name):: { name: name },
  with(children):: { children+: children },
  behind(children):: { children: children + (if 'children' in super then super.children else []) },
  component(type, fields={}):: { components+: { [type]+: fields } },
  tint(color):: ui.component('Image', { color: colorOf(color) }),
  alpha(alpha):: ui.component('CanvasGroup', { alpha: alpha }),
  turn(degrees):: { rotation: [0, 0, degrees] },
  zoom(scale):: { scale: scale },
  // The size of a picture's corners, against the size they were drawn at.
  sliced(scale):: ui.component('Image', { spriteScale: scale }),
  masked:: ui.component('Mask'),
  oneLine:: ui.component('Text', { wrap: false }),
  // Catches pointers over its whole rectangle, with or without a picture.
  touchable:: {
    components+: { Image: (if 'Image' in super then super.Image else { color: '#00000000' }) + { raycastTarget: true } },
  },
  clickable:: ui.touchable + ui.component('Button', { pressedScale: 0.93 }),

  // Moving

  animate(length, tracks, loop=true):: ui.component('Animator', {
    unscaledTime: true,
    animations: { clips: [{ name: 'play', length: length, loop: loop, tracks: [
      { property: track[0], keys: track[1], blend: if std.length(track[1]) > 2 then 'smooth' else 'linear' }
      for track in tracks
    ] }] },
  }),
  local thereAndBack(property, rest, peak, seconds) =
    ui.animate(seconds, [[property, [[0, rest], [seconds / 2, peak], [seconds, rest]]]]),
  spin(seconds=20):: ui.animate(seconds, [['rotation', [[0, [0, 0, 0]], [seconds, [0, 0, -360]]]]]),
  pulse(scale=1.08, seconds=1.2):: thereAndBack('scale', 1, scale, seconds),
  bob(height=14, seconds=1.4):: thereAndBack('position', [0, 0, 0], [0, height, 0], seconds),
  popIn(delay=0):: ui.animate(delay + 0.3, [['scale', [[delay, 0], [delay + 0.18, 1.15], [delay + 0.3, 1]]]], false),

  // Grouping

  window(children):: { components: { Rectangle: {} }, children: children },
  group(name, children=[]):: { name: name, components: { Rectangle: {} }, [if children != [] then 'children']: children },
  // Placed without a size, it keeps the template's.
  instance(path, name=null):: { template: path, [if name != null then 'name']: name },
  spacer:: ui.group('spacer'),
  local line(name, children, spacing, align, padding, vertical) = ui.group(name, children) + ui.component(
    'LineLayout', { vertical: vertical, spacing: spacing, alignment: align, padding: paddingOf(padding) }
  ),
  // Padding is a number, [x, y] or [left, top, right, bottom].
  row(children, spacing=20, align='Center', padding=0)::
    line('row', children, spacing, align, padding, false) + ui.size('fit'),
  column(children, spacing=20, align='Top', padding=0)::
    line('column', children, spacing, align, padding, true) + ui.size('fill', 'fit'),
  // With no number of columns, as many as fit. `centreLast` puts a last line that is short in the middle.
  grid(children, cell, spacing=20, columns=0, align='Top', padding=0, centreLast=false)::
    ui.group('grid', children) + ui.size('fill', 'fit') + ui.component('GridLayout', {
      cellSize: cell,
      spacing: spacing,
      alignment: align,
      padding: paddingOf(padding),
      [if columns > 0 then 'constraint']: 'FixedColumnCount',
      constraintCount: columns,
      [if centreLast then 'centreLastLine']: true,
    }),
  // The content is a column, a grid, a row, or a group with a length of its own.
  scroll(name, content, horizontal=false)::
    local hung = if horizontal then ui.left(height='fill') + ui.pivot(0, 0.5) else ui.top() + ui.pivot(0.5, 1);
    ui.group(name, [content + hung]) + ui.touchable + ui.masked
    + ui.component('ScrollView', { content: content.name, horizontal: horizontal, vertical: !horizontal }),
  canvas(name, order, children=[], camera=null):: ui.group(name, children) + {
    layer: 'UI',
    components+: {
      Canvas: { sortOrder: order } + (if camera == null then {} else { mode: 'Camera', camera: camera }),
      CanvasScaler: {},
      Raycaster: {},
    },
  },
  // `unit` is the length of one canvas unit in the world.
  worldCanvas(name, width, height, children, unit=0.01, order=0)::
    ui.group(name, children) + ui.size(width, height) + ui.zoom(unit)
    + ui.component('Canvas', { mode: 'World', sortOrder: order }),

  // Text

  fontMaterials: {
    plain: { name: 'NanumSquareRound Material', weight: 0.008 },
    outlined: { name: 'NanumSquareRound Outline', weight: 0.014, outline: 0.105, shadow: 0.06, outlineColor: palette.colors.cocoa },
  },
  text(what, size='body', color='cocoa', align='Center', text=null, outline=color in brightColors)::
    local points = if std.isNumber(size) then size else ui.sizes[size];
    ui.group(what) + {
      components+: {
        Text: {
          [if text != null then 'text']: text,
          [if align != 'Center' then 'alignment']: align,
          color: colorOf(color),
          fontSize: points,
          minFontSize: std.floor(points * 0.6),
          fontMaterial: ui.fontMaterials[if outline then 'outlined' else 'plain'],
        },
        [if text == null && !std.startsWith(what, 'code_') then 'LocaleText']: { key: what },
      },
    },
  local labelled(label, size, color, placement) =
    if label == null then [] else if std.isString(label) then [ui.text(label, size, color) + placement]
    else [ui.group('label', label) + placement],

  // Pictures

  image(name, sprite='', color=null):: ui.group(name) + ui.component('Image', {
    raycastTarget: false,
    [if sprite != '' then 'sprite']: spriteOf(sprite),
    [if color != null then 'color']: colorOf(color),
  }),
  icon(name, sprite='', size=96, color=null)::
    ui.image(name, sprite, color) + ui.size(size) + ui.component('Image', { mode: 'Fit' }),
  glyph(kind, size=72, color=null):: ui.icon(kind, 'glyph_' + kind, size, color),
  box(name, color):: ui.image(name, '', color),
  symbol(kind, size=96):: ui.icon(kind, 'Art/Icons/Etc/' + kind, size),

  // Surfaces

  local surface(sprite, name, children, color=null) = ui.image(name, sprite, color) + ui.with(children),
  // A tap on a panel never counts as a tap on the backdrop behind it.
  panel(children=[], name='panel'):: surface('panel', name, children) + ui.touchable + ui.component('ClickBlocker'),
  card(children=[], name='card'):: surface('card', name, children),
  well(children=[], name='well'):: surface('well', name, children),
  plate(children=[], color='#2A1B33A0', name='plate'):: surface('rounded', name, children, color),
  ribbon(label, tone='orange')::
    surface('ribbon_' + tone, 'ribbon', labelled(label, 'title', 'white', ui.fill(84, 10, 84, 36))) + ui.size(680, 132),
  // Its content should start 110 below the top. `close` names the close button; null leaves it out.
  dialog(title, width, height, children, close='code_btn_close', tone='orange')::
    ui.panel(
      children
      + (if title == null then [] else [ui.ribbon(title, tone) + ui.top(0, -52, std.min(680, width - 200)) + ui.floating])
      + (if close == null then [] else [ui.closeButton(close) + ui.topRight(-22, -30) + ui.floating])
    ) + ui.center(0, 0, width, height),
  dim:: ui.box('dim', '#1E1238D0'),
  page(tone='blue'):: ui.box('page', palette.tones[tone][1]) + ui.touchable + ui.with([
    ui.image('light', 'shade', palette.tones[tone][0]) + ui.turn(180),
    ui.image('pattern', 'pattern', '#FFFFFF2C') + ui.component('Image', { mode: 'Tile' }),
    ui.image('shade', 'shade', palette.tones[tone][2] + 'C0') + ui.bottom(0, 0, 'fill', 700),
  ]),
  balloon(children=[], name='balloon')::
    ui.card(children + [ui.image('tail', 'balloon_tail') + ui.bottom(0, -30, 64, 44) + ui.floating], name),
  divider:: ui.image('divider', 'pill', 'tan') + ui.size('fill', 6),
  glow(color='white', size=400):: ui.icon('glow', 'glow', size, color),
  rays(color='gold', size=900):: ui.icon('rays', 'rays', size, color),

  // Controls

  local pressable(name, shape, tone, children) =
    surface(shape + tone, name, children) + ui.clickable + ui.component('Button', { disabledSprite: spriteOf(shape + 'gray') }),
  button(name, label=null, tone='green', size='large')::
    pressable(name, 'button_', tone, labelled(label, size, if tone == 'plain' then 'cocoa' else 'white', ui.fill(24, 10, 24, 26)))
    + ui.size(360, 136),
  iconButton(name, picture, tone='blue', size=120)::
    local sprite = if spriteOf(picture) == picture then picture else 'glyph_' + picture;
    // A small one still catches a fingertip around it.
    local reach = if size < 110 then [ui.group('reach') + ui.touchable + ui.center(0, 0, 110, 110)] else [];
    pressable(name, 'round_', tone, [ui.icon('icon', sprite, size * 0.58) + ui.center(0, size * 0.06)] + reach)
    + ui.size(size, size * 1.05),
  closeButton(name='code_btn_close'):: ui.iconButton(name, 'close', 'red', 112),
  backButton(name='code_btn_close')::
    ui.button(name, [ui.glyph('back', 80)], 'blue') + ui.bottomLeft(30, 30, 170, 136),
  // A button with no look of its own.
  hotspot(name, children=[]):: ui.group(name, children) + ui.touchable + ui.component('Button'),
  // `marker` names the face that shows while the tab is chosen; it starts hidden.
  tab(name, label, marker='selected')::
    surface('tab_off', name, [ui.image(marker, 'tab_on') + ui.hidden] + labelled(label, 'body', 'white', ui.fill(16, 8, 16, 16)))
    + ui.clickable + ui.size('fill', 112),
  slider(name, tone='green'):: ui.group(name, [
    ui.gauge('track', 'fill', palette.tones[tone][1]) + ui.center(0, 0, 'fill', 48),
    ui.group('travel', [ui.image('knob', 'round_plain') + ui.center(0, -3, 80, 84)]) + ui.fill(30, 0),
  ]) + ui.touchable + ui.size(520, 110) + ui.component('Slider', { fill: 'track/fill', knob: 'travel/knob' }),
  local switchFace(name, color, side) =
    surface('badge', name, [ui.image('knob', 'round_plain') + side(-4, -3, 84, 88)], color) + ui.center(0, 0, 156, 72),
  // For code that shows one of the two faces itself; `toggle` does so on its own.
  switch(name, onName='on', offName='off')::
    ui.group(name, [switchFace(offName, 'tan', ui.left), switchFace(onName, 'green', ui.right)]) + ui.clickable + ui.size(180, 110),
  toggle(name, on=false):: ui.switch(name) + {
    components+: { Button:: null, Toggle: { isOn: on, whenOn: 'on', whenOff: 'off', pressedScale: 0.93 } },
  },
  inputField(name, hint=null, limit=0, masked=false)::
    local inside = ui.fill(32, 12) + ui.oneLine;
    surface('field', name, (if hint == null then [] else [ui.text(hint, 'body', 'tan', 'Left') + inside + ui.named('hint')]) + [
      ui.text('value', 'body', 'cocoa', 'Left', '') + inside + ui.with([ui.box('caret', 'accent') + ui.size(4, 52)]),
    ]) + ui.touchable + ui.masked + ui.size(700, 116) + ui.component('InputField', {
      label: 'value',
      caret: 'value/caret',
      [if hint != null then 'placeholder']: 'hint',
      characterLimit: limit,
      masked: masked,
    }),
  dropDown(name, listHeight=640)::
    local choice = ui.plate([ui.text('option', 'small', 'cocoa', 'Left', '') + ui.fill(24, 6)], 'sand', 'item');
    local list = ui.group('list', [
                   ui.group('outside') + ui.touchable + ui.size(8000),
                   ui.card([ui.scroll('options', ui.column([choice + ui.clickable + ui.size('fill', 96) + ui.hidden], 8)) + ui.fill(18, 18, 18, 24)]),
                 ]) + ui.bottom(0, -listHeight - 4, 'fill', listHeight) + ui.hidden
                 + ui.component('Canvas', { overrideSorting: true, sortOrder: 850 });
    surface('field', name, [
      ui.text('caption', 'body', 'cocoa', 'Left', '') + ui.fill(32, 12, 100),
      ui.glyph('down', 60, 'gold') + ui.right(26),
      list,
    ]) + ui.touchable + ui.size(700, 116) + ui.component('DropDown', { caption: 'caption', list: 'list', item: 'item' }),

  // Displays

  // The game sets the fill amount of the image named `fillName`.
  gauge(name, fillName='fill', color='green', label=null)::
    surface('track', name, [ui.image(fillName, 'fill', color) + ui.fill(6)] + labelled(label, 'tiny', 'white', ui.fill(16, 0)))
    + ui.size(400, 52),
  // `back` and `rim` name the backing and the tinted rim, for code that sets the grade itself.
  gradeFrame(grade, children=[], back='back', rim='rim'):: ui.group(
    'frame', [ui.image(back, 'grade_' + grade)] + children + [ui.image(rim, 'frame', ui.gradeColors[grade])]
  ) + ui.size(180),
  // Its children are exactly the stars. With `slots`, empty ones follow the full ones up to that number.
  stars(name, count=5, size=48, slots=count)::
    ui.row([ui.icon('star', if i <= count then 'star' else 'star_empty', size) for i in std.range(1, slots)], -size * 0.16)
    + ui.named(name),
  badge(label, color='red', name='badge')::
    surface('badge', name, labelled(label, 'tiny', 'white', ui.fill(14, 2)), color) + ui.size(130, 54),
  redDot(name='code_obj_red_dot'):: ui.image(name, 'red_dot') + ui.topRight(-8, -8, 44, 44),
  // A picture with a number or a word after it.
  amount(sprite, what, size='body', color='cocoa', iconName='icon')::
    local text = ui.text(what, size, color);
    ui.row([ui.icon(iconName, sprite, text.components.Text.fontSize * 1.5), text + ui.size('fit')], 10),
}
