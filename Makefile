# The two commands a newcomer needs: `make run` to play, `make test` to test.
.PHONY: run test build bench deps clean fuzz soak kill-soak

# Inputs each fuzz target runs under `make fuzz`; FUZZ_SECONDS=N also stops each after N seconds.
FUZZ_RUNS ?= 1000000
# Days of game time the soak walks under `make soak`.
SOAK_DAYS ?= 30

deps:
	@bash tools/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/cellblock

# The sanitizer build's tests (the soak walks one day there), then every fuzz target briefly
# over its seed corpus.
test: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

# Every fuzz target long, four at a time, with a line of figures for each.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	bash fuzz/run_all.sh build/fuzz $(FUZZ_RUNS)

# A new career walked from place to place for a month of game time, under the sanitizers.
soak: deps
	cmake --preset asan
	cmake --build --preset asan
	CELLBLOCK_SOAK_DAYS=$(SOAK_DAYS) ./build/asan/cellblock_tests --gtest_filter='SoakTest.*'

# The game killed KILLS times at random instants of its saves and changes of scene: every store
# must stay whole, old or new, and each restart must go on with the career.
KILLS ?= 100
kill-soak: deps
	cmake --preset asan
	cmake --build --preset asan --target cellblock_kill_soak
	bash tools/kill_soak/kill_soak.sh ./build/asan/cellblock_kill_soak $(KILLS)

bench: build
	./build/release/cellblock_bench
	./build/release/cellblock_draw_bench

clean:
	rm -rf build
