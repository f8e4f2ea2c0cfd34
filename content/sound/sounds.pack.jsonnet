// The effects, and the lists through which the game finds them and the music.
local effects = import 'effects.libsonnet';

local music = ['main', 'battle', 'battle_field', 'boss', 'randomBoxLobby'];
local variants(recipes) = if std.isArray(recipes) then recipes else [recipes];
local files = [
  {
    category: category,
    group: group,
    name: if i == 0 then group else group + '_' + (i + 1),
    recipe: variants(effects[category][group])[i],
    loop: 'loop' in self.recipe,
  }
  for category in std.objectFields(effects)
  for group in std.objectFields(effects[category])
  for i in std.range(0, std.length(variants(effects[category][group])) - 1)
] + [{ category: 'BGM', group: name, name: name, loop: true } for name in music];

local path(file) = 'AudioClip/' + file.category + '/' + file.name;
local clipMap(category) = { [category + '.' + file.name]: path(file) for file in files if file.category == category };

{ [path(file) + '.sfx']: file.recipe for file in files if 'recipe' in file } + {
  'AudioData.json': { bgmAudioClipMap: clipMap('BGM'), uiAudioClipMap: clipMap('UI'), sfxAudioClipMap: clipMap('SFX') },
  'tables/SoundFileData.json': [
    { fileName: file.name, soundGroupId: file.group, category: file.category, loop: file.loop }
    for file in files
  ],
}
