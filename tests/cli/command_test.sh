#!/usr/bin/env bash
# Runs the command as its users do: command_test.sh path/to/wayword
set -u
wayword=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0

built_in() { [[ $locales == *"$1 "* ]]; }
locales=$("$wayword" locales) || exit 1
built_in en-GB || { echo 'skipped: en-GB is not built in'; exit 77; }

# expect STATUS OUTPUT ERRORS ARGUMENT...; OUTPUT and ERRORS are shell patterns.
expect() {
  local status=$1 output=$2 message=$3 found
  shift 3
  found=$("$wayword" "$@" 2>"$errors"; echo "status $?")
  if [[ $found != $output"status $status" || $(<"$errors") != $message ]]; then
    printf 'wayword %s\n%s\n%s\n\n' "$*" "$found" "$(<"$errors")"
    failed=1
  fi
}

camera='{"trigger":"SAFETY_CAMERA"}'
turn='"trigger":"IMPERATIVE","maneuver_1":{"id":"JUNCTION","road_class":"URBAN","turn":"QUITE_LEFT",'
turn+='"dist_to":0,"dist_unit":"METERS","dist_to_unit":0,"next_street":[{"text":"A&B"}]}'

# A bad line costs one empty line and nothing else.
expect 1 $'Speed camera ahead.\n\n\nSpeed camera ahead.\n' \
  $'wayword: line 3: not JSON*\nwayword: line 4: maneuver_1 is missing' \
  say --locale en-GB <<<"$camera"$'\n \n{\n{"trigger":"ACTION"}\n'"$camera"

# A line's settings lie over --format, for that line only.
expect 0 $'Turn left onto A&amp;B.\nTurn left onto A&B.\n' '' say --locale en-GB --format raw \
  <(echo "{$turn,\"voice_settings\":{\"tts_output_format\":\"ssml\"}}"; echo "{$turn}")

# The Danish log stays out of the sentences.
if built_in da-DK; then
  expect 0 $'GPS-signal tabt.\n' 'SENTENCE: GPS-signal tabt.' say --locale da-DK \
    <<<'{"trigger":"GPS_SIGNAL_LOST"}'
fi

expect 2 '' '*nowhere*en-GB*' say --locale nowhere
expect 2 '' '*--format*' say --locale en-GB --format mp3
expect 2 '' '*--locale*' say
expect 2 '' '*cannot open no-such-file*' say --locale en-GB no-such-file
expect 2 '' '*cannot read .*' say --locale en-GB .
expect 0 '*en-GB *' '' locales
expect 0 '{*"description": "voice package for English (UK)"*"id": "01ENG"*"prompt_mode": "1"*' '' \
  describe en-GB
expect 0 '*onto Baker Street.*' '' --help

# Each answer comes before the next request is written.
coproc host { "$wayword" say --locale en-GB; }
echo "$camera" >&"${host[1]}"
read -r -t 60 answer <&"${host[0]}"
[[ $answer == 'Speed camera ahead.' ]] || { echo "no answer through a pipe"; failed=1; }

exit $failed
