# Every target installs the Debian packages that it needs and builds into build/.

LOCALE ?= en-GB
FORMAT ?= ssml

SOURCES = $(shell find cli examples include src tests -name '*.[ch]pp')

.PHONY: run test all format clean configure

run: configure ## Speak the sample drive: make run LOCALE=de-DE FORMAT=raw
	@cmake --build build --target wayword_cli >&2
	@build/wayword say --locale $(LOCALE) --format $(FORMAT) examples/drive.jsonl

test: all ## Run the tests
	ctest --test-dir build --parallel $(shell nproc) --output-on-failure --no-tests=error

all: configure ## Build the library and all its tools
	cmake --build build

format: ## Format the sources
	@scripts/install-packages checks >&2
	clang-format -i $(SOURCES)

clean: ## Remove all that was built
	rm -rf build

configure:
	@scripts/install-packages build >&2
	@cmake --preset release --log-level=WARNING >/dev/null
