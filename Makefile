# The two entry points: `make run` starts the word processor, `make test` builds and runs every test
# (and compiles the benchmarks, so that they keep compiling; `make bench` builds them optimised to run).
# Both trees keep line tables only (-g1): a debugger and the sanitizers' reports still name file and line, and a
# cold build spends far less time writing and assembling debug information.
JOBS ?= $(shell nproc)
RUN_TREE := build/run
TEST_TREE := build/test
GENERATOR := -G Ninja

# Compiled objects do not depend on where the clone lies, so a fresh clone elsewhere (as CI makes)
# reuses the compile cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
# Room for the trees a developer keeps (run, test, bench, fuzz) beside a clean clone's, so that none evicts another.
export CCACHE_MAXSIZE ?= 20G
# The test programs' precompiled headers are made again in every tree; their stamps must not keep the cache from
# the objects that use them.
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: run run-quendar test deps build-run build-test bench fuzz clean

deps:
	@scripts/install-deps

build-run: deps
	cmake -S . -B $(RUN_TREE) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBREL_TESTS=OFF \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
	cmake --build $(RUN_TREE) -j $(JOBS)

run: build-run
	@scripts/run-ombrel $(RUN_TREE)/bin/ombrel

run-quendar: build-run
	@scripts/run-ombrel $(RUN_TREE)/bin/quendar

build-test: deps
	cmake -S . -B $(TEST_TREE) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DOMBREL_SANITIZE=ON -DOMBREL_TESTS=ON -DOMBREL_BENCH=ON \
		-DOMBREL_BENCH_SCRIPTS=OFF -DOMBREL_BENCH_LINK=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1
	cmake --build $(TEST_TREE) -j $(JOBS)

test: build-test
	cd $(TEST_TREE) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DOMBREL_BENCH=ON
	cmake --build build/bench -j $(JOBS)

# libFuzzer harnesses (clang); not part of `make test`, which replays their kept inputs.
fuzz:
	@scripts/install-deps fuzz
	CXX=clang++ cmake -S . -B build/fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBREL_FUZZ=ON -DOMBREL_TESTS=OFF
	cmake --build build/fuzz -j $(JOBS)

clean:
	rm -rf build
