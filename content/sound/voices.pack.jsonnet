// Each hero's two battle cries and greeting. Cats have an accent: they mew differently in each voice language.
local roster = import 'roster.libsonnet';
local s = import 'synth.libsonnet';

local accents = { en: s.words.meow, jp: s.words.nyaa, kr: s.words.yaong };
local pitchOfClass = { tanker: 340, meleeAttacker: 450, rangedAttacker: 580, supporter: 650, healer: 720 };
local tunes = [[1, 1.3, 1.2, 0.9], [0.9, 1.1, 1.45], [1.3, 1.35, 1, 0.85], [1, 1.25, 1, 1.3], [0.85, 1.4, 1.35, 1.1]];

local clips(index, word) =
  local pitch = pitchOfClass[roster.heroes[index].class] * (0.88 + 0.04 * (index * 3 % 7));
  local mew(turn, length) = s.mew(pitch, tunes[(index + turn) % std.length(tunes)], length, word);
  {
    'skill.01': mew(0, 0.42),
    'skill.02': mew(1, 0.16) + s.later(0.2, mew(2, 0.34)),
    'randomBox.dialog': mew(1, 0.22) + s.later(0.3, mew(3, 0.2)) + s.later(0.62, mew(0, 0.7)),
  };

{
  [std.join('', ['AudioClip/VOICE/', language, '/', id, '/cv.', id, '.', name, '.sfx'])]: { layers: said[name], level: -19 }
  for index in std.range(0, std.length(roster.heroes) - 1)
  for id in [roster.heroes[index].id]
  for language in std.objectFields(accents)
  for said in [clips(index, accents[language])]
  for name in std.objectFields(said)
} + {
  'tables/VoiceData.json': [{ clipName: 'skill' }, { clipName: 'randomBox.dialog', useMultiple: false }],
}
