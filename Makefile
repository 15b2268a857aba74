# The two commands of the README: `make run` builds and starts the game, `make test` builds and
# runs every test. Each target first installs the Debian packages its purpose needs
# (scripts/install-deps.sh) and configures its build folder from a preset of CMakePresets.json.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8000
JOBS       ?= $(shell nproc)
ARGS       ?=
# The end-to-end tests that drive a real window by a timed script can miss a moment on a loaded
# machine; a test that fails is run again, up to twice, and fails for good only if every run does.
CTEST_RETRY ?= --repeat until-pass:3

FUZZ_SECONDS ?= 60

PREFIX     ?= /usr/local

# The C++ sources clang-format and clang-tidy look at: every tracked one, and the browser build's
# stand-ins for standard headers, which have no extension.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.hpp' '*.h' 'src/backend/web/shim/*')
# The game's own folders, held to the naming rule of .clang-tidy.
GAME_DIRS = src/core src/board src/play src/progress src/colors src/localization src/ui \
            src/audio src/content src/scenes src/harness src/app
empty :=
space := $(empty) $(empty)

.PHONY: run test test-asan bench fuzz install deb check-package deps format check-format tidy \
        clean web serve-web test-web bench-web build build-tests

deps:
	@scripts/install-deps.sh run

# The desktop build. `make run` configures it without the tests (GoogleTest need not be
# installed to play); `make test` turns them on in the same folder.
$(BUILD)/CMakeCache.txt:
	@scripts/install-deps.sh run
	cmake --preset default -B $(BUILD) -DTANDEM_TESTS=OFF

build: $(BUILD)/CMakeCache.txt
	@scripts/install-deps.sh run
	cmake --build $(BUILD) -j $(JOBS)

run: $(BUILD)/CMakeCache.txt
	@scripts/install-deps.sh run
	cmake --build $(BUILD) -j $(JOBS) --target tandem
	$(BUILD)/src/app/tandem $(ARGS)

build-tests:
	@scripts/install-deps.sh test
	@grep -qs '^TANDEM_TESTS:BOOL=ON$$' $(BUILD)/CMakeCache.txt || \
	  cmake --preset default -B $(BUILD) -DTANDEM_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

test: build-tests
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_RETRY)

test-asan:
	@scripts/install-deps.sh test
	cmake --preset asan -B $(ASAN_BUILD)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp ctest --output-on-failure -j $(JOBS) $(CTEST_RETRY)

bench:
	@scripts/install-deps.sh bench
	cmake --preset bench -B $(BENCH_BUILD)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# Installs the game under PREFIX (the binary finds its content there without --content).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the same install, in $(BUILD)/.
deb: build
	cd $(BUILD) && cpack -G DEB

# The install and the .deb checked with the validators they use when present (desktop-file-validate,
# appstreamcli, lintian), which `make test` does not install.
check-package: build-tests
	@scripts/install-deps.sh package
	cd $(BUILD) && ctest --output-on-failure -R '^(InstallIntoATemporaryPrefix|DebianPackage)$$'

# Every fuzz target for FUZZ_SECONDS each, with libFuzzer under ASan + UBSan (clang).
fuzz:
	@scripts/install-deps.sh fuzz
	scripts/fuzz.sh $(FUZZ_SECONDS)

# The browser build (Emscripten, WebGL2, optimised for size) in $(WEB_BUILD)/site/: index.html,
# the service worker, tandem.js, tandem.wasm, tandem.data (content, fonts cut down to the
# letters used), the sounds, the manifest and icons; then the download sizes, gzipped.
web:
	@scripts/install-deps.sh web
	cmake --preset web -B $(WEB_BUILD) >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)
	@scripts/web_sizes.sh $(WEB_BUILD)/site

# Serves the browser build on this machine only, compressed as a web host would: open
# http://127.0.0.1:$(WEB_PORT)/ in a browser.
serve-web: web
	/usr/bin/python3 scripts/web_serve.py $(WEB_BUILD)/site $(WEB_PORT)

# The browser build played end to end in headless Chromium (the desktop build solves the level).
test-web: build web
	@scripts/install-deps.sh test-web
	/usr/bin/python3 tests/web/web_test.py $(WEB_BUILD)/site $(BUILD)/src/app/tandem content $(WEB_BUILD)/test-shots

# The browser build's first load (bytes, first frame here and on a slow phone link) and its frame
# times in headless Chromium, each against its goal.
bench-web: build web
	@scripts/install-deps.sh test-web
	/usr/bin/python3 bench/web_bench.py $(WEB_BUILD)/site $(BUILD)/src/app/tandem content

format:
	@scripts/install-deps.sh check
	clang-format -i $(FORMAT_FILES)

# Fails, naming each place, where a file differs from what `make format` would make of it.
check-format:
	@scripts/install-deps.sh check
	@clang-format --dry-run -Werror $(FORMAT_FILES)
	@echo "check-format: $(words $(FORMAT_FILES)) files match .clang-format"

# The naming rule of .clang-tidy over the game's folders, on the desktop build's compile commands
# (headers included through the sources that use them).
tidy: $(BUILD)/CMakeCache.txt
	@scripts/install-deps.sh check
	git ls-files $(foreach dir,$(GAME_DIRS),'$(dir)/*.cpp') ':!src/app/web/*' | \
	  xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD) --quiet --warnings-as-errors='*' \
	    --extra-arg=-Wno-unknown-warning-option \
	    --header-filter='/src/($(subst $(space),|,$(patsubst src/%,%,$(GAME_DIRS))))/'

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(WEB_BUILD) build-fuzz
