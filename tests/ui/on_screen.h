#pragma once

#include <QImage>
#include <QPoint>
#include <QScreen>
#include <QWidget>
#include <QWindow>

// The screen's pixels under the widget: what the window's backing store holds of it.
inline QImage OnScreen(QWidget &widget)
{
    const QPoint at = widget.mapTo(widget.window(), QPoint());
    return widget.screen()
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
