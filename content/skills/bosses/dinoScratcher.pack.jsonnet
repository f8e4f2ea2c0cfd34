(import 'dinoScratcher.libsonnet')('dinoScratcher', '#58b85c', 1)
