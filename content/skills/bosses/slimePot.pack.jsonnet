local m = import 'monster.libsonnet';

(import 'slimePot.libsonnet')('slimePot', '#f0522d', 0)
+ m.line('slimePot', ["Something's boiling… and it's YOU!", '뭔가 끓고 있지… 바로 너희들이야!'])
