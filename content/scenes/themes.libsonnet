// The look of each place. `fence` is four units of the edge, along x. `decals` lie flat on the field, `props`
// stand around it, and both are scattered by the scene. A prop is [the radius of its shadow, its parts].
local s = import 'shapes.libsonnet';

local flat(points, at, size, color) = s.prism([at[0], 0, at[1]], [size, size, 0.01], points, color) { rot: [90, 0, 0] };
local spot(x, z, size, color, lift=0) = s.disc([x, lift, z], size, color) { facets: 8 };
local flower(x, z, petals, heart) = s.group([spot(0, 0.24, 0.34, petals) { around: 5, facets: 5 }, spot(0, 0, 0.28, heart, 0.01)], [x, 0, z]);
local blades(x, z, color) = s.group([s.cone([0, 0.22, 0.14], [0.16, 0.5, 0.16], color) { rot: [22, 0, 0], facets: 3, around: 3 }], [x, 0, z]);
local flake(x, z, size, color) = s.group([s.quad([0, 0, 0.25], [0.09, 1, 0.5], color) { around: 6 }, spot(0, 0.5, 0.2, color) { around: 6, facets: 4 }], [x, 0, z], size=size);

local toadstool(at, size, cap) = s.group([
  s.cylinder([0, 0.5, 0], [0.7, 1, 0.7], '#fff3d6') { top: 0.75 },
  s.dome([0, 0.9, 0], [2, 1.8, 2], cap),
  s.sphere([0, 1.42, 0.62], [0.45, 0.3, 0.45], '#ffffff') { around: 4, rot: [40, 0, 0], outline: false },
], at, size=size);
local cup(color, drink) = [
  s.cylinder([0, 0.12, 0], [3.2, 0.24, 3.2], '#fffaf0') { top: 1.35 },
  s.lathe([0, 0.2, 0], [[0.8, 0], [1.35, 0.7], [1.5, 2], [1.32, 2], [1.28, 1.6]], color),
  s.disc([0, 1.85, 0], 2.65, drink),
  s.torus([1.7, 1.3, 0], 1.3, 0.3, color) { rot: [90, 0, 0] },
];
local book(at, yaw, color, size=[3.4, 0.7, 2.4]) = s.group([
  s.box([0, 0, 0], size, color),
  s.box([0.1, 0, 0], [size[0] - 0.12, size[1] * 0.62, size[2] + 0.06], '#fff3d6') { outline: false },
], at, [0, yaw, 0]);
local block(at, yaw, color) = s.group([s.roundBox([0, 0, 0], 1.8, 0.18, color), s.star([0, 0, -0.9], 1.2, '#fff3d6') { outline: false }], at, [0, yaw, 0]);
local candle(x, z, height) = s.group([
  s.cylinder([0, height / 2, 0], [0.75, height, 0.75], '#ffe9c4'),
  s.lathe([0, height, 0], [[0, 0], [0.26, 0.25], [0.18, 0.55], [0, 0.95]], '#ffa62b') { fade: '#fff7b0', glow: true, outline: false },
], [x, 0.2, z]);
local iceCube(at, yaw, size) = s.roundBox(at, size, 0.25, '#7ccdf2') { rot: [0, yaw, 0], fade: '#e2f8ff' };

