# Zelk: `make run` opens the editor, `make test` runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE := build/release
SANITIZE := build/sanitize

.PHONY: all deps build run test demo screenshots install bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELK_TESTS=OFF
	cmake --build $(RELEASE) -j $(JOBS)

run: demo

# The example bot imported and its game files generated into build/demo.
DEMO := build/demo
demo: build
	rm -rf $(DEMO) && mkdir -p $(DEMO)
	$(RELEASE)/src/cli/zelk-cli import examples/ravager.json -o $(DEMO)/ravager.zlk
	cd $(DEMO) && $(CURDIR)/$(RELEASE)/src/cli/zelk-cli generate ravager.zlk --base $(CURDIR)/$(DEMO)
	@echo "Written below $(DEMO):" && cd $(DEMO) && find . -type f ! -name ravager.zlk | sort

test: deps
	cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DZELK_SANITIZE=ON
	cmake --build $(SANITIZE) -j $(JOBS)
	cd $(SANITIZE) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
