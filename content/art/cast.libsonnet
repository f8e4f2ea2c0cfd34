// The heroes ready drawn, by id: `head` and `figure` about the centre of the head, `weapon` about its grip.
local chibi = import 'chibi.libsonnet';
local outfits = import 'outfits.libsonnet';
local roster = import 'roster.libsonnet';

{
  [hero.id]: {
    local outfit = outfits[hero.id](hero.look),
    grade: hero.grade,
    head: chibi.head(hero.look, outfit),
    figure: chibi.figure(hero.look, outfit),
    weapon: outfit.weapon,
  }
  for hero in roster.heroes
}
