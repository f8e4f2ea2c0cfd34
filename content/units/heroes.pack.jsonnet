local cat = import 'cat.libsonnet';
local costumes = import 'costumes.libsonnet';
local roster = import 'roster.libsonnet';

{
  ['CH/playable/%s.json' % hero.id]: { children: [cat.body(hero.id, hero.look, costumes[hero.id](hero.look))] }
  for hero in roster.heroes
} + {
  // The unseen body of a formation seat or of a thing that can be hit.
  'CH/playable/999_virtualChildCat.json': {
    children: [{ name: 'Model', components: { Animator: { animations: {} }, Collider: { shape: 'capsule', center: [0, 1, 0] } } }],
  },
}
