# Propwash: `make play` to play, `make test` to run every test.
# Extra arguments for the game go after `--`, as in `make play -- --autopilot`.

BUILD_DIR := build/release
JOBS ?= $(shell nproc)

ifneq (,$(filter play,$(firstword $(MAKECMDGOALS))))
  PLAY_ARGS := $(wordlist 2,$(words $(MAKECMDGOALS)),$(MAKECMDGOALS))
  $(foreach a,$(PLAY_ARGS),$(eval $(a):;@:))
endif

.PHONY: play test build setup bench asan-test format

setup:
	@bash scripts/setup

build: setup
	@cmake --preset release >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	@$(BUILD_DIR)/app/propwash $(PLAY_ARGS)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

asan-test: setup
	@cmake --preset asan >/dev/null
	@cmake --build build/asan -j $(JOBS)
	@ctest --test-dir build/asan --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD_DIR)/bench/propwash_bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
