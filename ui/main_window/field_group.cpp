#include "ui/main_window/field_group.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

TFieldGroup::TFieldGroup(const QString &title, QWidget *parent) : QGroupBox(title, parent) { }

// The title where the style puts it, on the window's colour, so that it cuts the frame's line.
void TFieldGroup::paintEvent(QPaintEvent *)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect titleRect =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = 2;
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, titleRect.center().y() + 0.5, -0.5, -0.5), radius, radius);
    // A little room after the title, as before a line that goes on from it.
    const int gap = fontMetrics().averageCharWidth() / 2;
    painter.fillRect(titleRect.adjusted(0, 0, gap, 0), palette().window());
    style()->drawItemText(&painter, titleRect,
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
        QPalette::WindowText);
}
