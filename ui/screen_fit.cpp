/*
 * Fits a window to its screen by working out the frame's thickness, taking it off the available
 * area, and then shrinking and moving the window.
 */
#include "ui/screen_fit.h"

#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

QMargins FrameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // Equal rectangles mean that no frame is known yet, so its thickness is estimated below.
    if (frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom());
    const int border = 4;
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QMargins(border, titleBar + border, border, border);
}

QRect AvailableArea(const QWidget &window)
{
    const QScreen *screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QSize AvailableClientSize(const QWidget &window)
{
    const QRect area = AvailableArea(window);
    // Without a usable screen area the limit is Qt's largest widget size, which shrinks nothing.
    if (area.isEmpty())
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return area.marginsRemoved(FrameMargins(window)).size();
}

void KeepWithinScreen(QWidget &window)
{
    window.resize(window.size().boundedTo(AvailableClientSize(window)));
    const QRect area = AvailableArea(window);
    if (!window.isVisible() || area.isEmpty())
        return;
    // Moved by its frame's corner, so the title bar and the borders come inside too.
    QRect frame = window.frameGeometry();
    // Right and bottom go first so that left and top win when the frame is too large: 1200 wide at
    // 100 on a screen 1000 wide, it moves to -200, then to 0, keeping its top left corner in view.
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    if (frame.topLeft() != window.frameGeometry().topLeft())
        window.move(frame.topLeft());
}
