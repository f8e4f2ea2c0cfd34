(import 'magicPenguin.libsonnet')('magicPenguin', '#5fc9ff', 0)
