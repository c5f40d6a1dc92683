# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two set-up commands: `make run` and `make test`. Each installs what is
# missing, configures, builds, then plays or tests.
BUILD_DIR ?= build
RUN_DIR ?= build-run
BENCH_DIR ?= build-bench
PACKAGE_DIR ?= build-package
JOBS ?= $(shell nproc)
# A developer's build stops at the first bounds fault in the code itself too.
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPWICK_ASSERTIONS=ON

.PHONY: all deps run-deps configure build run gallery screenshots test bench docs pictures package clean test-asan fuzz check-install translations

all: build

deps:
	./scripts/install-deps

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Playing needs the game, its sound plugin, the Hall of Fame and the library,
# and none of the test tools: a build folder of its own without the tests, the
# gallery or the Designer plugin, and only the packages of install-deps --run.
# RUN_ARGS goes to the program (RUN_ARGS=--no-splash).
RUN_ARGS ?=
run-deps:
	./scripts/install-deps --run

$(RUN_DIR)/build.ninja: | run-deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DPIPWICK_BUILD_GALLERY=OFF -DPIPWICK_BUILD_DESIGNER_PLUGIN=OFF

run: run-deps $(RUN_DIR)/build.ninja
	cmake --build $(RUN_DIR) -j $(JOBS) --target tallyhop tallyhop_sound
	$(RUN_DIR)/game/tallyhop $(RUN_ARGS)

gallery: build
	$(BUILD_DIR)/controls/gallery/pipwick-gallery

# The README's pictures, taken from the running game offscreen.
screenshots: build
	./scripts/make-screenshots $(BUILD_DIR)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYHOP_BUILD_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@if [ -x bench/run ]; then BENCH_DIR=$(BENCH_DIR) bench/run; else echo "no benchmarks yet"; fi

# The Debian packages of the committed tree, built from a clean copy of it in
# $(PACKAGE_DIR) (where the .deb files land) and checked with lintian; then
# built again with the nocheck profile and once more in another folder, each
# the same byte for byte (scripts/build-packages). Package builds are heavy:
# PACKAGE_JOBS is their -j.
PACKAGE_JOBS ?= $(JOBS)
package:
	./scripts/install-deps --package
	./scripts/build-packages --jobs $(PACKAGE_JOBS) $(PACKAGE_DIR)

# The packages of `make package` installed and used: the game deals a game
# offscreen, an outside project builds on the library with find_package, the
# Designer plugin loads. They go into a scratch folder unless
# CHECK_INSTALL_FLAGS=--system, which installs them into this machine with
# apt-get (root only) and removes them afterwards; see scripts/check-install.
CHECK_INSTALL_FLAGS ?=
check-install: package
	./scripts/check-install $(CHECK_INSTALL_FLAGS) $(PACKAGE_DIR)

# Hardening tools: the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the libFuzzer targets (clang), each in a
# build folder of its own.
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
# Seconds of fuzzing per target, and events of the monkey test.
FUZZ_SECONDS ?= 60
MONKEY_EVENTS ?= 100000
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# strict_string_checks wants every string NUL-terminated, which strndup()
# does not ask of its argument; libxkbcommon-x11 hands it counted names, so
# its check is off, or every test on an X server would fail outside our code.
SANITIZER_ENV = ASAN_OPTIONS=intercept_strndup=0:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-asan: deps
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS) -D_GLIBCXX_ASSERTIONS" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	  -DPIPWICK_BUILD_DESIGNER_PLUGIN=OFF -DPIPWICK_BUILD_GALLERY=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

fuzz: build
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTALLYHOP_BUILD_FUZZ=ON -DBUILD_TESTING=OFF \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $(SANITIZE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	  -DPIPWICK_BUILD_DESIGNER_PLUGIN=OFF -DPIPWICK_BUILD_GALLERY=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	$(SANITIZER_ENV) FUZZ_DIR=$(FUZZ_DIR) FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run
	@if [ -x $(BUILD_DIR)/game/tests/tst_monkey ]; then \
	  echo "monkey test: $(MONKEY_EVENTS) events"; \
	  runtime=$$(mktemp -d) && chmod 700 $$runtime && \
	  QT_QPA_PLATFORM=offscreen HOME=$$runtime XDG_DATA_HOME=$$runtime/.local/share \
	  XDG_CONFIG_HOME=$$runtime/.config XDG_CACHE_HOME=$$runtime/.cache \
	  XDG_RUNTIME_DIR=$$runtime TALLYHOP_NO_SPLASH=1 LANGUAGE=en \
	  TALLYHOP_MONKEY_EVENTS=$(MONKEY_EVENTS) \
	  $(BUILD_DIR)/game/tests/tst_monkey; status=$$?; rm -rf $$runtime; exit $$status; \
	else echo "no monkey test in $(BUILD_DIR) yet: skipped"; fi

# Brings the .ts files up to date with the texts of the sources (lupdate),
# and the desktop entry's and metainfo's .po files with their templates
# (xgettext, msgmerge); then translate what is new with Qt Linguist (linguist6)
# and in the .po files, and commit.
translations: configure
	cmake --build $(BUILD_DIR) --target update_translations update_desktop_translations

# The Pipwick API reference (HTML, from the public headers, with a picture of
# each control) in $(BUILD_DIR)/controls/docs/html, and pipwick.qch beside it
# for Qt Assistant and Qt Creator; any Doxygen warning fails it.
docs: configure
	cmake --build $(BUILD_DIR) --target pipwick_docs
	@echo "API reference: $(BUILD_DIR)/controls/docs/html/index.html"

# The README's pictures of the controls, drawn again by the controls
# themselves; commit them when a control's look changed.
pictures: configure
	cmake --build $(BUILD_DIR) --target pipwick_pictures
	$(BUILD_DIR)/controls/docs/pipwick_pictures controls/docs/pictures

clean:
	rm -rf $(BUILD_DIR) $(RUN_DIR) $(BENCH_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(PACKAGE_DIR)