{
  garden: {
    floor: { color: '#a8de74', pattern: 'stripes', tile: 8, accent: '#c8ee9c', stones: '#d6dfa0', border: '#efd9a0' },
    surround: { color: '#5cb354', pattern: 'grass', tile: 5 },
    light: { sky: '#5cb354' },
    fence: [
      s.box([0, 0.65, 0.14], [4, 0.22, 0.1], '#e8d5b0'),
      s.group([s.prism([at, 0.7, 0], [0.62, 1.4, 0.16], s.symmetric([[0, 0.5], [0.5, 0.28], [0.5, -0.5], [0, -0.5]]), '#fffaf0') for at in [0.5, 1.5]]) { mirror: true },
    ],
    decals: [
      [flower(0, 0, '#ffffff', '#ffcf4a'), flower(1.1, 0.6, '#ffffff', '#ffcf4a')],
      [blades(0, 0, '#62b84a'), blades(0.7, -0.3, '#74c455'), blades(-0.4, 0.7, '#74c455')],
      [flower(0, 0, '#ffc2d8', '#fff3a0'), blades(0.8, 0.3, '#62b84a')],
      [spot(0, 0.3, 0.55, '#74c455') { around: 3 }, s.group([spot(0, 0.22, 0.4, '#74c455') { around: 3 }], [1.1, 0, 0.5])],
    ],
    props: {
      tree: [2.2, [
        s.cylinder([0, 1.2, 0], [1.1, 2.4, 1.1], '#8a5a33') { top: 0.7 },
        s.sphere([0, 3.9, 0], [4.2, 3.6, 4.2], '#3f9e4d') { fade: '#9be06a' },
        s.sphere([1.5, 2.8, -0.5], 2.3, '#3f9e4d') { fade: '#74c95a', mirror: true },
        s.sphere([0, 4.3, 1.95], 0.55, '#ff5a4f') { around: 5, outline: false },
      ]],
      bush: [1.8, [
        s.sphere([0, 0.8, 0], [2.6, 2.2, 2.4], '#3a9a55') { fade: '#86d86a' },
        s.sphere([1.35, 0.5, -0.3], 1.6, '#3a9a55') { fade: '#74c95a', mirror: true },
        s.sphere([0, 1.5, 0.85], 0.42, '#ffc2d8') { around: 5, outline: false },
      ]],
      toadstools: [1.5, [toadstool([0, 0, 0], 1.3, '#e8503c'), toadstool([1.6, 0, -0.7], 0.75, '#ff9a3d')]],
      flowerPot: [1.2, [
        s.cylinder([0, 0.7, 0], [1.4, 1.4, 1.4], '#d9733f') { top: 1.3 },
        s.cylinder([0, 1.45, 0], [2.1, 0.4, 2.1], '#e8895a'),
        s.disc([0, 1.66, 0], 1.7, '#6b4226'),
        s.cylinder([0, 2.4, 0], [0.16, 1.6, 0.16], '#3f9e4d') { facets: 4 },
        s.leaf([0.5, 2.2, 0], [0.6, 1.1, 0.15], '#5fc455') { rot: [0, 0, -55], mirror: true },
        s.group([s.sphere([0, 0, 0.62], [0.6, 0.2, 0.8], '#ffd23b') { around: 7 }, s.sphere([0, 0.05, 0], [0.85, 0.4, 0.85], '#8a5a33')], [0, 3.3, -0.1], [-45, 0, 0]),
      ]],
      stones: [1.3, [s.sphere([0, 0.4, 0], [2.2, 1.5, 1.8], '#9aa3b5') { facets: 6, fade: '#d5dbe6' }, s.sphere([1.3, 0.2, -0.7], 0.9, '#b0b8c7') { facets: 5 }]],
    },
  },

  kitchen: {
    floor: { color: '#ffe2b0', pattern: 'checker', tile: 6, accent: '#ffc09a', stones: '#fff3dc', border: '#e8604c' },
    surround: { color: '#cf8f55', pattern: 'planks', tile: 9 },
    light: { sky: '#cf8f55', sun: { shade: '#e3c4c4' } },
    fence: [s.group([
      s.cylinder([0, 0, 0], [1.95, 0.4, 1.95], '#e0a055') { rot: [90, 0, 0], facets: 10, fade: '#f5c987' },
      s.cylinder([0, 0, 0], [0.9, 0.46, 0.9], '#d6334f') { rot: [90, 0, 0], facets: 6, outline: false },
    ], [1, 0.5, 0]) { mirror: true }],
    decals: [
      [spot(0, 0, 0.4, '#d9a05f'), spot(0.6, 0.3, 0.25, '#d9a05f'), spot(-0.2, 0.7, 0.3, '#c98a4a')],
      [s.ring([0, 0, 0], 1.7, 0.86, '#edc996') { arc: 300 }],
      [s.quad([0.5 * i - 0.7, 0, 0.45 * (i % 2)], [0.16, 1, 0.55], ['#ff8fb0', '#6fd0f2', '#9be06a', '#ffffff'][i]) { rot: [0, 50 * i, 0] } for i in [0, 1, 2, 3]],
      [flat(s.heartOutline, [0, 0], 0.9, '#ffc09a')],
    ],
    props: {
      tea: [2.2, cup('#6fc7e8', '#a8612e')],
      cupcake: [1.6, [
        s.cylinder([0, 0.7, 0], [2, 1.4, 2], '#7fd6c2') { top: 1.35, facets: 12 },
        s.sphere([0, 1.7, 0], [3, 1.4, 3], '#ff9dbb'),
        s.sphere([0, 2.4, 0], [2, 1.2, 2], '#ffb8cd'),
        s.sphere([0, 3.2, 0], 0.8, '#e2303f'),
      ]],
      cake: [2.6, [
        s.cylinder([0, 0.12, 0], [5, 0.24, 5], '#fffaf0'),
        s.cylinder([0, 1.1, 0], [4, 1.8, 4], '#8a4f2e'),
        s.cylinder([0, 1.1, 0], [4.06, 0.35, 4.06], '#fff3dc') { outline: false },
        s.cylinder([0, 2.1, 0], [4.2, 0.4, 4.2], '#fff3dc'),
        s.cone([0, 2.7, 1.3], [0.8, 0.9, 0.8], '#f0413f') { around: 6 },
      ]],
      spoon: [0, [s.sphere([0, 0.25, 2], [1.7, 0.5, 2.4], '#aeb9cc') { fade: '#eef3fa' }, s.roundBox([0, 0.2, -1.1], [0.6, 0.3, 4.4], 0.14, '#cdd6e4')]],
      jam: [1.5, [
        s.cylinder([0, 1.2, 0], [2.4, 2.4, 2.4], '#b8294f') { fade: '#e8517a' },
        s.cylinder([0, 1.1, 0], [2.46, 1.1, 2.46], '#fff3dc') { outline: false },
        s.cylinder([0, 2.6, 0], [2.3, 0.5, 2.3], '#ffcf4a'),
      ]],
      doughnut: [1.7, [s.torus([0, 0.55, 0], 3.2, 1.1, '#e0a055'), s.torus([0, 0.82, 0], 3, 0.9, '#b98cf0') { outline: false }]],
    },
  },

  frost: {
    floor: { color: '#bfe4f7', pattern: 'stones', tile: 9, accent: '#eefaff', stones: '#9ccbee', border: '#7fb8e6' },
    surround: { color: '#eaf2fc', pattern: 'dots', tile: 7 },
    light: { sky: '#eaf2fc', sun: { shade: '#bfcdf0', shadow: '#1f3a804d' } },
    fence: [iceCube([-1, 0.55, 0], 6, [1.85, 1.3, 1.1]) { round: 0 }, iceCube([1, 0.4, 0], -8, [1.85, 0.95, 1.1]) { round: 0 }],
    decals: [
      [flake(0, 0, 1.4, '#ffffff')],
      [spot(0, 0, 1.7, '#eef9ff'), spot(1, 0.4, 1.1, '#eef9ff')],
      [flake(0, 0, 0.8, '#ffffff'), flake(1.3, 0.8, 0.55, '#ffffff')],
      [s.quad([0.4 * i, 0, 0.2 * i], [0.12, 1, 1.8 - 0.7 * i], '#f4fcff') { rot: [0, 40, 0] } for i in [0, 1]],
    ],
    props: {
      fir: [2, [s.cylinder([0, 0.5, 0], [0.8, 1, 0.8], '#7d5a45')] + [
        s.cone([0, 2 + 1.3 * i, 0], [4 - i, 2.4, 4 - i], '#1f8a7a') { fade: '#ffffff', facets: 9 }
        for i in [0, 1, 2]
      ]],
      cubes: [2, [iceCube([0, 1, 0], 15, 2), iceCube([1.9, 0.7, -0.8], -20, 1.4), iceCube([0.2, 2.6, 0], 50, 1.2)]],
      lolly: [1.1, [s.group([
        s.box([0, 0.7, 0], [0.45, 1.6, 0.2], '#e8c48a'),
        s.roundBox([0, 2.8, 0], [1.9, 3, 0.8], 0.38, '#ff5f8f') { fade: '#ffd23b' },
      ], rot=[0, 0, 10]), s.dome([0, 0, 0], [2.2, 0.9, 2], '#ffffff')]],
      snowCat: [1.5, [
        s.sphere([0, 1, 0], [2.5, 2.2, 2.5], '#ffffff'),
        s.torus([0, 1.95, 0], 1.9, 0.45, '#e2403f'),
        s.sphere([0, 2.75, 0], [2.1, 1.7, 1.8], '#ffffff'),
        s.cone([0.62, 3.65, 0], [0.7, 0.8, 0.5], '#ffffff') { rot: [0, 0, -20], mirror: true },
        s.sphere([0.4, 3, -0.78], 0.24, '#3b3550') { mirror: true, outline: false },
        s.sphere([0, 2.8, -0.9], 0.22, '#ff8a66') { outline: false },
      ]],
      crystals: [1.3, [s.gem([0.8 * i, 1.2 - 0.4 * i * i, 0], [1.2, 3.8 - 1.3 * i * i, 1.2], '#8f9df5') { rot: [0, 20, -22 * i], fade: '#e6f4ff' } for i in [-1, 0, 1]]],
    },
  },

  attic: {
    floor: { color: '#4f6bb5', pattern: 'dots', tile: 5, accent: '#86a0e0', stones: '#6581c9', border: '#f0c05a' },
    surround: { color: '#7a5560', pattern: 'planks', tile: 9 },
    light: { sky: '#7a5560', sun: { light: '#fff4e6', shade: '#b8aee0', shadow: '#140a3366' } },
    fence: [book([-1, 0.3, 0], 4, '#d6455a', [1.9, 0.6, 1.2]), book([1, 0.3, 0], -5, '#2fa8a0', [1.9, 0.6, 1.2]), book([0, 0.85, 0], 8, '#f0b03a', [1.9, 0.5, 1.1])],
    decals: [
      [flat(s.starOutline(), [0, 0], 1.3, '#7f93d6')],
      [flat(s.starOutline(4, 0.35), [0, 0], 1, '#6f84c8'), flat(s.starOutline(4, 0.35), [1, 0.8], 0.6, '#6f84c8')],
      [spot(0, 0, 1.5, '#7f93d6'), spot(0.4, 0.2, 1.2, '#4f6bb5', 0.01)],
      [flat(s.starOutline(), [0, 0], 0.7, '#8fa2e0'), spot(1, -0.6, 0.22, '#6f84c8'), spot(-0.8, 0.7, 0.18, '#6f84c8')],
    ],
    props: {
      books: [2.2, [book([0, 0.35, 0], 0, '#3f7fd6'), book([0.1, 1.05, 0], 18, '#d6455a'), book([-0.1, 1.75, 0], -12, '#4fb36a')]],
      blocks: [2.2, [block([-1, 0.9, 0], 10, '#f0604c'), block([1.05, 0.9, -0.2], -14, '#3fb0e8'), block([0, 2.7, 0], 4, '#ffc531')]],
      candles: [0, [
        s.disc([0, 0.01, 0], 6.5, '#d9a06a') { fade: '#7a5560', glow: true, outline: false },
        s.cylinder([0, 0.12, 0], [2.4, 0.24, 2.4], '#e0a83a'),
        candle(-0.4, 0.3, 2.4),
        candle(0.5, -0.2, 1.4),
      ]],
      yarn: [1.4, [s.sphere([0, 1.2, 0], 2.4, '#ff7ab0')] + [s.torus([0, 1.2, 0], 2.55, 0.2, '#ffa8cc') { rot: [50 * i, 0, 35 * i + 20], outline: false } for i in [0, 1, 2]]],
      carton: [2.2, [
        s.box([0, 1.2, 0], [3.4, 2.4, 2.8], '#c9955c'),
        s.box([0, 1.2, 0], [0.6, 2.44, 2.84], '#ecd3a3') { outline: false },
      ]],
    },
  },

  // The Catnip Tower itself, which stands over the lobby's field.
  tower: [
    s.cylinder([0, 0.4, 0], [8, 0.8, 8], '#f2b8c6'),
    s.roundBox([0, 2.5, 0], [5.4, 3.6, 4.6], 0.6, '#fff0d6'),
    s.cylinder([0, 2.1, -2.2], [2.4, 0.3, 2.6], '#5a3a4a') { rot: [90, 0, 0] },
    s.cone([0.72, 3.45, -2.25], [0.8, 0.9, 0.2], '#5a3a4a') { rot: [0, 0, -20], mirror: true, outline: false },
    s.cylinder([0, 4.5, 0], [7.4, 0.6, 6.6], '#7fc9e8'),
    s.cylinder([1.9, 6.3, 0], [1.2, 3.2, 1.2], '#d9b27c') { mirror: true },
    s.cylinder([0, 8.1, 0], [6.4, 0.6, 5], '#f2b8c6'),
    s.cylinder([0, 10, 0], [3.4, 3.4, 3.4], '#fff0d6'),
    s.cylinder([0, 10, -1.6], [1.5, 0.3, 1.5], '#ffcf4a') { rot: [90, 0, 0], glow: true },
    s.cone([0, 12.9, 0], [5, 2.6, 5], '#e8604c'),
    s.tube([[3.2, 4.3, -1.4, 0.05], [3.2, 2.8, -1.4, 0.05]], '#fff0d6'),
    s.sphere([3.2, 2.5, -1.4], 0.9, '#ffcf4a'),
  ],
}
