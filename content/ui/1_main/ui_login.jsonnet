local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

// It stands over the title picture for as long as the game takes to start.
ui.window([
  ui.text('ui.login.signingIn', 'large', 'white') + ui.bottom(0, 220, 900, 80),
  widgets.unused([
    'code_text_login_result',
    'code_btn_toggle_tutorial',
    'code_text_tutorial_onoff',
    'code_btn_login',
    'code_btn_login_test',
    'code_btn_start_without_login',
    'code_btn_login_bic_before_account',
    'code_btn_login_bic_before_prev',
    'code_btn_login_bic_before_next',
    'code_btn_login_bic_new_account',
    'code_obj_test',
    'code_obj_bic',
    'code_inputfield_login',
    'code_btn_login_given_id',
  ]) + ui.with([ui.hotspot('code_btn_change_server', [ui.text('text_change_server', text='')])]),
]) + ui.component('ui_login')
