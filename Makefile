# A thin front for the CMake presets. Each target installs what is missing and builds what it needs.

JOBS ?= $(shell nproc)
CODE = $(shell find src tests tools -name '*.h' -o -name '*.cpp')
JSONNET = $(shell find content -name '*.jsonnet' -o -name '*.libsonnet')

.PHONY: run run-dev build test sanitize soak bench pace format check-format packages clean

run: build
	build/release/velmora

run-dev: build
	build/release/velmora --developer --data-dir build/developer-data

build: packages build/release/build.ninja
	cmake --build build/release -j$(JOBS)

test: test-release

sanitize: test-sanitize

test-%: packages build/%/build.ninja
	cmake --build build/$* -j$(JOBS) --target all tests
	ctest --test-dir build/$* -j$(JOBS) --output-on-failure --no-tests=error

soak: packages build/sanitize/build.ninja
	cmake --build build/sanitize -j$(JOBS) --target velmora-soak content
	build/sanitize/velmora-soak

bench: build
	@build/release/velmora-bench

# A plain player's climb over several seeds; then the same floors standing still.
pace: build
	@build/release/velmora-drive pace
	@build/release/velmora-drive pace --stand-still --floors 16 --tries 1

format: packages
	@clang-format -i $(CODE)
	@jsonnetfmt -i $(JSONNET)

check-format: packages
	@clang-format --dry-run --Werror $(CODE)
	@jsonnetfmt --test $(JSONNET) || { echo "Some Jsonnet is not formatted: run make format."; exit 1; }

packages:
	@tools/install-packages packages.txt

clean:
	rm -rf build

.PRECIOUS: build/%/build.ninja
build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
