// The lobby's hero tab, between its top bar and its tab buttons.
local heroUi = import 'heroUi.libsonnet';
local ui = import 'ui.libsonnet';

ui.group('heroTab', [
  ui.page('blue'),
  heroUi.team('ui.heroTab.team') + ui.top(0, 250),
  heroUi.collection + ui.fill(20, 1010, 20, 236) + ui.with([
    ui.button('code_btn_change_slot', heroUi.symbolBefore('cat', 'ui.heroTab.edit'), 'green') + ui.top(0, -66, 460, 132),
  ]),
])
