// The pictures of the draw: its skies, the backdrops of the four grades, and the parcel that heroes arrive in.
local palette = import 'palette.libsonnet';
local pen = import 'pen.libsonnet';
local props = import 'props.libsonnet';

local c = pen.colors;
local sheet = 'M0 0H100V150H0Z';
local backdrop(parts) = pen.picture(400, [0, 0, 100, 150], parts);
local haze(parts) = ['<filter id="haze" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="2.4"/></filter><g filter="url(#haze)">', parts, '</g>'];

// The two skies share their lowest third, so that nothing is given away before the camera looks up.
local dusk = ['#2B2C86', '#4A3AA0', '#8A52B4', '#F58FA8', '#FFC89A'];
local sky(zenith, parts) = backdrop([pen.falling(sheet, zenith + dusk), haze(parts)]);
local aurora(y, color) = pen.line('M-10 %dq20-22 42-8t40-6t40-10' % y, color, 7, 0.75);

local gradeBackdrop(tone) = backdrop([
  pen.falling(sheet, [tone[2], tone[1], tone[2], c.night]),
  pen.glow(50, 62, 46, tone[0]),
]);

local card = '#E9AE68', cardShade = '#C98645';
// The parcel stands open in two layers, so that a window can put things inside it.
local parcel(parts) = pen.picture(900, [-112, -62, 224, 140], pen.bold(parts, 1));
local parcelBack = [
  pen.solid('M-58-22L-66-54H66L58-22Z', cardShade, depth=2),
  pen.inked('M-72-6L-58-24H58L72-6Z', '#FFE9A0', 2),
];
local parcelFront = [
  pen.both(pen.solid('M72-6L58-24L92-44L108-22Z', card, depth=2)),
  pen.solid('M-72-6H72L68 68Q68 73 62 73H-62Q-68 73-68 68Z', card, [
    pen.flat('M-72-6H72V28H-72Z', cardShade, 0.6),
    props.pawMark(0, 48, 0.44, '#A5622F'),
    pen.both(pen.line('M44 60H58M48 53H58', '#A5622F', 2.2)),
  ], 3),
  pen.solid('M-72-6H72L82 20H-82Z', '#F7C987', pen.flat('M-11-6H11L12 20H-12Z', c.pink), 2),
];

{
  'Art/Draw/sky.svg': sky(['#0D1040', '#10154E', '#141C5E', '#182470', '#202A7E'], [
    pen.line('M-10 100Q40 70 110 20', '#6F8CFF', 16, 0.2),
    pen.line('M-10 100Q40 70 110 20', '#B9C8FF', 5, 0.16),
  ]),
  'Art/Draw/skySpecial.svg': sky(['#2A0A55', '#4A1080', '#7A1C9E', '#9A2AAE', '#5A2A9A'], [
    aurora(52, '#4AF0D8'),
    aurora(68, '#FF6FD0'),
    aurora(84, '#FFD86A'),
  ]),
  'Art/Draw/parcelBack.svg': parcel(parcelBack),
  'Art/Draw/parcelFront.svg': parcel(parcelFront),
  'Art/Draw/pad.svg': pen.icon(pen.solid('M0-36C22-36 48 2 44 22S18 32 0 32S-40 42-44 22S-22-36 0-36Z', c.pink, pen.shine('M-26 2Q-20-16-8-24'), 6), 512),
  'Art/Draw/toe.svg': pen.icon(pen.solid(pen.oval(0, 0, 34, 44), c.pink, pen.shine('M-20-8Q-18-24-8-30', 6), 8), 256),
} + {
  ['Art/Draw/backdrop_%s.svg' % grade]: gradeBackdrop(palette.grades[grade])
  for grade in std.objectFields(palette.grades)
}
