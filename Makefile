# Two commands on a fresh Debian machine: `make run` and `make test`. `make install` (PREFIX, DESTDIR)
# and `make package` (a Debian package in the build folder) install the game for the family.
BUILD      ?= build
BUILD_SAN  ?= build-san
BUILD_WEB  ?= build-web
PORT       ?= 8000
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local

.PHONY: setup configure build game run install package test check test-san bench web serve clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DDOTS_WEB_BUILD=$(abspath $(BUILD_WEB)) $(CMAKE_ARGS) > $(BUILD).configure.log || (cat $(BUILD).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs: the program, the asset pipeline and its bundles (no tests, no benchmarks).
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target dots

run: game
	@bash scripts/run.sh $(BUILD)

# The program, its bundles, the menu entry, the metainfo, the icons and the manual page under PREFIX;
# DESTDIR (from the environment or the command line) is put in front of every path. The program is
# stripped of its symbols, as in the Debian package.
install: game
	@cmake --build $(BUILD) -j $(JOBS) --target dots_desktop
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX) --strip

# dots_<version>_<arch>.deb in the build folder, its dependencies read from the program's libraries.
package: game
	@cmake --build $(BUILD) -j $(JOBS) --target dots_desktop
	@cd $(BUILD) && cpack -G DEB > cpack.log || (cat cpack.log; exit 1)
	@ls $(BUILD)/dots_*.deb

test: build web
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The quick loop for developers: the native build and its tests, without the fuzzers' long runs
# and the browser.
check: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE 'fuzz|web'

test-san: setup
	@cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOTS_SANITIZE=ON -DDOTS_BENCH=OFF > $(BUILD_SAN).configure.log || (cat $(BUILD_SAN).configure.log; exit 1)
	@cmake --build $(BUILD_SAN) -j $(JOBS)
	@cd $(BUILD_SAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -LE 'nosan|gl'
	@# Mesa's software GL keeps allocations in its compiled code that the leak checker cannot name.
	@cd $(BUILD_SAN) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -L gl -LE nosan

# The browser build: emscripten in its own folder, with the bundles of the native build (the asset
# pipeline's tools cannot be built with emscripten). Debian's emscripten needs NODE_PATH.
web: build
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(BUILD_WEB) -DDOTS_WEB=ON -DCMAKE_BUILD_TYPE=Release \
	  -DDOTS_NATIVE_BUILD=$(abspath $(BUILD)) "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" \
	  > $(BUILD_WEB).configure.log || (cat $(BUILD_WEB).configure.log; exit 1)
	@NODE_PATH=/usr/share/nodejs cmake --build $(BUILD_WEB) -j $(JOBS)

# Serves the browser build's site on this machine only and prints its address.
serve: web
	@node web/serve.js $(BUILD_WEB)/site $(PORT)

bench: build
	@bash scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_WEB) out
