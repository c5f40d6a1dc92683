# The two set-up commands: `make run` and `make test`. Each installs what is
# missing, configures, builds, then plays or tests.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
PACKAGE_DIR ?= build-package
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run gallery test bench package clean

all: build

deps:
	./scripts/install-deps

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -x $(BUILD_DIR)/game/tallyhop ]; then $(BUILD_DIR)/game/tallyhop; \
	else $(BUILD_DIR)/controls/gallery/pipwick-gallery; fi

gallery: build
	$(BUILD_DIR)/controls/gallery/pipwick-gallery

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYHOP_BUILD_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@if [ -x bench/run ]; then BENCH_DIR=$(BENCH_DIR) bench/run; else echo "no benchmarks yet"; fi

# The Debian packages of the committed tree, built from a clean copy of it in
# $(PACKAGE_DIR) (where the .deb files land), then checked with lintian.
package:
	./scripts/install-deps --package
	@git diff --quiet HEAD -- || echo "make package: uncommitted changes are left out" >&2
	rm -rf $(PACKAGE_DIR)
	mkdir -p $(PACKAGE_DIR)/source
	git archive HEAD | tar -x -C $(PACKAGE_DIR)/source
	cd $(PACKAGE_DIR)/source && dpkg-buildpackage -us -uc -b -j$(JOBS)
	lintian --fail-on error,warning $(PACKAGE_DIR)/*.changes

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(PACKAGE_DIR)
