(import 'dinoScratcher.libsonnet')('equipBoss_dark_dinoScratcher', '#a96bf0', 0.85)
