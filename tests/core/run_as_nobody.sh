#!/bin/sh
# Runs the named tests of a test program as the user they need, and fails unless every one of
# them passed: a test that skipped, or was renamed and so matched nothing, checked nothing.
#   run_as_nobody.sh unprivileged|two-users program test...
# unprivileged: not root, so that permission bits bind. Root runs them in a user namespace as
#   nobody, owning its files still but with no capability; failing that, as the real nobody,
#   which needs the program reachable by nobody; failing both, the tests fail.
# two-users: root, which can plant files of another user. Elsewhere they are skipped (77).
mode=$1
program=$2
shift 2
if [ $# -eq 0 ]; then
    echo "No test named" >&2
    exit 2
fi
filter=$(echo "$*" | tr ' ' ':')
in_namespace="unshare --user --map-user=65534 --map-group=65534"
as_nobody="setpriv --reuid=65534 --regid=65534 --clear-groups"

case $mode in
unprivileged)
    if [ "$(id -u)" -ne 0 ]; then
        run=""
    elif $in_namespace true 2>/dev/null; then
        run=$in_namespace
    elif $as_nobody test -x "$program"; then
        run="$as_nobody env TMPDIR=/tmp"
    else
        echo "As root, neither a user namespace nor the user nobody can run $program" >&2
        exit 1
    fi
    ;;
two-users)
    [ "$(id -u)" -eq 0 ] || exit 77
    run=""
    ;;
*)
    echo "Unknown mode $mode" >&2
    exit 2
    ;;
esac

output=$($run "$program" --gtest_filter="$filter" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit "$status"
for test in "$@"; do
    if ! printf '%s\n' "$output" | grep -qF "[       OK ] $test ("; then
        echo "$test did not run and pass" >&2
        exit 1
    fi
done
