# The two commands of the README. Each sets up what it needs on a fresh Debian 12 machine.
BUILD_DIR ?= build
ASAN_DIR ?= build-asan
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: run test test-asan build deps configure bench clean format phone-check

run: build
	./$(BUILD_DIR)/ringfall $(ARGS)

test: build
	cd $(BUILD_DIR) && ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen ctest --output-on-failure -j $(JOBS)

# The same suite under the address and undefined-behaviour sanitizers. LeakSanitizer stops every
# thread of a process at its exit, and its tracer now and then crashes on the GL driver's threads
# ("Tracer caught signal 11"), which says nothing of the game: the software rasteriser runs here
# without its worker threads and shader-cache thread (the pictures are the same), and a failed
# test runs once more; a fault that shows every time still fails.
test-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DRINGFALL_SANITIZE=ON -DRINGFALL_BENCH=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true \
	  ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan_suppressions.txt \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --repeat until-pass:2 -j $(JOBS)

# The libFuzzer targets, built with clang in build-fuzz and run together (see fuzz/README.md).
FUZZ_SECONDS ?= 600
.PHONY: fuzz
fuzz:
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash tools/fuzz.sh

# The game built as a phone builds it, GLES 3 only and no desktop GL or X11 (docs/android.md).
# Not part of `test`: it compiles the game a second time, into build-phone.
PHONE_CMAKE_ARGS ?=
phone-check: deps
	cmake --preset phone-check $(PHONE_CMAKE_ARGS)
	cmake --build --preset phone-check -j $(JOBS)
	ctest --preset phone-check -j $(JOBS)

# The libraries of the browser build, from Debian's source packages, into build-web/prefix
# (docs/web.md). Not part of `test`: a clean build takes minutes and needs emscripten.
.PHONY: web-libs web web-test web-run
web-libs:
	JOBS=$(JOBS) bash tools/web/build_libraries.sh

# The game as a page for a phone's browser, into build-web/site (docs/web.md).
web: deps web-libs
	JOBS=$(JOBS) bash tools/web/build_site.sh

# The page in headless Chromium, shaped as a phone (tests/web). WEB_TEST_ARGS="--only NAME" picks cases.
WEB_TEST_ARGS ?=
web-test: web
	bash tools/web/run_tests.sh $(WEB_TEST_ARGS)

# Builds the page and serves it; WEB_HOST=0.0.0.0 lets a phone on the same network reach it.
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
web-run: web
	node tools/web/serve.mjs --dir build-web/site --host $(WEB_HOST) --port $(WEB_PORT)

# The soak of the saved stores and the bots (minutes, not part of test): 1,000 kills during store
# writes, every truncation and 300 bit flips of each store, then 100 tower levels and both
# side-mode bots on the sanitized build. SOAK_ARGS adds options of ringfall_soak (--help).
.PHONY: soak
soak: build
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DRINGFALL_SANITIZE=ON -DRINGFALL_BENCH=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS) --target ringfall
	./$(BUILD_DIR)/ringfall_soak --exe ./$(BUILD_DIR)/ringfall --asan-exe ./$(ASAN_DIR)/ringfall $(SOAK_ARGS)

bench: build
	./$(BUILD_DIR)/bench/ringfall_bench

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

deps:
	@bash tools/install_deps.sh

format:
	find app harness platform game shell helix services localization modes scenes tests bench tools -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
