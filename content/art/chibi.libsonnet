// A hero as an illustration. The origin is the centre of the head, which is 130 wide; the feet stand at y = 120.
//
// A costume (outfits.libsonnet) may hold:
//   mood: round, lashes, bold, sly, sleepy or glowing; mouth: smile, grin or fangs; wink, ears, whiskers, fluffy: switches
//   hood (behind the ears), hat (over them), face; cape, skirt (a switch), shirt, sleeves, print (kept within the body), clothes
//   weapon (upright, gripped at its origin), weaponBehind, offhand, gloved; paws, feet: colours; girth; tilt of the head
local pen = import 'pen.libsonnet';

local c = pen.colors;
local solid = pen.solid, flat = pen.flat, line = pen.line, inked = pen.inked, rod = pen.rod;
local at = pen.at, both = pen.both, oval = pen.oval, circle = pen.circle;

local smoothHead = 'M0-52C40-52 65-26 65 6C65 38 34 50 0 50S-65 38-65 6C-65-26-40-52 0-52Z';
local fluffyHead = 'M0-52C38-52 61-30 64-2L73 9L65 12L70 23L58 25C49 44 26 50 0 50C-26 50-49 44-58 25L-70 23L-65 12L-73 9L-64-2C-61-30-38-52 0-52Z';
local pupilColor = '#2B1A26';

local defaults(look) = {
  mood: 'round',
  mouth: 'smile',
  wink: false,
  ears: true,
  whiskers: true,
  fluffy: true,
  lines: c.ink,
  tilt: 0,
  hood: [],
  hat: [],
  face: [],
  cape: [],
  skirt: false,
  shirt: look.cloth,
  sleeves: self.shirt,
  print: [],
  clothes: [],
  weapon: [],
  offhand: [],
  weaponBehind: false,
  gloved: false,
  girth: 1,
  paws: if look.pattern == 'points' || look.pattern == 'tuxedo' then look.marks else look.fur,
  feet: self.paws,
};

local markings(look) = {
  plain: flat(oval(0, 30, 24, 16), look.marks, 0.55),
  mane: flat(oval(0, 30, 24, 17), c.cream),
  tabby: [line('M0-50V-22M-14-50L-12-28M14-50L12-28', look.marks, 7), both(line('M68-8L52-6M68 4L55 5', look.marks, 6)), flat(oval(0, 32, 24, 17), c.cream)],
  points: pen.radiating(oval(0, 20, 46, 38), [look.marks + 'B0', look.marks + '90', look.marks + '00']),
  tuxedo: flat('M0-20C6 14 20 22 40 30L30 54H-30L-40 30C-20 22-6 14 0-20Z', look.marks),
  calico: [flat(oval(-42, -14, 36, 40), look.marks), flat(oval(52, -38, 32, 26), c.coal)],
  patch: flat(oval(48, -38, 34, 28), look.marks),
  spots: [flat(pen.dots([[-54, -4], [55, -6], [-30, -44], [6, -46], [34, -42], [60, 8]], 5), look.marks), flat(oval(0, 32, 25, 17), '#F6DFBD')],
  tufts: [both(line('M66-4L52 0M66 10L56 10M8-46L7-32', look.marks, 5)), flat(oval(0, 32, 25, 17), c.cream)],
}[look.pattern];

local ear(look, side) =
  local color =
    if look.pattern == 'points' || (look.pattern == 'patch' && side > 0) then look.marks
    else if look.pattern == 'calico' then (if side > 0 then c.coal else look.marks)
    else look.fur;
  pen.stretched(side, 1, [
    if look.pattern == 'tufts' then inked('M54-76Q58-92 68-98Q64-86 65-72Z', look.marks) else [],
    solid('M16-44Q36-74 56-80Q63-81 64-73Q69-46 58-16Z', color, flat('M31-44Q42-63 54-69Q60-50 54-30Z', '#FF9DB4'), 3),
  ]);

