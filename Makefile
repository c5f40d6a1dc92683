# The two set-up commands: `make run` and `make test`. Each installs what is
# missing, configures, builds, then plays or tests.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run gallery test bench docs clean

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

# The Pipwick API reference (HTML, from the public headers) in
# $(BUILD_DIR)/controls/docs/html; any Doxygen warning fails it.
docs: configure
	cmake --build $(BUILD_DIR) --target pipwick_docs
	@echo "API reference: $(BUILD_DIR)/controls/docs/html/index.html"

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR)
