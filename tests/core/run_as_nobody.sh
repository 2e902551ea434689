#!/bin/sh
# Runs a test program as the unprivileged user nobody. Root reads and writes whatever the
# permission bits say, so the tests of those bits skip as root; this runs them for real.
# Exits 77 (skipped) where that cannot be done: not root, or nobody cannot reach the program.
[ "$(id -u)" -eq 0 ] || exit 77
as_nobody="setpriv --reuid=65534 --regid=65534 --clear-groups"
$as_nobody test -x "$1" || exit 77
exec $as_nobody env TMPDIR=/tmp "$@"
