#!/usr/bin/env bash
# The program finds the response window's module in its own folder, through a symbolic link too,
# as installed: the built program opens the window from the module built beside it, and a copy
# of the program with no module beside it names the missing file and calculates on, as it does
# with a module cut short (which would kill it in the dynamic loader) or a FIFO (which would
# freeze it) in the module's place.
# Usage: response_module_beside_program.sh PROGRAM PROBE
set -euo pipefail
program=$1 probe=$2

# A program built with AddressSanitizer wants its runtime first among the preloaded libraries.
preload=$probe
sanitizer=$(ldd "$program" | awk '$1 ~ /^libasan\./ { print $3 }')
[[ -z $sanitizer ]] || preload=$sanitizer:$probe

folder=$(realpath "$(mktemp -d)")
trap 'rm -rf "$folder"' EXIT
mkdir -m 700 "$folder/run"
run() { # expectation, program
    XDG_RUNTIME_DIR=$folder/run VENTORA_PROBE=$1 timeout 60 env LD_PRELOAD="$preload" "$2"
}

run window "$program"

mkdir "$folder/alone" "$folder/bin"
cp "$program" "$(dirname "$program")/Ventora.rtf" "$folder/alone/"
ln -s ../alone/ventora "$folder/bin/ventora"
module=$folder/alone/libventora_response_window.so
expect_error() { # what the error must say
    shown=$(run error "$folder/bin/ventora")
    echo "$shown"
    [[ $shown == *"$module: $1"* ]] || { echo "the error does not say: $module: $1" >&2; exit 1; }
}
expect_error "the file does not exist"
head -c 4096 "$(dirname "$program")/libventora_response_window.so" >"$module"
expect_error "the file is cut short: it has 4096 bytes of the "
rm "$module"
mkfifo "$module"
expect_error "it is a FIFO, not a module file"
