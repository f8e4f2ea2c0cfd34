// Currencies, badges, marks and backings that the windows look up by name.
local equipment = import 'equipment.libsonnet';
local palette = import 'palette.libsonnet';
local pen = import 'pen.libsonnet';
local p = import 'props.libsonnet';
local symbols = import 'symbols.libsonnet';
local tiles = import 'tiles.libsonnet';

local c = pen.colors, tones = palette.tones;
local at = pen.at, box = pen.box, flat = pen.flat, solid = pen.solid;
local symbol(name) = symbols[name].parts;

local resources = {
  gold: p.coin,
  gem: symbol('gem'),
  energy: p.bolt('#7BE84A'),
  userExp: symbol('exp'),
  heroExp: p.flask('#FF7AA8', p.pawMark(1, 16, 0.38, c.white)),
  equipExp: [solid('M-22-26L24-36L46 4L40 22L-24 36L-46 14Z', '#8F7BF0', [flat('M-22-26L24-36L34-6L-14 6Z', '#C9BCFF'), pen.line('M-22-26L-14 6L34-6L24-36M-14 6L-24 36M34-6L46 4', c.ink, 2)]), pen.sparkle(4, -15, 13)],
};

local classes = {
  tanker: tiles.badge(tones.blue, p.shield(c.white, c.steel, p.pawMark(0, -5, 0.42, c.blue))),
  meleeAttacker: tiles.badge(tones.red, at(0, 0, p.sword(c.white, width=13), 1, 45)),
  rangedAttacker: tiles.badge(tones.orange, symbol('bow'), 0.8),
  supporter: tiles.badge(tones.purple, at(-3, 0, p.note(c.white)), 0.68),
  healer: tiles.badge(tones.green, p.cross(c.white)),
};

local camps = {
  darkBox: { tone: ['#A98BE0', '#5E4496', '#3A2850'], mark: [
    solid(box(0, 10, 72, 58, 5), '#DDA665', [flat(box(0, 8, 52, 28, 12), c.night), pen.both(flat('M5 11L20 2Q21 17 5 14Z', c.lemon))]),
    pen.both(solid('M2-19L14-40L46-34L36-19Z', '#EFC58A', depth=2)),
  ] },
  wildus: { tone: tones.green, mark: [at(x, 0, solid('M14-44Q16 8-14 44Q-8 0 14-44Z', c.cream, depth=2), 1.05 - std.abs(x) / 160) for x in [-25, 0, 25]] },
  brightChuru: { tone: tones.orange, mark: pen.turned(35, [
    solid('M-11-24Q-16-40 0-52Q4-42 11-38Q16-30 11-24Z', c.paper, depth=3),
    solid('M-17-26H17V48L11 43L6 48L0 43L-6 48L-11 43L-17 48Z', c.pink, [flat(box(0, 8, 40, 30), c.white), p.heartMark(0, 8, 0.24, c.red)]),
  ]) },
  mystic: { tone: ['#FFC2EC', '#E866C4', '#A83A98'], mark: [pen.ball(0, -7, 36, c.ice), pen.sparkle(0, -7, 24), solid('M-22 24H22L31 43H-31Z', c.gold, depth=3)] },
  noble: { tone: tones.red, mark: p.crown(gem=c.blue) },
  stella: { tone: ['#7F9CF5', '#3A50C0', '#27357E'], mark: p.star(c.lemon) },
};
local crest(camp) = [tiles.plate(pen.star(0, 0, 50, 3, 1), camp.tone), at(0, 0, pen.bold(camp.mark, 2), 0.66)];

local stats = {
  Atk_strength: symbol('sword'),
  Atk_magic: [pen.rod('M-36 38L8-8', c.purple, 8), at(14, -14, p.star(c.ice), 0.68, 15), pen.sparkle(-28, -24, 11, c.gold), pen.sparkle(30, 30, 10, c.gold)],
  hp: p.heart(),
  atk: symbol('sword'),
  arm: p.shield(),
  mr: p.shield(c.purple, mark=pen.sparkle(0, -2, 22)),
  critical: symbol('crit'),
  speed: symbol('boot'),
  power: symbol('swords'),
};

local floors = {
  lock: tiles.badge(tones.gray, symbol('lock'), 0.62),
  current: tiles.badge(tones.orange, symbol('swords')),
  passed: tiles.badge(tones.green, pen.rod('M-28 2L-9 22L29-22', c.white, 15), 0.85),
};

local backing(color, light) = pen.square(tiles.tile([light, color, '#4A2A1D30'], p.pawMark(0, -2, 0.8, '#FFFFFF30')));
local gradeBacking(grade) = backing(grade[1], grade[0]);
local tiers = { [std.toString(i + 1)]: equipment.tiers[i].color for i in std.range(0, std.length(equipment.tiers) - 1) };

local heroCard = box(0, 0, 146, 206, 18);
local cardPicture(parts) = pen.picture(300, [-75, -105, 150, 210], parts);

pen.icons('Resource/', resources)
+ pen.icons('', { 'invenItem/ticket_sweep_field': symbol('ticket'), 'Etc/icon_event_page': symbol('gift'), 'skill/gold': symbol('coins'), no: symbol('lock'), 'skill/noCard': [
  pen.turned(10, [solid(box(0, 0, 62, 84, 9), '#D5D0CB'), pen.rod('M-14-14L14 14M14-14L-14 14', c.red, 7)]),
] })
+ pen.icons('statIcon/', stats)
+ pen.icons('class/class_', classes, pen.square)
+ pen.icons('stageIcon/stageIcon_', floors, pen.square)
+ pen.icons('campType/', { [camp + use]: crest(camps[camp]) for camp in std.objectFields(camps) for use in ['_unit_icon', '_unit_detail'] }, pen.square)
// Equipment of no camp still asks for its camp's picture.
+ pen.icons('campType/none', { _unit_icon: [], _unit_detail: [] }, function(nothing) pen.square(nothing, 4))
+ pen.icons('campType_big/', camps, function(camp) pen.square(crest(camp), 512))
+ pen.icons('ui/item_bg_', palette.grades { common: [c.cream, '#EBCB96'] }, gradeBacking)
+ pen.icons('ui/unit_bg_', palette.grades, gradeBacking)
+ pen.icons('ui/equip_tier_bg_', tiers, function(color) pen.square(tiles.tile([c.white, c.cream, color], flat(box(0, 0, 100, 100), color, 0.35))))
+ pen.icons('tier/equip_tier_', tiers, function(color) pen.square(solid('M-42-42H42V22L0 46L-42 22Z', color), 96))
+ pen.icons('ui/hero_', palette.grades, function(grade) cardPicture([
  pen.falling(heroCard, [grade[1], grade[1], grade[2]]),
  pen.within(heroCard, [pen.glow(0, -20, 100, grade[0]), pen.rays(0, -20, 170, 12, c.white, 0.18)]),
]))
+ pen.icons('ui/hero_', { [name + '_top']: palette.grades[name] for name in std.objectFields(palette.grades) }, function(grade) cardPicture([
  pen.line(box(0, 0, 140, 200, 15), grade[0], 5),
  pen.line(heroCard, width=3.5),
]))
+ pen.icons('ui/hero_grade_', { [name + '_bg']: palette.grades[name] for name in std.objectFields(palette.grades) }, function(grade)
  pen.picture(288, [-72, -22, 144, 44], solid('M-69 0L-56-19H56L69 0L56 19H-56Z', c.night, pen.line('M-63 0L-53-14H53L63 0L53 14H-53Z', grade[1]), 0)))
