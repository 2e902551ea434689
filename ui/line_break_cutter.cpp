/*
 * Finds what one change inserted by comparing the texts before and after it, and cuts that part at
 * its first line break or NUL. The validator keeps the last text it let through as the "before" of
 * the next change, so a text set from code must be announced through Expect first.
 */
#include "ui/line_break_cutter.h"

#include <algorithm>

namespace {

bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == u'\0';
}

} // namespace

TCutEdit CutInsertedLineBreak(const QString &before, const QString &after, int cursor)
{
    const qsizetype afterSize = after.size();
    // The matching tail may not reach back past the cursor, or inserted characters that repeat the
    // old text would count as old.
    const qsizetype tailLimit = afterSize - std::clamp<qsizetype>(cursor, 0, afterSize);
    qsizetype tail = 0;
    while (tail < tailLimit && tail < before.size() &&
        before.at(before.size() - 1 - tail) == after.at(afterSize - 1 - tail))
        ++tail;
    const qsizetype insertEnd = afterSize - tail;
    const qsizetype headLimit = std::min(before.size() - tail, insertEnd);
    qsizetype head = 0;
    while (head < headLimit && before.at(head) == after.at(head))
        ++head;
    for (qsizetype i = head; i < insertEnd; ++i)
        if (IsLineBreak(after.at(i)))
            return { after.left(i) + after.mid(insertEnd), static_cast<int>(i) };
    return { after, cursor };
}

void TLineBreakCutter::Expect(const QString &text)
{
    FLastText = text;
}

QValidator::State TLineBreakCutter::validate(QString &input, int &cursor) const
{
    TCutEdit cut = CutInsertedLineBreak(FLastText, input, cursor);
    input = cut.Text;
    cursor = cut.Cursor;
    FLastText = input;
    // The input is repaired rather than refused, so typing is never blocked.
    return Acceptable;
}
