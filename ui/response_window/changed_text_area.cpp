#include "ui/response_window/changed_text_area.h"

#include <QStringView>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace {

QStringView LineText(const QTextLayout &layout, const QTextLine &line)
{
    return QStringView(layout.text()).mid(line.textStart(), line.textLength());
}

QRect LineBox(const QTextLine &line, int margin, int width)
{
    const int top = static_cast<int>(std::floor(line.y())) - margin;
    const int bottom = static_cast<int>(std::ceil(line.y() + line.height())) + margin;
    return QRect(0, top, width, bottom - top);
}

// From U+0590 on, text may run right to left: then its paragraph's direction may change with any
// character, and a line's characters need not be in the order of their x. Qt's layout takes the
// same bound.
bool MayRunRightToLeft(QStringView text)
{
    return std::ranges::any_of(text, [](QChar character) { return character.unicode() >= 0x590; });
}

qsizetype CommonPrefix(QStringView one, QStringView other)
{
    return std::ranges::mismatch(one, other).in1 - one.begin();
}

qsizetype CommonSuffix(QStringView one, QStringView other, qsizetype most)
{
    qsizetype length = 0;
    while (length < most && one[one.size() - 1 - length] == other[other.size() - 1 - length])
        ++length;
    return length;
}

} // namespace

QRegion ChangedTextArea(const QTextLayout &before, const QTextLayout &after, int margin, int width)
{
    QRegion changed;
    const bool inOrder = !MayRunRightToLeft(before.text()) && !MayRunRightToLeft(after.text());
    const int lines = std::max(before.lineCount(), after.lineCount());
    for (int index = 0; index < lines; ++index) {
        const QTextLine old = before.lineAt(index);
        const QTextLine now = after.lineAt(index);
        if (!inOrder || !old.isValid() || !now.isValid() || old.y() != now.y() ||
            old.height() != now.height()) {
            if (old.isValid())
                changed += LineBox(old, margin, width);
            if (now.isValid())
                changed += LineBox(now, margin, width);
            continue;
        }
        const QStringView oldText = LineText(before, old);
        const QStringView newText = LineText(after, now);
        const qsizetype prefix = CommonPrefix(oldText, newText);
        if (prefix == oldText.size() && prefix == newText.size())
            continue;
        const qsizetype suffix =
            CommonSuffix(oldText, newText, std::min(oldText.size(), newText.size()) - prefix);
        // The glyph before the first change may be kerned against it.
        const qreal left = std::min(old.cursorToX(old.textStart() + static_cast<int>(prefix)),
            now.cursorToX(now.textStart() + static_cast<int>(prefix)));
        // The rest is the same text, so it lines up again just where both lines are as wide.
        const qreal oldWidth = old.x() + old.naturalTextWidth();
        const qreal newWidth = now.x() + now.naturalTextWidth();
        const qreal right = oldWidth == newWidth
            ? now.cursorToX(now.textStart() + static_cast<int>(newText.size() - suffix))
            : std::max(oldWidth, newWidth);
        const QRect box = LineBox(now, margin, width);
        const int from = static_cast<int>(std::floor(left)) - margin;
        const int to = static_cast<int>(std::ceil(right)) + margin;
        changed += QRect(from, box.top(), to - from, box.height());
    }
    return changed;
}
