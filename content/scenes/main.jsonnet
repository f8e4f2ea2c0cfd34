// What lasts for the whole run: start-up, the game camera, the windows' layers and the touch feedback.
local cameras = import 'cameras.libsonnet';

local modeCameras = [
  cameras.still('normal', { width: 24 }),
  cameras.following('battle'),
  cameras.orbiting('normal_follow_focus'),
] + [
  cameras.still(mode)
  for mode in ['battle_pan', 'battle_lobby', 'battle_start', 'battle_end', 'battle_event_directing', 'random_box']
];

{
  children: [
    { name: 'GameInitializer', components: { GameInitializer: {} } },
    { name: 'PermanentManager' },
    { name: 'EventSystem', components: { EventSystem: {} } },
    {
      name: 'Cameras',
      children: [
        {
          name: 'GameCamera',
          tag: 'MainCamera',
          position: [0, 38, -32],
          rotation: [50, 0, 0],
          components: {
            Camera: { fieldOfView: 40, nearClip: 1, farClip: 400, hiddenLayers: ['UnitOnUI'], backgroundColor: '#2A1B33' },
            CameraBrain: {},
            PostProcess: {},
            AudioListener: {},
            CameraManager: {
              vcamContainerObj: '../VirtualCameras',
              beautifyProfile_BattleDefault: {},
              beautifyProfile_Darken: { brightness: 0.4, saturation: 0.7 },
              // A drag in the lobby cannot lose sight of its field.
              cameraPanLimit: { xMin: -9, xMax: 9, zMin: -9, zMax: 9, boundBackDistance: 3 },
              selectUnitYCurve: [[0, 0], [0.5, 1], [1, 0]],
            },
          },
        },
        {
          name: 'BrightSkillUnitCamera',
          active: false,
          components: { Camera: { depth: 0.5, clear: 'Depth', layers: ['SkillBrightUnit'] } },
        },
        { name: 'VirtualCameras', children: modeCameras },
      ],
    },
    import '../ui/UIManager.libsonnet',
    { template: 'UI/TouchFeedback', name: 'TouchFeedback' },
  ],
}
