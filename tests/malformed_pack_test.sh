#!/usr/bin/env bash
# A malformed pack stops the build with its file and id: malformed_pack_test.sh path/to/cmake
set -u
cmake=$1
root=$(dirname "$0")/..
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0

# expect FILE SED-SCRIPT MESSAGE
expect() {
  cp -r "$root/src/translations/en-GB" "$folder"
  sed -i "$2" "$folder/en-GB/$1"
  if said=$("$cmake" -DPACK="$folder/en-GB" -DOUTPUT="$folder/pack.cpp" \
      -P "$root/cmake/generate_pack.cmake" 2>&1) || [[ $(echo $said) != *"$1: $3"* ]]; then
    printf 'expected %s: %s\n%s\n' "$1" "$3" "$said"
    failed=1
  fi
}

expect clauses.json '$d' 'the file is not a JSON object'
expect clauses.json 's/"now"/7/' 'nav.clause.INTERVAL.now is not a text'
expect clauses.json 's/{DISTANCE}/{DISTANCE/' 'nav.clause.INTERVAL.afterdistance holds a brace'
expect templates.json 's/gpsrestored/gpslost/' 'nav.gpslost is there twice'
expect variables.json 's/nav.variable.SIDE.left/SIDE.left/' 'SIDE.left is not an id'
expect skin.json 's/marc_code/code/' 'marc_code is missing'
expect skin.json 's/en-GB/en-IE/' 'language_code is not the name of the folder'

exit $failed
