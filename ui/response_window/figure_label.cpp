#include "ui/response_window/figure_label.h"

#include "ui/byte_text.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

#include <cmath>

TFigureLabel::TFigureLabel(const char *name, int width) : FSize(width, 0)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFixedWidth(width);
    QTextOption option(Qt::AlignLeft);
    // Anywhere within a word wider than the label, such as an unreadable field quoted.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    FLayout.setTextOption(option);
    // Kept after the layout, or every paint would shape the text again.
    FLayout.setCacheEnabled(true);
    hide();
}

void TFigureLabel::LayOut(const QString &text)
{
    FLayout.setFont(font());
    // QTextLayout breaks lines at U+2028 only: each note on a line of its own.
    FLayout.setText(QString(text).replace(u'\n', QChar::LineSeparator));
    FLayout.beginLayout();
    qreal height = 0;
    for (QTextLine line = FLayout.createLine(); line.isValid(); line = FLayout.createLine()) {
        line.setLineWidth(FSize.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    FLayout.endLayout();
    const int lines = static_cast<int>(std::ceil(FLayout.boundingRect().height()));
    if (lines != FSize.height()) {
        FSize.setHeight(lines);
        setFixedHeight(lines);
    }
}

void TFigureLabel::ShowFigure(const std::string &text)
{
    const QString shown = BytesToText(text); // an unreadable field's bytes may be quoted in it
    if (shown != this->text()) {
        LayOut(shown);
        setText(shown); // repaints the label whole
        setToolTip(shown);
    }
    setVisible(!text.empty());
}

void TFigureLabel::SetWidth(int width)
{
    if (width == FSize.width())
        return;
    FSize.setWidth(width);
    setFixedWidth(width);
    LayOut(text());
    update();
}

QSize TFigureLabel::sizeHint() const
{
    return FSize;
}

QSize TFigureLabel::minimumSizeHint() const
{
    return FSize;
}

bool TFigureLabel::hasHeightForWidth() const
{
    return false;
}

void TFigureLabel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // Lines outside the part asked for are not drawn at all.
    FLayout.draw(&painter, QPointF(0, 0), {}, event->rect());
}
