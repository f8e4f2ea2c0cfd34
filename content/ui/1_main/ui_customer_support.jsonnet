local settings = import 'settings.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local margins = ui.fill(40, 100, 40, 44);
local arrow = ui.with([ui.glyph('right', 52, 'gold') + ui.right(28, 8)]);
local entry(name, symbol) = settings.link('code_btn_' + name, symbol, 'ui.support.' + name, 'body') + ui.size('fill', 130);
// It covers the pages before it.
local page(name, children) = ui.plate(children + [
  ui.button('code_btn_close', 'ui.support.back', 'blue') + ui.bottom(0, 24),
], 'sand', name) + ui.touchable + margins + ui.hidden;
local article(name, heading, body) = page(name, [
  ui.card([
    ui.symbol('book', 96) + ui.topLeft(36, 44),
    heading + ui.topLeft(156, 30, 670, 124),
    ui.divider + ui.top(36, 172),
    body + ui.fill(48, 210, 48, 300),
    settings.mascot('022_neel', 260) + ui.bottom(0, 52),
  ]) + ui.fill(20, 20, 20, 180),
]);

settings.sheet('ui_customer_support', ui.dialog('ui.support.title', 984, 1240, [
  ui.column([
    settings.section('ui.support.questions', [
      entry('qna_account', 'cat') + arrow,
      entry('qna_payment', 'gem') + arrow,
      entry('qna_violation', 'shield') + arrow,
    ], padding=24),
    settings.section('ui.support.mail', [entry('report', 'hammer'), entry('payment', 'coins'), entry('total_support', 'mail')], padding=24),
  ], 24, 'Center', [8, 0]) + ui.named('code_obj_1') + margins,
  page('code_obj_2', [
    ui.column([
      settings.link('code_btn_detail_template', 'chat', ui.text('code_text_detail', 'small', 'cocoa', 'Left'))
      + arrow + ui.size('fill', 136),
    ], 12, padding=24) + ui.top(),
  ]),
  article(
    'code_obj_2_qna_violation',
    ui.text('ui.support.qna_violation', 'large', 'cocoa', 'Left'),
    ui.text('ui.support.violation.text', 'body', 'brown', 'TopLeft') + ui.named('code_text_detail_dsc_qna_violation')
  ),
  article('code_obj_3', ui.text('code_text_select_detail', 'large', 'cocoa', 'Left'), ui.text('code_text_detail_dsc', 'body', 'brown', 'TopLeft')),
  widgets.unused(['code_text_title']),
], tone='blue') + ui.center(0, -30))
