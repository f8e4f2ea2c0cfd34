// The amounts on one face of an upgrade button. The button shows the entries it needs, and one text of each.
local ui = import 'ui.libsonnet';
local widgets = import 'widgets.libsonnet';

local entry(kind, resource=null) =
  local amount(name, color) = ui.text(name, 'body', color, outline=true) + ui.oneLine + ui.size('fit');
  ui.row([
    ui.icon('code_img_' + kind, if resource == null then '' else widgets.resourceSprite(resource), 56),
    amount('code_text_' + kind, 'white'),
    amount('code_text_%s_not_enough' % kind, '#FF8577') + ui.hidden,
  ], 6) + ui.named('code_obj_' + kind) + ui.hidden;

ui.row([
  entry('hero_exp', 'heroExp'),
  entry('equip_exp', 'equipExp'),
  entry('gold', 'gold'),
  entry('gem', 'gem'),
  entry('energy', 'energy'),
  entry('soulstone'),
  entry('inven_item'),
], 22) + ui.size('fill', 58)
