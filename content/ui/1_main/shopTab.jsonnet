local ui = import 'ui.libsonnet';

local stage(kind, symbol, isOpen=false) = ui.button('code_btn_%s_stage' % kind, [
  ui.symbol(symbol, 170) + ui.left(20),
  ui.text('ui.shop.' + kind, 'title', 'white', 'Left') + ui.fill(230, 0, 140, 0),
  ui.glyph(if isOpen then 'play' else 'lock', 90) + ui.right(24),
], if isOpen then 'green' else 'gray') + ui.size(920, 250);

ui.window([
  ui.page('orange'),
  ui.column([
    ui.ribbon('ui.shop.title', 'blue'),
    stage('practice', 'target', isOpen=true),
    stage('expedition', 'map'),
    stage('challenge', 'trophy'),
    stage('bot', 'swords'),
  ], 36) + ui.center(0, -10),
])
