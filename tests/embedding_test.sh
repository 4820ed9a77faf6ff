#!/usr/bin/env bash
# Builds the library in each of the ways that a host can take it, after `make all` with GCC.
set -Eeuo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages build embedding
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
trap 'echo "embedding test failed at line $LINENO" >&2' ERR

# build NAME SOURCE TARGET CMAKE-OPTION...
build() {
  cmake -S "$2" -B "$folder/$1" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${@:4}" >/dev/null
  cmake --build "$folder/$1" --target "$3" >"$folder/log" || { cat "$folder/log"; exit 1; }
}

speaks() {
  [[ $("$2") == 'After 300 metres turn left onto Baker Street.' ]]
  echo "embedding with $1 works"
}

build_example() {
  build "$1" examples turn_left "${@:2}"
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

# build_host NAME FLAGS CMAKE-OPTION...
build_host() {
  build "$1" tests/host host -DCMAKE_CXX_FLAGS="$2" "${@:3}"
  "$folder/$1/host"
  echo "$1 with $2 refuses a distance that is not finite"
}

build_host g++ '-O0 -fno-exceptions -ffast-math' -DCMAKE_CXX_COMPILER=g++
build_host clang++ '-O2 -fno-exceptions -ffast-math' -DCMAKE_CXX_COMPILER=clang++-16 \
  -DWAYWORD_LOCALES='da-DK;ja-JP' -DWAYWORD_INSTALL=ON

cmake --install "$folder/g++" --prefix "$folder/unasked" >/dev/null
[[ $(find "$folder/unasked" -type f) == "$folder/unasked/bin/host" ]]
cmake --install "$folder/clang++" --prefix "$folder/asked" >/dev/null
[[ -f $folder/asked/include/wayword/voice_package.hpp ]]
echo "a host installs the library only if it asks to"

# The sample drive, and numeric texts, which it has none of.
for numeral in 2.50 .3 12.5e-1 0x12c 0x1.8p1; do
  printf '{"trigger":"RANGE","maneuver_1":{"id":"UTURN","dist_to":300,"dist_unit":"MILES",%s}}\n' \
    "\"dist_to_unit\":\"$numeral\""
done | cat examples/drive.jsonl - >"$folder/requests"

speak_everything() {
  local locale format
  for locale in $("$1" locales | cut -d' ' -f1); do
    for format in ssml raw tts01; do
      "$1" say --locale "$locale" --format "$format" "$folder/requests" 2>&1
    done
  done
}

build libc++ . wayword_cli -DWAYWORD_BUILD_TOOLS=ON -DCMAKE_CXX_COMPILER=clang++-16 \
  -DCMAKE_CXX_FLAGS=-stdlib=libc++
speak_everything build/wayword >"$folder/expected"
speak_everything "$folder/libc++/wayword" >"$folder/spoken"
diff "$folder/expected" "$folder/spoken"
echo "libc++ speaks as GCC does in $("$folder/libc++/wayword" locales | wc -l) locales"

build armhf . wayword -DCMAKE_CXX_COMPILER=arm-linux-gnueabihf-g++
echo "32-bit ARM builds without a warning"
