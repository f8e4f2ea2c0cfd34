(import 'slimePot.libsonnet')('slimePot', '#f0522d', 0)
