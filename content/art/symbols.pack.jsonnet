// Every symbol three ways: bare for tabs and buttons, on a tile for ability cards, and as the badge of a state.
local palette = import 'palette.libsonnet';
local pen = import 'pen.libsonnet';
local symbols = import 'symbols.libsonnet';
local tiles = import 'tiles.libsonnet';

pen.icons('Etc/', symbols, function(symbol) pen.icon(symbol.parts))
+ pen.icons('card/', symbols, function(symbol) pen.square(tiles.card(palette.tones[symbol.tone], pen.at(0, 0, pen.bold(symbol.parts), 0.78)), 224))
+ pen.icons('buf/', symbols, function(symbol) pen.square(tiles.badge(palette.tones[symbol.tone], symbol.parts, 0.8), 80))
