// The virtual cameras of a scene. A battle scene needs one root from here:
//
//   local cameras = import 'cameras.libsonnet';
//   { children: [cameras.group(), …] }      or      cameras.group(width=20, lobby={ at: [0, 0, -3] })
//
// A view is { at, pitch, distance, width }: the point of the ground in the middle of the picture, the degrees that the
// camera looks down, its distance from that point, and how much of the ground spans a 9:16 screen there. No camera
// has a yaw, because the joystick steers along the world's axes.
local radians(degrees) = degrees * 3.14159265 / 180;
local rounded(x) = std.floor(x * 100 + 0.5) / 100;
local usualView = { at: [0, 0, 0], pitch: 50, distance: 50, width: 19 };
local fieldOfView(view) = rounded(2 * std.atan(view.width * 16 / 9 / 2 / view.distance) / radians(1));

local virtualCamera(view) = {
  name: 'vcam',
  position: [
    view.at[0],
    rounded(view.at[1] + view.distance * std.sin(radians(view.pitch))),
    rounded(view.at[2] - view.distance * std.cos(radians(view.pitch))),
  ],
  rotation: [view.pitch, 0, 0],
  components: { VirtualCamera: { fieldOfView: fieldOfView(view) }, CameraOffset: {} },
};

{
  local cameras = self,

  // The camera of a mode, which stands still unless the player moves it. The camera manager switches it on.
  still(mode, view={}):: { name: mode, active: false, children: [virtualCamera(usualView + view)] },

  // One that follows the squad. The game replaces the camera by a copy, so the target group stands beside it.
  following(mode, changes={})::
    local view = usualView + changes;
    cameras.still(mode) {
      children: [
        virtualCamera(view) {
          components+: {
            VirtualCamera+: { follow: '../targets' },
            FramingTransposer: { cameraDistance: view.distance, damping: 0.5 },
          },
        },
        { name: 'targets', position: view.at, components: { TargetGroup: {} } },
      ],
    },

  // One that the player turns about a look target.
  orbiting(mode, view={})::
    cameras.still(mode) { children: [virtualCamera(usualView + view) { components+: { Composer: {} } }] },

  // `lobby` changes the view for the lobby's battle; `profile` has the fields of a PostProfile.
  group(width=usualView.width, pitch=usualView.pitch, at=usualView.at, lobby={}, profile={})::
    local view = { width: width, pitch: pitch, at: at };
    {
      name: 'CameraGroup',
      children: [
        // It only carries the profile.
        {
          name: 'Camera',
          active: false,
          components: { Camera: {}, PostProcess: { profile: profile } },
        },
        cameras.following('battle', view),
        cameras.still('battle_pan', view),
        cameras.still('battle_lobby', view + lobby),
      ],
    },
}
