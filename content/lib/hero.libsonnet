// What the pages of heroes have in common.
local c = import 'cards.libsonnet';
local k = import 'skill.libsonnet';

local awakenable = { params+: { skillAwakenState: 0 } };
local awakenAfter = 3;

{
  local h = self,
  // The moment at which the usual attack lands, and the one at which an ultimate does.
  strike: 0.3,
  release: 0.7,

  attack(cooldown, nodes):
    k.attack(cooldown, k.first([k.face, k.animate('attack')]) + nodes + k.at(std.min(cooldown - 0.05, 0.6), [k.end])) + awakenable,
  // Hits every foe in a volume ahead; its length is the parameter "size".
  melee(cooldown, shape, size, effect, sound, more=[]):
    h.attack(cooldown, k.at(h.strike, [k.volume(shape, k.size), k.effect(effect, 0.3, k.size) + k.facingForward, k.sound(sound, 0.6), k.damage() + k.foesInVolume]) + more)
    { params+: { size: size } },
  // Fires "count" missiles in quick succession, each of which goes through "pierce" foes and raises "hit".
  ranged(cooldown, template, sound, speed, more=[], flight='Straight', size=0.4, pierce=0):
    local options = { missileMoveSpeed: speed, missileCount: k.param('count'), missilePierceCount: k.param('pierce'), misslieScale: k.size };
    h.attack(cooldown, k.at(h.strike, [k.missile(template, 'hit', options, flight=flight), k.sound(sound, 0.6)]) + k.on('hit', [k.damage()]) + more)
    { params+: { count: 1, pierce: pierce, size: size } },
  // Ultimates run on a cooldown, which is what the hero's gauge shows.
  // It holds the stage while it lasts, and the battle catches its breath as it is released.
  ultimate(cooldown, range, nodes, animation=k.animate('ultimate'), length=1.4):
    local moment = [k.face, animation, k.voice, k.effect('Effect/skill/ultimate') + k.following, k.spotlight(length)];
    k.skill('ultimateSkill', cooldown, k.first(moment) + k.at(h.release, [k.slowTime(0.4, 0.3)]) + nodes + k.at(length, [k.end]))
    + k.ready + awakenable { use: k.nearestFoe(range) },

  // The cards that every hero has, under names of its own.
  strongerAttack(icon, title):
    c.card('attack', 'common', 3, icon, title, ['Attack damage +%s', '기본 공격 피해 +%s'], [c.attack.stronger(0.35)]),
  strongerUltimate(icon, title, what=['damage', '피해']):
    c.card('ultimate', 'common', 2, icon, title, ['Ultimate ' + what[0] + ' +%s', '궁극기 ' + what[1] + ' +%s'], [c.ultimate.stronger(0.5)]),
  extraShot(title): c.card('shots', 'rare', 2, 'arrows', title, ['Each attack fires %s more shot', '기본 공격 발사 수 +%s'], [c.attack.more('count', 1)]),
  longerReach(title):
    c.card('reach', 'rare', 2, 'range', title, ['Attack area +%s, attack speed +%s', '기본 공격 범위 +%s, 공격 속도 +%s'], [c.attack.wider(0.2), c.buff('atk_speed_up', [0.15])]),
  widerUltimate(title):
    c.card('area', 'epic', 2, 'burst', title, ['Ultimate area +%s, cooldown -%s', '궁극기 범위 +%s, 재사용 시간 -%s'], [c.ultimate.wider(0.2), c.ultimate.sooner(0.12)]),
  soonerUltimate(title): c.card('cooldown', 'epic', 2, 'hourglass', title, ['Ultimate cooldown -%s', '궁극기 재사용 시간 -%s'], [c.ultimate.sooner(0.2)]),
  awakening(icon, title, text):
    c.card('awake', 'awake', 1, icon, title, [std.strReplace(line, '%', '%%') for line in text], [c.attack.awake, c.ultimate.awake, c.buff('awake_effect', [], null)])
    { row+: { isAwake: true, openConditionCount: awakenAfter } },

  // `title` and `text` describe the ultimate; each %s of the text shows one of `numbers`.
  page(id, attack, ultimate, title, text, numbers, cards):
    local hurt = k.skill('share_on_damage', -1, k.first([k.effect('Effect/skill/hurt', 0.4) + k.onMarker('HitPoint'), k.sound('hit_heavy', 0.5)]));
    local cooldown = [line % c.number(ultimate.row.cooldown) for line in ['Cooldown: %s s', '재사용 시간: %s초']];
    k.page(id, [attack, hurt, ultimate, k.die('Effect/skill/faint', 1, 'hero_down')])
    + c.tables(id, { abilityType: 'unit', targetValue: id }, cards)
    + {
      ['tables/text/skill_%s.json' % id]: {
        ['ui.skill.title.' + id]: title,
        ['ui.skill.desc.' + id]: [text[i] % numbers + '\n' + cooldown[i] for i in [0, 1]],
      },
    },
}
