// The window manager's object: its canvas layers from back to front, and the cameras of the layers that show models.
local ui = import 'ui.libsonnet';

// Each stands far from the arena and from the others, so that it sees only its own layer.
local camera(name, depth) = {
  name: name,
  position: [100 * depth, -1000, 0],
  components: { Camera: { orthographic: true, depth: depth, clear: 'Depth', farClip: 40, layers: ['UnitOnUI'] } },
};
local layer(name, order, camera=null) =
  ui.canvas(name, order, [ui.group('safeArea') + ui.component('SafeArea')], camera);

{
  name: 'UIManager',
  components: { UIManager: {} },
  children: [
    camera('uiCamera_0', 10),
    camera('uiCamera_10', 11),
    camera('uiCamera_20', 12),
    ui.worldCanvas('worldCanvas', 1080, 1920, []),
    layer('screenCameraCanvas_0', 10, 'uiCamera_0'),
    layer('screenCameraCanvas_10', 20, 'uiCamera_10'),
    layer('screenCameraCanvas_20', 30, 'uiCamera_20'),
    layer('overlayCanvasW_1', 50),
    layer('overlayCanvas_2', 100),
    layer('overlayCanvasW_3', 200),
    layer('overlayCanvas_11', 300),
    layer('overlayCanvas_21', 400),
    layer('overlayCanvas_preventTouch', 800),
    // Windows here bring a canvas of their own.
    { name: 'selfCanvas' },
    { name: 'preload', active: false },
  ],
}
