# The two commands a newcomer needs: `make run` to play, `make test` to test.
.PHONY: run test build bench deps clean

deps:
	@bash tools/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/cellblock

test: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: build
	./build/release/cellblock_bench
	./build/release/cellblock_draw_bench

clean:
	rm -rf build
