(import 'magicPenguin.libsonnet')('magicPenguin_rank', '#f07ad0', 1)
