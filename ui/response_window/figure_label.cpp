#include "ui/response_window/figure_label.h"

#include "ui/byte_text.h"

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
    option.setWrapMode(QTextOption::WordWrap);
    FLayout.setTextOption(option);
    // Kept after the layout, or every paint would shape the text again.
    FLayout.setCacheEnabled(true);
    hide();
}

void TFigureLabel::ShowFigure(const std::string &text)
{
    const QString shown = BytesToText(text); // an unreadable field's bytes may be quoted in it
    if (shown != this->text()) {
        FLayout.setFont(font());
        FLayout.setText(shown);
        FLayout.beginLayout();
        double height = 0;
        for (QTextLine line = FLayout.createLine(); line.isValid(); line = FLayout.createLine()) {
            line.setLineWidth(FSize.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        FLayout.endLayout();
        FSize.setHeight(static_cast<int>(std::ceil(height)));
        setText(shown);
        setFixedHeight(FSize.height());
    }
    setVisible(!text.empty());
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

void TFigureLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    FLayout.draw(&painter, QPointF(0, 0));
}
