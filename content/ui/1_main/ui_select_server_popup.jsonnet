// It carries its own texts: they follow the language that is picked in it, and need no tables.
local settings = import 'settings.libsonnet';
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local label(english, korean, size='body', color='cocoa', align='Center') =
  ui.text('text', size, color, align, english) + ui.component('LocaleTextLocal', { stringData: { English: english, Korean: korean } });
local choice(name, text) = settings.choice('code_btn_' + name, text, 'code_img_language_select');
local server(name, english, korean) = choice('server_' + name, label(english, korean));
local language(name, ownName) = choice('lang_' + name, ui.text('text', text=ownName));

ui.window([
  ui.dim,
  ui.dialog([label('Server', '서버 선택', 'title', 'white')], 920, 980, [
    ui.column([
      settings.section(label('World', '월드', align='Left'), [
        settings.across([server('kr', 'Korea', '한국'), server('jp', 'Japan', '일본')], 130, 16),
        settings.across([server('en', 'America', '북미'), server('tw', 'Asia', '아시아')], 130, 16),
      ], 16, 28),
      settings.section(label('Language', '언어', align='Left'), [
        settings.across([language('kr', '한국어'), language('jp', '日本語'), language('en', 'English'), language('tw', '繁體中文')], 130, 16),
      ], padding=28),
    ], 24) + ui.top(48, 100),
    ui.button('code_btn_ok', [label('OK', '확인', 'large', 'white')]) + ui.bottom(0, 56),
  ], tone='blue') + widgets.opening,
]) + ui.component('ui_select_server_popup')
