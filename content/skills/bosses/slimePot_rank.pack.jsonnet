(import 'slimePot.libsonnet')('slimePot_rank', '#9be03a', 1)
