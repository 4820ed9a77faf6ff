# Every target installs the Debian packages that it needs and builds into build/.

LOCALE ?= en-GB
FORMAT ?= ssml
FUZZ_SECONDS ?= 600
BENCH_SECONDS ?= 0.2
JOBS ?= $(shell nproc)

SOURCES = $(shell find bench cli examples fuzz include src tests -name '*.[ch]pp')
CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error --test-dir

.PHONY: run test all bench figures sanitize fuzz lint format clean configure configure-checks

# Speaks the sample drive: make run LOCALE=de-DE FORMAT=raw
run: configure
	@cmake --build build --target wayword_cli >&2
	@build/wayword say --locale $(LOCALE) --format $(FORMAT) examples/drive.jsonl

test: all
	$(CTEST) build

all: configure
	cmake --build build

bench: configure
	cmake --build build --target wayword_bench
	build/wayword_bench --benchmark_min_time=$(BENCH_SECONDS)

# Measures the figures of the README.
figures: all
	@scripts/install-packages figures
	@bench/figures

# The tests under AddressSanitizer and UndefinedBehaviorSanitizer, the threads under ThreadSanitizer.
sanitize: configure-checks
	cmake --build build/sanitize
	$(CTEST) build/sanitize
	@cmake --preset threads >/dev/null
	cmake --build build/threads --target wayword_surroundings_tests
	build/threads/wayword_surroundings_tests --gtest_filter='*Threads*'

# What it finds is left in build/sanitize/crash-*; give such a file to wayword_fuzz to see it again.
fuzz: configure-checks
	cmake --build build/sanitize --target wayword_fuzz
	cd build/sanitize && mkdir -p corpus && \
	  ./wayword_fuzz -fork=$(JOBS) -max_total_time=$(FUZZ_SECONDS) -max_len=1024 -len_control=0 \
	    -print_funcs=0 -timeout=10 -ignore_timeouts=0 -ignore_ooms=0 corpus

lint: configure-checks
	@clang-format --dry-run --Werror $(SOURCES)
	@echo $(filter %.cpp,$(SOURCES)) | xargs -n 4 -P $(JOBS) clang-tidy -p build/sanitize --quiet

format:
	@scripts/install-packages checks
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

configure:
	@scripts/install-packages build >&2
	@cmake --preset release >/dev/null

configure-checks:
	@scripts/install-packages build checks
	@cmake --preset sanitize >/dev/null
