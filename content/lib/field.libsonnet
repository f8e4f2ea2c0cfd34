// The shapes of the battlefields and of the squad, which scenes, spawn layouts and waves all measure from.
local rounded(x) = std.floor(x * 100 + 0.5) / 100;
local radians(degrees) = degrees * 3.14159265 / 180;

// A rectangle with its corners cut off, about the origin. Units walk straight, so the ground must stay convex.
local ground(halfWidth, halfDepth, corner) = {
  local x = halfWidth,
  local z = halfDepth,
  local c = corner,
  halfWidth: x,
  halfDepth: z,
  // [x, z] corners, clockwise from above.
  outline: [[c - x, z], [x - c, z], [x, z - c], [x, c - z], [x - c, -z], [c - x, -z], [-x, c - z], [-x, z - c]],
};

{
  arena: ground(14, 21, 5.66),
  dungeon: ground(12, 50, 5.66),
  lobby: ground(8, 6.5, 2.83),

  // [x, z] by seat, with +z the way the squad walks, in steps of `seatDistance`.
  seatDistance: 2.5,
  seats: [
    [0, 0],
    [-1.7, 0],
    [1.7, 0],
    [-0.85, 1.55],
    [0.85, 1.55],
    [0, 2],
    [0, -2.05],
    [-1.7, 1.05],
    [1.7, 1.05],
    [-1.7, -1.05],
    [1.7, -1.05],
    [-0.85, -0.55],
    [0.85, -0.55],
    [0, -1.05],
    [0, 1],
    [-0.85, 0.5],
    [0.85, 0.5],
    [-0.85, -1.55],
    [0.85, -1.55],
  ],

  // Lists of [x, z].
  ring(count, radiusX, radiusZ, centre=[0, 0]): [
    local angle = radians(360 * i / count);
    [rounded(centre[0] + radiusX * std.sin(angle)), rounded(centre[1] + radiusZ * std.cos(angle))]
    for i in std.range(0, count - 1)
  ],
  // An evenly filled disc, like the seeds of a sunflower.
  huddle(count, centre, spacing=0.85): [
    local angle = radians(137.5 * i), reach = spacing * std.sqrt(i + 0.5);
    [rounded(centre[0] + reach * std.sin(angle)), rounded(centre[1] + reach * std.cos(angle))]
    for i in std.range(0, count - 1)
  ],
  line(count, from, to): [
    [rounded(from[axis] + (to[axis] - from[axis]) * (i + 0.5) / count) for axis in [0, 1]]
    for i in std.range(0, count - 1)
  ],

  at(point, height=0): [rounded(point[0]), height, rounded(point[1])],
  markers(points): [{ name: 'point', position: $.at(point) } for point in points],
  // From 0 to 1, and the same in every build.
  noise(seed): local wave = std.sin(seed * 12.9898 + 0.7) * 437.585; wave - std.floor(wave),
}
