// Things that turn up in many pictures and in many colours, each within 100 by 100.
local pen = import 'pen.libsonnet';

local c = pen.colors;
local solid = pen.solid, ball = pen.ball, flat = pen.flat, line = pen.line, inked = pen.inked, rod = pen.rod, shine = pen.shine;
local at = pen.at, box = pen.box, circle = pen.circle, oval = pen.oval;

local pawPrint = 'M0-2C14-2 30 18 27 29C24 40 9 34 0 34S-24 40-27 29C-30 18-14-2 0-2Z'
                 + oval(-34, -4, 9, 12) + oval(-13, -24, 10, 13) + oval(13, -24, 10, 13) + oval(34, -4, 9, 12);
local heartShape = 'M0 41C-22 27-44 10-44-13C-44-40-10-45 0-21C10-45 44-40 44-13C44 10 22 27 0 41Z';

{
  pawMark(x, y, scale, color): at(x, y, flat(pawPrint, color), scale),
  heartMark(x, y, scale, color): at(x, y, flat(heartShape, color), scale),
  paw(color): solid(pawPrint, color, depth=4),
  heart(color=c.red): [solid(heartShape, color, depth=7), shine('M-33-14Q-32-25-22-26', 5)],
  star(color=c.gold): [solid(pen.star(0, 4, 47, 5, 0.55), color, depth=6), shine('M-8-13L-2-25')],
  burst(outer=c.orange, inner=c.lemon): [solid(pen.star(0, 0, 47, 9, 0.62), outer), flat(pen.star(0, 0, 28, 9, 0.58), inner)],
  bolt(color=c.gold): [solid('M-8-45H26L10-13H34L-16 46L-5 8H-30Z', color), shine('M-5-35L-15-10')],
  drop(color, inside=[]): [solid('M0-46C10-26 33-8 33 14A33 31 0 0 1-33 14C-33-8-10-26 0-46Z', color, inside, 7), shine('M-22 14Q-22 2-15-7', 5)],
  moon(color=c.lemon): solid('M8-44A44 44 0 1 0 43 17A34 34 0 0 1 8-44Z', color),
  leaf(color=c.green): [solid('M0-46C30-24 34 18 0 36C-34 18-30-24 0-46Z', color), line('M0 46V-20M0 20L14 6M0 6L-13-8')],
  cross(color=c.green): [solid('M-14-36Q-14-42-8-42H8Q14-42 14-36V-14H36Q42-14 42-8V8Q42 14 36 14H14V36Q14 42 8 42H-8Q-14 42-14 36V14H-36Q-42 14-42 8V-8Q-42-14-36-14H-14Z', color), shine('M-6-33V-22')],
  pointer(color): solid('M0-42L36 0H17V40H-17V0H-36Z', color, depth=7),
  flame(outer='#FF6B35', inner=c.gold): [
    solid('M2-47C8-28 22-26 24-10Q30-14 31-22C48 6 38 45 0 45C-36 45-46 10-28-16Q-25-6-19-4C-22-24-10-32 2-47Z', outer),
    flat('M1-6C6 8 19 12 19 25Q18 39 0 39Q-18 39-18 25C-18 12-5 8 1-6Z', inner),
  ],
  jewel(color): [
    solid('M-26-34H26L46-9L0 42L-46-9Z', color, [flat('M-26-34L-17-9H-46ZM0-34L17-9H-17Z', c.white, 0.55), flat('M17-9H46L0 42Z', '#202080', 0.22), flat('M-17-9H-46L0 42Z', c.white, 0.2)], 2),
    line('M-46-9H46M-26-34L-17-9L0 42L17-9L26-34M-17-9L0-34L17-9', c.ink, 1.5, 0.35),
  ],
  coin: [ball(0, 0, 43, c.gold), flat(circle(0, 0, 31), '#F5A81E'), $.pawMark(0, -2, 0.5, c.lemon), shine('M-35-11Q-31-27-16-34')],
  shield(color=c.blue, rim=c.steel, mark=$.pawMark(0, -5, 0.42, c.white)):
    local outline = 'M0-45Q20-34 39-34C42 8 28 34 0 46C-28 34-42 8-39-34Q-20-34 0-45Z';
    [solid(outline, rim), at(0, 0, solid(outline, color), 0.74), mark],
  sword(blade=c.steel, guard=c.gold, width=11): [
    rod('M0 28V48', c.leather, 7),
    solid('M0-60L' + width + '-45V26H' + -width + 'V-45Z', blade, flat('M0-60H30V26H0Z', '#405080', 0.16), 3),
    solid(box(0, 26, 24 + 2 * width, 11, 5), guard, depth=3),
    ball(0, 52, 7, guard),
  ],
  hammer(head=c.iron, band=c.leather): [rod('M0-20V50', c.wood, 8), solid(box(0, -24, 66, 42, 10), head, flat(box(0, -24, 14, 44), band)), shine('M-25-28Q-25-37-16-37')],
  arrow(head=c.steel, fletch=c.red): [rod('M0-30V46', c.wood, 4), pen.both(inked('M3 26L13 35V54L3 45Z', fletch)), solid('M0-56L15-25L0-30L-15-25Z', head, depth=3)],
  bow(color=c.wood, grip=c.red): [line('M14-54V54', c.ink, 5), line('M14-54V54', c.white, 2), rod('M18-58Q14-48 0-40C-24-24-16-8-16 0S-24 24 0 40Q14 48 18 58', color, 8), inked(box(-16, 0, 14, 20, 4), grip)],
  crown(color=c.gold, gem=c.red): [
    solid('M-36 32L-43-20L-20 0L0-31L20 0L43-20L36 32Q0 40-36 32Z', color, line('M-40 21Q0 29 40 21', c.ink, 2, 0.4)),
    [ball(p[0], p[1], 6, color) for p in [[-41, -22], [0, -33], [41, -22]]],
    inked('M0-5L8 7L0 18L-8 7Z', gem, 2),
  ],
  wing(color=c.white): [solid('M-38 30C-46-8-10-30 44-40Q46-20 26-12Q36-12 38-10Q32 8 12 8Q20 10 22 13Q10 28-8 22Q-20 42-38 30Z', color), line('M26-12L2-5M12 8L-8 9', c.ink, 2.5)],
  blossom(color='#FF9DB8', heart=c.gold): [solid(pen.puff(0, 0, 26, 5, 1), color), pen.around(5, line('M0-13V-23', c.white, 3)), ball(0, 0, 9, heart)],
  bowTie(color): [pen.both(solid('M0 0Q24-30 40-20Q48 0 40 20Q24 30 0 0Z', color)), ball(0, 0, 11, color)],
  bell(color=c.gold): [ball(0, 33, 9, c.leather), solid('M0-34C24-34 26-12 28 8Q30 18 40 26Q40 33 32 33H-32Q-40 33-40 26Q-30 18-28 8C-26-12-24-34 0-34Z', color, line('M-40 19H40', c.ink, 2, 0.4)), shine('M-18 0Q-18-20-8-24')],
  note(color=c.purple): [solid('M-20-32L38-44V22A15 12 0 1 1 28 11V-20L-10-12V32A15 12 0 1 1-20 21Z', color, depth=3)],
  bubble: [
    pen.radiating(circle(0, 0, 42), ['#E6FAFF', '#C9F0FF', '#8FD4FF']),
    line('M31 8Q27 27 8 32', '#FFA8E4', 6),
    line(circle(0, 0, 42)),
    shine('M-30-8Q-26-26-9-31', 7),
  ],
  yarn(color=c.pink): [
    rod('M10 36Q30 50 38 38T47 36', color, 3),
    ball(-3, -2, 40, color, line('M-44-8Q-14-14 8-44M-42 6Q-4-2 20-38M-36 20Q6 8 31-28M2 2Q16 14 18 38M13-7Q28 6 30 26M-12 10Q0 22 2 40M-24 16Q-16 26-15 38', c.ink, 2.5, 0.55)),
  ],
  fish(color='#FF8A4A'): [
    solid('M18 0L46-22Q38 0 46 22Z', color),
    solid('M-14-20Q0-38 14-16Z', color, depth=2),
    solid('M-47 0C-32-30 10-30 28 0C10 30-32 30-47 0Z', color, [flat(oval(-10, 22, 40, 14), c.white, 0.5), line('M-18-14Q-11 0-18 14M0-8Q5 0 0 8', c.ink, 2.5)]),
    flat(circle(-30, -4, 4), c.ink),
  ],
  milk: [
    solid('M-12-36H12V-26Q26-14 26 2V36Q26 45 17 45H-17Q-26 45-26 36V2Q-26-14-12-26Z', c.white, [flat(box(0, 17, 60, 26), '#54C4F0'), $.pawMark(0, 15, 0.23, c.white)]),
    solid(box(0, -39, 32, 13, 5), '#54C4F0', depth=3),
  ],
  cork: [solid('M-16-24Q0-30 16-24L22 22Q0 32-22 22Z', '#E8B878', flat(pen.dots([[-8, -8], [7, 2], [-6, 14], [9, -15], [12, 17]], 2), c.leather))],
  bat(color='#6B4AA8'): [
    pen.both(solid('M8-6Q24-32 47-20Q50-2 46 12Q38 2 31 16Q22 6 10 20Z', color, depth=3)),
    solid('M-15-8L-15-28L-5-17H5L15-28L15-8C24 26-24 26-15-8Z', color, depth=3),
    pen.both([flat('M2-1L12-6Q12 4 2 1Z', c.lemon), flat('M2 7H7L4 14Z', c.white)]),
  ],
  glove(color=c.red): [
    solid(box(2, 33, 44, 22, 6), c.white),
    solid('M-22 25C-36-2-32-42 4-42C42-42 44 4 26 25Z', color, depth=7),
    solid('M-12 14C-26 28-46 14-41-4C-37-16-20-12-14-2', color, depth=3),
    shine('M-15-22Q-10-32 2-33', 5),
  ],
  trumpet: [
    rod('M-22 2V12Q-22 22-12 22H2Q12 22 12 12V2', c.gold, 4),
    rod('M-16-2V-15M-5-2V-15M6-2V-15', c.lemon, 3),
    solid('M-46-7L-38-4H8Q28-6 38-26V26Q28 6 8 4H-38L-46 7Z', c.gold, depth=3),
    inked(oval(39, 0, 8, 27), '#E0921A'),
  ],
  chestBase(color, trim): solid('M-42 0H42L39 34Q38 40 32 40H-32Q-38 40-39 34Z', color, pen.both(inked(box(28, 20, 11, 50), trim, 2))),
  chest(color=c.wood, trim=c.gold): [
    $.chestBase(color, trim),
    solid('M-44 3V-12Q-44-35-22-35H22Q44-35 44-12V3Z', color, pen.both(inked(box(28, -16, 11, 50), trim, 2))),
    solid(box(0, 4, 22, 24, 7), trim, depth=3),
    $.pawMark(0, 3, 0.17, c.ink),
  ],
  // A cardboard box with somebody in it.
  parcel(color, mark, fur): [
    at(0, -16, [pen.both([inked('M8-16L25-29L27-4Z', fur), flat('M16-16L22-21L23-11Z', c.pink)]), solid(oval(0, 2, 29, 22), fur, depth=3), pen.both(flat(oval(12, -3, 4, 5), c.ink)), flat(pen.dots([[-13, -5], [11, -5]], 1.5), c.white)]),
    solid(box(0, 18, 72, 50, 4), color, mark),
    pen.both([solid('M36-7L48 10L24 8L20-7Z', color, depth=2), inked(oval(12, -7, 7, 5), fur)]),
  ],
  flask(color, mark): [
    solid('M-11-32H11V-18A32 32 0 1 1-11-18Z', '#E9F8FF', [flat('M-40-2Q-20-10 0-2T40-2V50H-40Z', color), mark]),
    solid(box(0, -40, 18, 12, 3), c.wood, depth=2),
    inked(box(0, -31, 32, 8, 4), '#E9F8FF'),
    shine('M-23 10Q-23-2-15-8'),
  ],
  cloud(color=c.white, inside=[]): solid('M-28 22A18 18 0 0 1-30-13A24 24 0 0 1 12-22A17 17 0 0 1 33-8A15 15 0 0 1 30 22Z', color, inside),
}
