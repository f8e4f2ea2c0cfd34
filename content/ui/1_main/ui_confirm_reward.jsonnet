local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

// The code sets the view's height and the grid's left padding. Four icons fill a line at the wider padding.
local icon = widgets.rewardIcon('code_icon_reward_item_template', 200) + ui.popIn();
local grid = ui.grid([icon], [200, 200], 20, 4, 'Center', 20);
// A list shorter than the view rests in its middle.
local list = ui.scroll('code_scrollview_reward', grid) + { children: [grid + ui.center() + ui.pivot(0.5, 0.5)] }
             + ui.component('ScrollView', { elastic: false });

// The panel lets taps through to the close button, so that any tap beside an icon goes on.
local view = ui.group('code_obj_rect_view', [
  ui.rays('gold', 1300) + ui.top(0, -720) + ui.spin(24),
  ui.image('panel', 'panel') + ui.fill(-26, -92, -26, -48),
  ui.well([list]),
  ui.ribbon('ui.reward.title') + ui.top(0, -160),
]) + ui.center(0, 0, 940, 480) + widgets.opening;
// Low on the screen, below whatever window the rewards came from, whose buttons it would otherwise cover.
local prompt = ui.plate([ui.text('ui.reward.tapToClose', 'body', 'white') + ui.fill(24, 8)], 'night') + ui.bottom(0, 240, 540, 84) + ui.pulse();

ui.window([
  ui.hotspot('code_btn_close', [ui.dim + widgets.fade(0, 1, 0.12), view, prompt]),
  ui.group('spare', [widgets.unused(['code_text_reward_name', 'code_text_single_raid_desc'])]),
]) + ui.component('ui_confirm_reward')
