#pragma once

#include <QRegion>
#include <QTextLayout>

// Where a text laid out again looks different from the same place before: for each line, from
// the first character that differs to where the rest of the line lines up again (or to the end
// of the longer line), widened by margin for glyphs that reach past their advance. A line that
// moved, that only one of the two layouts has, or any line of a text that may run right to left,
// counts whole, the width wide.
QRegion ChangedTextArea(const QTextLayout &before, const QTextLayout &after, int margin, int width);