// The eye on the right of the picture; the other is its mirror image, but for the glints.
local eye(look, costume, side) =
  local lid = { sly: 'M-15-2L16-11', sleepy: 'M-15-3H16', glowing: 'M-15 2L17-12' };
  local hasLid = costume.mood in lid;
  local outline = if hasLid then lid[costume.mood] + 'C19 8 11 18 0 18C-9 18-16 11-15 2Z' else oval(0, 0, 15, 18);
  local open = [
    pen.within(outline, [
      flat(outline, look.eyes),
      flat(oval(0, 17, 12, 9), c.white, 0.45),
      flat(oval(0, -14, 20, 13), pupilColor, 0.55),
      flat(oval(-0.5, -1, if costume.mood == 'sly' then 6 else 9.5, 12), pupilColor),
      flat(circle(-5 * side, if hasLid then 1 else -7, if hasLid then 4 else 6) + circle(6 * side, 7, 2.6), c.white),
    ]),
    line(outline, pupilColor, 2.6),
    if hasLid then line(lid[costume.mood], pupilColor, 5) else line('M-14-7C-9-22 10-22 15-5', pupilColor, 4.5),
    if costume.mood == 'lashes' then line('M13-10L21-14M9-15L15-21', pupilColor, 3.5) else [],
    if costume.mood == 'bold' then line('M-13-22L12-29', c.ink, 6) else [],
  ];
  pen.stretched(side, 1, at(29, 6, (
    if costume.mood == 'glowing' then [pen.glow(0, 4, 28, look.eyes), flat(outline, look.eyes)]
    else if costume.wink && side > 0 then line('M13-8L-11 3L14 9', pupilColor, 5)
    else open
  )));

local mouth(costume) = [
  {
    smile: [],
    grin: [inked('M-9 30Q-3 31 0 26Q3 31 9 30Q8 43 0 43T-9 30Z', '#C4384F', 2.4), flat(oval(0, 38.5, 5, 3.4), c.pink)],
    fangs: both(inked('M5 31L12 29L10 38Z', c.white, 1.2)),
  }[costume.mouth],
  both(line('M0 22V25Q5 35 13 27', costume.lines, 2.6)),
  inked('M-5 18Q0 16 5 18Q3 23 0 23T-5 18Z', '#FF7F9E', 1.6),
];

local head(look, costume) = [
  costume.hood,
  if look.pattern == 'mane' then pen.stretched(1.1, 0.9, solid(pen.puff(0, -4, 68, 13), look.marks)) else [],
  if costume.ears then [ear(look, -1), ear(look, 1)] else [],
  solid(if costume.fluffy then fluffyHead else smoothHead, look.fur, [markings(look), both(flat(oval(46, 28, 10, 6), '#FF6F91', 0.55))], 5),
  eye(look, costume, -1),
  eye(look, costume, 1),
  mouth(costume),
  if costume.whiskers then both(line('M52 17L65 15M52 23L62 25', costume.lines, 1.8)) else [],
  costume.face,
  costume.hat,
];

local tail(look) =
  local curve = 'M24 96Q62 108 72 88Q78 74 88 74';
  [rod(curve, if look.pattern == 'points' then look.marks else look.fur, 14), line('M79 78Q83 74 88 74', look.marks, 14)];

local body(costume) =
  local outline = if costume.skirt then 'M-25 42Q-34 70-47 101Q0 117 47 101Q34 70 25 42Z' else 'M-27 42Q-39 70-36 98Q0 111 36 98Q39 70 27 42Z';
  pen.stretched(costume.girth, 1, [
    both(solid(oval(19, 110, 16, 11), costume.feet, line('M17 115V122M25 114V121', c.ink, 2), 3)),
    solid(outline, costume.shirt, [costume.print, flat(oval(0, 44, 44, 14), '#6B1F5A', 0.2)]),
  ]);

local paw(costume, x, y) = pen.ball(x, y, 11, costume.paws);

{
  head(look, outfit): head(look, defaults(look) + outfit),

  figure(look, outfit):
    local costume = defaults(look) + outfit;
    local weapon = at(-64, 70, costume.weapon, 1, -17);
    [
      if costume.weaponBehind then weapon else [],
      costume.cape,
      tail(look),
      rod('M-24 58L-56 70M24 58L50 68', costume.sleeves, 17),
      body(costume),
      costume.clothes,
      at(0, 0, head(look, costume), 1, costume.tilt),
      paw(costume, 55, 69),
      at(55, 69, costume.offhand),
      if costume.weaponBehind then [] else weapon,
      if costume.gloved then [] else paw(costume, -63, 71),
    ],
}
