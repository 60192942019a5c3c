# The commands a newcomer needs; each installs what is missing first.
WERROR ?= ON
JOBS   ?= $(shell nproc)

FUZZ_SECONDS ?= 60

# Flags for the game that `make play` starts, e.g. make play ARGS="--lang zh-Hans".
ARGS ?=

.PHONY: play game test test-asan bench build deps soak fuzz

deps:
	@./scripts/install-deps.sh

build: deps
	@cmake --preset default -DMIREL_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset default -j $(JOBS)

# The game and its content only: the tests and benchmarks are built by `make test` and `make bench`.
game: deps
	@cmake --preset default -DMIREL_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset default -j $(JOBS) --target mirel mirel_art mirel_content_check

play: game
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: run 'build/bin/mirel --headless --seconds 5 --screenshot shot.png $(ARGS)' instead."; \
	else build/bin/mirel $(ARGS); fi

test: build
	@ctest --preset default -j $(JOBS)

# Leaks are reported; the platform libraries' process-lifetime allocations are suppressed by
# library in tests/lsan.supp. A sanitizer finding exits 23, never the 1 or 2 a game run may be
# expected to end with, so a leak in a run that is meant to fail still fails its test.
test-asan: export ASAN_OPTIONS = detect_leaks=1:exitcode=23
test-asan: export UBSAN_OPTIONS = print_stacktrace=1:exitcode=23
test-asan: export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
test-asan: deps
	@cmake --preset asan -DMIREL_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

bench: deps
	@cmake --preset release -DMIREL_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build-release/bin/bench_*; do echo "== $$b"; "$$b" || exit 1; done

# Ten contests in one headless run; fails unless memory, descriptors and texture bytes stay flat.
soak: build
	@./scripts/soak.sh build/bin/mirel

# Each fuzz target for FUZZ_SECONDS, seeded from the shipped content; a crash is saved under
# fuzz/regressions/<target>/, where `make test` replays it from then on. Built with clang, whose
# warnings differ from GCC's: the warnings-as-errors gate stays with the GCC builds.
fuzz:
	@./scripts/install-deps.sh fuzz
	@cmake --preset fuzz -DMIREL_WERROR=OFF >/dev/null
	@ASAN_OPTIONS=detect_leaks=0 cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets
	@./scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS) $(JOBS)
