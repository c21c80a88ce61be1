# Zelk: `make run` opens the editor, `make test` runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE := build/release
SANITIZE := build/sanitize

.PHONY: all deps build run test demo screenshots install bench fuzz format clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELK_TESTS=OFF
	cmake --build $(RELEASE) -j $(JOBS)

# The editor runs in build/run, where it keeps its zelk.ini and defbot.ini.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  mkdir -p build/run && cd build/run && exec $(CURDIR)/$(RELEASE)/src/app/zelk; \
	else \
	  echo "zelk: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), running the example-bot demo instead"; \
	  $(MAKE) --no-print-directory demo; \
	fi

# Every window of the editor as a PNG file in build/screenshots.
screenshots: build
	rm -rf build/screenshots
	QT_QPA_PLATFORM=offscreen $(RELEASE)/src/app/screenshots/zelk-screenshots build/screenshots

# zelk, zelk-cli, the icon and the desktop file; PREFIX=/usr/local unless given.
install: build
	cmake --install $(RELEASE) $(if $(PREFIX),--prefix $(PREFIX))

# The example bot imported and its game files generated into build/demo.
DEMO := build/demo
demo: build
	rm -rf $(DEMO) && mkdir -p $(DEMO)
	$(RELEASE)/src/cli/zelk-cli import examples/ravager.json -o $(DEMO)/ravager.zlk
	cd $(DEMO) && $(CURDIR)/$(RELEASE)/src/cli/zelk-cli generate ravager.zlk --base $(CURDIR)/$(DEMO)
	@echo "Written below $(DEMO):" && cd $(DEMO) && find . -type f ! -name ravager.zlk | sort

test: deps
	@scripts/check-format.sh || { echo "zelk: the files above are not formatted: run make format"; exit 1; }
	cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DZELK_SANITIZE=ON
	cmake --build $(SANITIZE) -j $(JOBS)
	cd $(SANITIZE) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=10 FUZZ_FRESH=1

# The benchmarks (Google Benchmark), built optimised in build/bench and run
# one after the other; BENCH_ARGS go to each, e.g. BENCH_ARGS=--benchmark_filter=Read.
# A benchmark that reports an error (its bot no longer generates) fails the run.
BENCH := build/bench
bench: deps
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DZELK_BENCH=ON -DZELK_GUI=OFF -DZELK_TESTS=OFF
	cmake --build $(BENCH) --target zelk_benchmarks -j $(JOBS)
	@for b in $(BENCH)/bench/*_bench; do echo "== $$b"; $$b $(BENCH_ARGS) 2>&1 | tee $(BENCH)/last.log; \
	  if grep -q "ERROR OCCURRED" $(BENCH)/last.log; then echo "zelk: $$b reported an error"; exit 1; fi; done

# Formats every C++ file with the project's .clang-format (includes are never
# reordered); scripts/check-format.sh lists the files it would change.
CLANG_FORMAT ?= clang-format
format:
	git ls-files '*.cpp' '*.h' | xargs $(CLANG_FORMAT) --style=file -i

# Every libFuzzer target (clang) for FUZZ_SECONDS each, from the seeds in
# tests/fuzz/corpus; what they find stays in build/fuzz/corpus, crashes in
# build/fuzz/artifacts. Fails when a target fails. FUZZ_FRESH=1 starts from
# the seeds alone, so that a short run stays short.
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZELK_FUZZ=ON -DZELK_GUI=OFF -DZELK_TESTS=OFF
	cmake --build $(FUZZ) --target zelk_fuzzers -j $(JOBS)
	scripts/run-fuzzers.sh $(if $(FUZZ_FRESH),--fresh) $(FUZZ) $(FUZZ_SECONDS)

clean:
	rm -rf build
