# The two commands of the README: `make run` builds and starts the game, `make test` builds and
# runs every test. Both install missing Debian packages first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8000
JOBS       ?= $(shell nproc)
ARGS       ?=

FUZZ_SECONDS ?= 60

PREFIX     ?= /usr/local

.PHONY: run test test-asan bench fuzz install deb deps format clean web serve-web test-web bench-web

deps:
	@scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: build
build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/app/tandem $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTANDEM_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTANDEM_BENCH=ON -DTANDEM_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# Installs the game under PREFIX (the binary finds its content there without --content).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the same install, in $(BUILD)/.
deb: build
	cd $(BUILD) && cpack -G DEB

# Every fuzz target for FUZZ_SECONDS each, with libFuzzer under ASan + UBSan (clang).
fuzz: deps
	scripts/fuzz.sh $(FUZZ_SECONDS)

# The browser build (Emscripten, WebGL2, optimised for size) in $(WEB_BUILD)/site/: index.html,
# the service worker, tandem.js, tandem.wasm, tandem.data (content, fonts cut down to the
# letters used), the sounds, the manifest and icons; then the download sizes, gzipped.
web: deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)
	@scripts/web_sizes.sh $(WEB_BUILD)/site

# Serves the browser build on this machine only, compressed as a web host would: open
# http://127.0.0.1:$(WEB_PORT)/ in a browser.
serve-web: web
	/usr/bin/python3 scripts/web_serve.py $(WEB_BUILD)/site $(WEB_PORT)

# The browser build played end to end in headless Chromium (the desktop build solves the level).
test-web: build web
	/usr/bin/python3 tests/web/web_test.py $(WEB_BUILD)/site $(BUILD)/src/app/tandem content $(WEB_BUILD)/test-shots

# The browser build's first load (bytes, first frame here and on a slow phone link) and its frame
# times in headless Chromium, each against its goal.
bench-web: build web
	/usr/bin/python3 bench/web_bench.py $(WEB_BUILD)/site $(BUILD)/src/app/tandem content

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(WEB_BUILD) build-fuzz
