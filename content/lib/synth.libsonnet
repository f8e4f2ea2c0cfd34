// Building blocks for sound recipes; tools/content/sound.py says what a layer's fields mean.
// Each function gives a list of layers, so that sounds are joined with `+`.
{
  // The pitch so many semitones above the C in the treble clef.
  hz(semitones): 523.25 * std.pow(2, semitones / 12),

  tone(wave, pitch, length, more={}): [{ wave: wave, pitch: pitch, length: length } + more],
  noise(pitch, length, more={}): self.tone('noise', pitch, length, more),
  later(seconds, layers): [layer { at: std.get(layer, 'at', 0) + seconds } for layer in layers],
  repeat(count, gap, make): std.flattenArrays([self.later(i * gap, make(i)) for i in std.range(0, count - 1)]),
  // Notes, in semitones, one after another.
  run(wave, notes, gap, length, more={}):
    self.repeat(std.length(notes), gap, function(i) self.tone(wave, self.hz(notes[i]), length, more)),
  chord(wave, notes, length, more={}): self.run(wave, notes, 0.008, length, more),

  thump(pitch, length): self.tone('sine', [pitch * 2.6, pitch, pitch * 0.7, pitch * 0.55], length) + self.noise(pitch * 10, 0.04, { gain: 0.5 }),
  whoosh(pitch, length, more={}): self.noise(pitch, length, { attack: length * 0.4, width: 0.7, decay: 1.5 } + more),
  boom(pitch, length): self.thump(pitch, length * 0.7) + self.noise([pitch * 22, pitch * 6, pitch * 3], length, { width: 1.6, decay: 3 }),
  pop(pitch): self.tone('sine', [pitch, pitch * 2.4], 0.07) + self.noise(pitch * 4, 0.015, { gain: 0.4 }),
  glitter(count, gap, gain=0.3):
    self.repeat(count, gap, function(i) self.tone('bell', self.hz([24, 31, 28, 36, 26, 33][i % 6]), 0.3, { gain: gain })),
  brass(notes, length): self.chord('saw', notes, length, { attack: 0.025, decay: 0.6, vibrato: [6, 0.006], gain: 0.5 }),

  // What cats say: the vowels that the mouth passes through.
  local i = [520, 3100],
  local e = [800, 2600],
  local a = [1250, 2000],
  local o = [820, 1300],
  local u = [480, 1000],
  words: { meow: [u, i, e, a, a, o, u], nyaa: [i, i, e, a, a, a, a], yaong: [i, a, a, o, o, u, u] },
  mew(pitch, tune, length, word=self.words.meow):
    self.tone('voice', [pitch * step for step in tune], length, { formants: word, attack: length * 0.18, decay: 0.7, vibrato: [7, 0.014] }),
}
