# The two commands a newcomer needs: `make run` and `make test`.
# Both install what is missing first.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 20

.PHONY: setup build run test asan bench fuzz format clean

setup:
	@scripts/setup

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	@scripts/run

test: build
	@ctest --preset default -j $(JOBS)

asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

bench: build
	@scripts/bench

fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/fuzz $(FUZZ_SECONDS)

format: setup
	@git ls-files '*.cpp' '*.hpp' | xargs clang-format -i --style=file

clean:
	rm -rf build
