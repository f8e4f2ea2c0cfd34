// The title picture with its loading bar. It covers the windows that the game camera draws, and no others.
local ui = import 'ui.libsonnet';

{
  children: [
    ui.canvas('code_obj_canvas', 1, [
      ui.image('picture', 'Title/title_picture') + ui.component('Image', { mode: 'Cover' }),
      ui.icon('logo', 'Title/title_logo') + ui.top(0, 130, 940, 470),
      ui.gauge('code_slider_loading', 'fill', 'gold') + ui.bottom(0, 100, 700, 60)
      + ui.component('Slider', { fill: 'fill', interactable: false }),
      ui.text('code_text_percent', 'large', 'white', text='0%') + ui.bottom(0, 162, 400, 70),
      ui.text('code_text_version', 'tiny', 'white', 'Right') + ui.bottomRight(30, 24, 700, 50),
    ]),
  ],
}
