// The draw's presentation. The game's camera is switched off while it plays, so it is filmed by one of its own.
local cameras = import 'cameras.libsonnet';
local effects = import 'draw/effects.libsonnet';
local set = import 'draw/set.libsonnet';
local timeline = import 'draw/timeline.libsonnet';
local drawUi = import 'drawUi.libsonnet';
local ui = import 'ui.libsonnet';

// The lobby's field stays loaded: the set stands far beyond it, and the camera has its back to it.
local origin = [0, 0, 600];
local sky(picture) = { texture: 'Art/Draw/' + picture, lit: false, doubleSided: true };

// A paw print, stamped toe by toe, which then rushes at the player.
local toes = [[-250, 90, 28], [-98, 262, 10], [98, 262, -10], [250, 90, -28]];
local stampTime(i) = 0.25 + 0.22 * i;
local stamp(target, time) = { target: target, property: 'scale', keys: [[0, 0], [time - 0.08, 0], [time - 0.07, 2], [time, 0.85], [time + 0.12, 1]] };
local logo = ui.group('logo', [
  ui.rays('#FFFFFF70', 1700) + ui.center(0, 60) + ui.spin(8),
  ui.glow('white', 1100) + ui.center(0, 60),
  ui.icon('pad', 'Art/Draw/pad', 480) + ui.center(0, -70),
] + [
  ui.icon('toe%d' % i, 'Art/Draw/toe', 220) + ui.center(toes[i][0], toes[i][1]) + ui.turn(toes[i][2])
  for i in std.range(0, 3)
]) + ui.center(0, 160, 800, 800) + ui.hidden + ui.component('RandomBoxLogoEventListener') + ui.component('Animator', { animations: { clips: [{
  name: 'stamp',
  length: 1.6,
  tracks: [stamp('toe%d' % i, stampTime(i)) for i in std.range(0, 3)]
          + [{ property: 'scale', keys: [[0, 0.9], [1.1, 1], [1.25, 0.85], [1.6, 7]] }],
  events: [{ time: stampTime(i), name: 'PlaySound_%d' % (i + 1) } for i in std.range(0, 3)],
}] } });

{
  children: [
    {
      name: 'RandomBoxScene',
      position: origin,
      components: {
        Timeline: { clip: timeline.clip },
        WaitTimeline: {},
        AudioSource: {},
        Lighting: { sun: { direction: [-0.45, 0.6, -0.65], light: '#fff6f0', shade: '#b9a8e6' }, sky: '#10154E' },
        RandomBoxSceneController: {
          IsDebug: false,
          waitLoopAudioSource: '.',
          skyRenderer: 'sky',
          skyDefaultMaterial: sky('sky'),
          skySpecialMaterial: sky('skySpecial'),
        } + { [name]: name for name in ['skipBtn', 'nextBtn', 'shootingStarDefault', 'shootingStarSpecial', 'shootingStar10Group', 'lightRayDefault', 'lightRaySpecial', 'starFogSpecial', 'catDoughBone'] },
      },
      children: [
        { name: 'LoopTrack', components: { LoopClip: timeline.loop } },
        { name: 'dolly', position: [0, 4, -14], rotation: [5, 0, 0], children: [
          { name: 'StageCamera', tag: 'MainCamera', components: { Camera: { fieldOfView: 45, nearClip: 1, farClip: 250, hiddenLayers: ['UnitOnUI'] }, AudioListener: {} } },
        ] },
        { name: 'set', children: set.objects },
        { name: 'fallingStars', active: false, children: effects.fallingStars },
        { name: 'landing', active: false, children: effects.landing },
        { name: 'pillars', active: false, children: effects.pillars },
      ] + [
        // Below the windows, so that a tap on it is a squeeze like any other.
        ui.canvas('belowWindows', 90, [drawUi.cornerButton('nextBtn', 'ui.randomBox.next', 'play')]),
        // Above the back blocker.
        ui.canvas('aboveWindows', 150, [logo, drawUi.skipButton('skipBtn'), ui.box('flash', 'white'), ui.box('curtain', 'night')]),
      ],
    },
    { name: 'CameraGroup', position: origin, children: [cameras.still('random_box')] },
  ],
}
