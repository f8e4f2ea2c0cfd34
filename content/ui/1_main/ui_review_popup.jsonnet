local settings = import 'settings.libsonnet';
local ui = import 'ui.libsonnet';

local star(i) = ui.group('star', [ui.icon('star', 'star', 116) + ui.center() + ui.popIn(0.2 + 0.08 * i)]) + ui.size(116);

settings.sheet('ui_review_popup', ui.dialog('ui.review.title', 900, 1100, [
  settings.mascot('048_lucrecia', 400) + ui.top(0, 116),
  ui.row([star(i) for i in std.range(0, 4)], 4) + ui.top(0, 530),
  ui.text('code_text_desc') + ui.top(0, 670, 780, 190),
  ui.row([
    ui.button('code_btn_close', 'ui.review.decline', 'plain'),
    ui.button('code_btn_ok', 'ui.review.accept'),
  ], 36) + ui.bottom(0, 68),
], null))
