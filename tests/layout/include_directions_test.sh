#!/usr/bin/env bash
# The include check on a small tree of its own: each include below either holds or must be
# named, with its file and line, whatever way it is written (from the root, beside the file,
# climbing out with "..", in angle brackets). A window's room reaches another room through its
# factory header alone.
# Usage: include_directions_test.sh CHECK
set -euo pipefail
check=$1

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
git init --quiet

# file | include as written | "ok" or the path the check must name
cases='sheet/field.cpp     | "sheet/field.h"            | ok
sheet/field.cpp            | "field.h"                  | ok
sheet/field.cpp            | "ui/guard.h"               | ui/guard.h
sheet/field.cpp            | "../ui/guard.h"            | ui/guard.h
sheet/field.cpp            | <ui/guard.h>               | ui/guard.h
sheet/field.cpp            | "files/writer.h"           | files/writer.h
sheet/field.cpp            | "response/model.h"         | response/model.h
files/writer.cpp           | "sheet/field.h"            | ok
files/writer.cpp           | "writer.h"                 | ok
files/writer.cpp           | "design/design.h"          | design/design.h
files/writer.cpp           | "../design/design.h"       | design/design.h
files/writer.cpp           | "response/model.h"         | response/model.h
files/writer.cpp           | "rtf/reader.h"             | rtf/reader.h
design/design.cpp          | "sheet/field.h"            | ok
design/design.cpp          | "files/writer.h"           | ok
design/design.cpp          | "design.h"                 | ok
design/design.cpp          | "response/model.h"         | response/model.h
design/design.cpp          | "drivers/library.h"        | drivers/library.h
response/model.cpp         | "../sheet/field.h"         | ok
response/model.cpp         | "design/design.h"          | ok
response/model.cpp         | "drivers/library.h"        | drivers/library.h
response/model.cpp         | "construction/plan.h"      | construction/plan.h
response/model.cpp         | "ui/guard.h"               | ui/guard.h
drivers/library.cpp        | "design/design.h"          | ok
drivers/library.cpp        | "response/model.h"         | response/model.h
construction/plan.cpp      | "response/model.h"         | ok
construction/plan.cpp      | "drivers/library.h"        | ok
construction/plan.cpp      | "ui/guard.h"               | ui/guard.h
construction/plan.cpp      | "fit/search.h"             | fit/search.h
fit/search.cpp             | "construction/plan.h"      | ok
fit/search.cpp             | "search.h"                 | ok
fit/search.cpp             | "ui/guard.h"               | ui/guard.h
ui/guard.cpp               | "fit/search.h"             | ok
rtf/reader.cpp             | "reader.h"                 | ok
rtf/reader.cpp             | "sheet/field.h"            | sheet/field.h
ui/guard.cpp               | "guard.h"                  | ok
ui/guard.cpp               | "sheet/field.h"            | ok
ui/guard.cpp               | "main_window/form.h"       | ui/main_window/form.h
ui/main_window/form.cpp    | "ui/guard.h"               | ok
ui/main_window/form.cpp    | "form.h"                   | ok
ui/main_window/form.cpp    | "design/design.h"          | ok
ui/main_window/form.cpp    | "rtf/reader.h"             | ok
ui/main_window/form.cpp    | "app/dialogs.h"            | app/dialogs.h
ui/main_window/form.cpp    | "ui/response_window/response_window_factory.h" | ok
ui/main_window/form.cpp    | "../response_window/response_window_factory.h" | ok
ui/main_window/form.cpp    | "ui/response_window/chart.h" | ui/response_window/chart.h
ui/main_window/form.cpp    | "../response_window/chart.h" | ui/response_window/chart.h
ui/main_window/form.cpp    | <ui/response_window/chart.h> | ui/response_window/chart.h
ui/response_window/chart.cpp | "ui/main_window/form.h"  | ui/main_window/form.h
ui/main_window/form.cpp    | "ui/help/help_window_factory.h" | ok
ui/main_window/form.cpp    | "ui/help/form_help.h"      | ui/help/form_help.h
app/main.cpp               | "app/dialogs.h"            | ok
app/main.cpp               | "ui/main_window/form.h"    | ok
tests/form_test.cpp        | "ui/main_window/form.h"    | ok
tests/form_test.cpp        | "form_test.moc"            | ok
tests/form_test.cpp        | <QWidget>                  | ok
tests/form_test.cpp        | "../app/dialogs.h"         | app/dialogs.h
tests/form_test.cpp        | "../../app/dialogs.h"      | ok'

for header in sheet/field.h files/writer.h design/design.h response/model.h rtf/reader.h \
    fit/search.h \
    ui/guard.h ui/main_window/form.h ui/response_window/chart.h \
    ui/response_window/response_window_factory.h ui/help/help_window_factory.h \
    ui/help/form_help.h app/dialogs.h; do
    mkdir -p "$(dirname "$header")"
    echo '#pragma once' >"$header"
done
expected=()
while IFS='|' read -r file include verdict; do
    read -r file <<<"$file"
    read -r include <<<"$include"
    read -r verdict <<<"$verdict"
    mkdir -p "$(dirname "$file")"
    echo "#include $include" >>"$file"
    if [[ $verdict != ok ]]; then
        line=$(wc -l <"$file")
        expected+=("$file:$line: $verdict")
    fi
done <<<"$cases"

status=0
"$check" "$tree" >/dev/null 2>"$tree/said" || status=$?
((status == 1)) || { echo "the check exited with $status, not 1" >&2; exit 1; }

# Each message as "file:line: named path", the path being the resolved one where it is shown.
named=$(sed -E 's/^([^:]+:[0-9]+): includes .*([<"(])([^>")]*)[>")], which .*/\1: \3/' \
    "$tree/said" | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [[ $named != "$wanted" ]]; then
    echo "the check said:" >&2
    cat "$tree/said" >&2
    echo "expected exactly these (file:line: path):" >&2
    echo "$wanted" >&2
    exit 1
fi

# With the offending lines gone the same tree passes.
while IFS=: read -r file line _; do
    sed -i "${line}s/.*/\\/\\/ removed/" "$file"
done <<<"$wanted"
"$check" "$tree" >/dev/null || { echo "the check fails a tree whose includes hold" >&2; exit 1; }
echo "the check names each wrong include and passes the rest"
