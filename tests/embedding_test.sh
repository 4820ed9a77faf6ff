#!/usr/bin/env bash
# Builds the example in each of the ways that a host can take the library, after `make all`.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

speaks() {
  [[ $("$2") == 'After 300 metres turn left onto Baker Street.' ]]
  echo "embedding with $1 works"
}

build_example() {
  cmake -S examples -B "$folder/$1" -G Ninja "${@:2}" >/dev/null
  cmake --build "$folder/$1" >"$folder/log" || { cat "$folder/log"; exit 1; }
  speaks "$1" "$folder/$1/turn_left"
}

cmake --install build --prefix "$folder/prefix" >/dev/null
build_example find_package -DCMAKE_PREFIX_PATH="$folder/prefix"

flags=$(pkg-config --cflags --libs "$(find "$folder/prefix" -name wayword.pc)")
c++ -std=c++20 examples/turn_left.cpp $flags -o "$folder/turn_left"
speaks pkg-config "$folder/turn_left"

# With one locale, and with no package to be found anywhere.
build_example add_subdirectory -DWAYWORD_SOURCE="$PWD" -DWAYWORD_LOCALES=en-GB \
  -DCMAKE_FIND_ROOT_PATH="$folder/nothing" -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY
