/*
 * Measures and paints a label's text through one routine, LayOut, so that the height the layout is
 * told matches the lines drawn. sizeHint picks a width from the text and asks heightForWidth for
 * the height; paintEvent repeats the same line breaking at the width actually given. The figure
 * helpers build such labels and hide the empty ones.
 */
#include "ui/wrapping_label.h"

#include "ui/byte_text.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// In average characters: the least room asked for, and the most a text asks for on its own.
constexpr int LeastColumns = 10;
constexpr int MostColumns = 80;

} // namespace

TWrappingLabel::TWrappingLabel(const char *name)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    // Minimum makes the hinted height a floor, so the layout may give more but not squeeze lines
    // away.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TWrappingLabel::ShowText(const QString &text)
{
    setText(text);
    setToolTip(text);
}

int TWrappingLabel::LayOut(int width, QPainter *painter) const
{
    // QTextLayout breaks lines at U+2028 only.
    QTextLayout layout(QString(text()).replace(u'\n', QChar::LineSeparator), font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first, since it decides what text the line holds and so the height added
        // below.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (painter)
        layout.draw(painter, QPointF(0, 0));
    // Rounded up, so that a height of 33.2 asks for 34 pixels and the last line is not cut.
    return static_cast<int>(std::ceil(height));
}

QSize TWrappingLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    int natural = 0;
    for (const QString &line : text().split(u'\n'))
        natural = std::max(natural, metrics.horizontalAdvance(line));
    // With an average character of 7 pixels the width stays within 70 to 560: a 900-pixel line
    // asks for 560 and wraps, a 30-pixel one asks for 70.
    const int width = std::clamp(natural, metrics.averageCharWidth() * LeastColumns,
        metrics.averageCharWidth() * MostColumns);
    return { width, heightForWidth(width) };
}

QSize TWrappingLabel::minimumSizeHint() const
{
    return { fontMetrics().averageCharWidth() * LeastColumns, fontMetrics().height() };
}

bool TWrappingLabel::hasHeightForWidth() const
{
    return true;
}

int TWrappingLabel::heightForWidth(int width) const
{
    // Empty text asks for no height at all, without a layout being made.
    return text().isEmpty() ? 0 : LayOut(width, nullptr);
}

void TWrappingLabel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    // The text is drawn by hand, so the pen must take the label's own palette colour.
    painter.setPen(palette().color(foregroundRole()));
    LayOut(width(), &painter);
}

TWrappingLabel *AddFigure(QVBoxLayout &layout, const char *name)
{
    auto *label = new TWrappingLabel(name);
    layout.addWidget(label);
    return label;
}

void ShowFigure(TWrappingLabel &label, const std::string &text)
{
    label.ShowText(BytesToText(text)); // an unreadable entry's bytes may be quoted in it
    label.setVisible(!text.empty());
}
