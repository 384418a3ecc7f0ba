#!/usr/bin/env bash
# run-scenario.sh DRIVER FILE — runs a scenario and compares what the driver prints.
#
# In FILE, every line is an action for the driver except:
#   "= TEXT"    a line the driver must print on standard output, in order
#   "!= TEXT"   a line it must print on standard error
#   "#exit N"   the exit status it must end with (0 when absent)
# and "@TMP@" anywhere stands for a folder of the run's own, for files the scenario writes.
set -uo pipefail
driver="$1"
file="$2"

expected_status=$(sed -n 's/^#exit \([0-9][0-9]*\)$/\1/p' "$file")
expected_status=${expected_status:-0}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir "$tmp/files"
grep -v -e '^= ' -e '^!= ' "$file" | sed "s|@TMP@|$tmp/files|g" >"$tmp/input"
sed -n 's/^= //p' "$file" | sed "s|@TMP@|$tmp/files|g" >"$tmp/expected.out"
sed -n 's/^!= //p' "$file" | sed "s|@TMP@|$tmp/files|g" >"$tmp/expected.err"

timeout 50 "$driver" <"$tmp/input" >"$tmp/actual.out" 2>"$tmp/actual.err"
status=$?

ok=1
if ! diff -u "$tmp/expected.out" "$tmp/actual.out" >"$tmp/diff.out"; then
    echo "standard output differs (- expected, + printed):"
    cat "$tmp/diff.out"
    ok=0
fi
if ! diff -u "$tmp/expected.err" "$tmp/actual.err" >"$tmp/diff.err"; then
    echo "standard error differs (- expected, + printed):"
    cat "$tmp/diff.err"
    ok=0
fi
if [ "$status" != "$expected_status" ]; then
    echo "exit status $status, expected $expected_status"
    ok=0
fi
[ "$ok" = 1 ]
