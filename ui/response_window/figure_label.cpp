#include "ui/response_window/figure_label.h"

#include "ui/byte_text.h"
#include "ui/response_window/changed_text_area.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

std::unique_ptr<QTextLayout> NewLayout()
{
    auto layout = std::make_unique<QTextLayout>();
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    // Kept after the layout, or every paint would shape the text again.
    layout->setCacheEnabled(true);
    return layout;
}

// How far a glyph's ink may reach past its advance, and a pixel for antialiasing.
int OverhangMargin(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal reach = std::max({ 0.0, -metrics.minLeftBearing(), -metrics.minRightBearing() });
    return static_cast<int>(std::ceil(reach)) + 1;
}

} // namespace

TFigureLabel::TFigureLabel(const char *name, int width)
    : FLayout(NewLayout()), FFormerLayout(NewLayout()), FSize(width, 0)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFixedWidth(width);
    KeepContentsRectEmpty();
    hide();
}

// QLabel repaints its whole contents rectangle on each new text; this label paints its text
// itself and asks for the changed part only, so that rectangle is kept empty. The width is fixed,
// so a right margin of all of it does for any height.
void TFigureLabel::KeepContentsRectEmpty()
{
    setContentsMargins(0, 0, FSize.width(), 0);
}

void TFigureLabel::LayOut(QTextLayout &layout, const QString &text) const
{
    layout.setFont(font());
    layout.setText(text);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(FSize.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
}

void TFigureLabel::ShowFigure(const std::string &text)
{
    const QString shown = BytesToText(text); // an unreadable field's bytes may be quoted in it
    if (shown != this->text()) {
        LayOut(*FFormerLayout, shown);
        std::swap(FLayout, FFormerLayout);
        const int height = static_cast<int>(std::ceil(FLayout->boundingRect().height()));
        setText(shown);
        if (height != FSize.height()) {
            FSize.setHeight(height);
            setFixedHeight(height);
            update();
        } else {
            update(ChangedTextArea(
                *FFormerLayout, *FLayout, OverhangMargin(FLayout->font()), FSize.width()));
        }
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

bool TFigureLabel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    // The frame sets its margins again when it is polished, given a parent or a new style.
    const QEvent::Type type = event->type();
    if (type == QEvent::Polish || type == QEvent::ParentChange || type == QEvent::StyleChange)
        KeepContentsRectEmpty();
    return handled;
}

void TFigureLabel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // Lines outside the part asked for are not drawn at all.
    FLayout->draw(&painter, QPointF(0, 0), {}, event->rect());
}
