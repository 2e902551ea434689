#pragma once

#include <QCoreApplication>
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

// The widget painted afresh, whole.
inline QImage DrawnAfresh(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The posted events handled, and those they post in turn: a redraw starts from a zero timer and
// asks for a repaint, which may ask for a layout.
inline void HandleEverything(int passes = 3)
{
    for (int pass = 0; pass < passes; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
