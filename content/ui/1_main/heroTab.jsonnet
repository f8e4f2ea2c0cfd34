// PENDING: the page.
(import 'ui.libsonnet').window([])
