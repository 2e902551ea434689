#pragma once

class QSize;
class QWidget;

// The room a top-level window may take: its screen's available area (the desktop less its
// panels) less the window's frame. Before the window is first shown the window manager has not
// said how thick its frame is, so a title bar and a thin border are assumed.
QSize AvailableClientSize(const QWidget &window);

// Shrinks a top-level window into that room and, once it is on the screen, moves it so that all
// of its frame shows, its buttons included. A window's minimum size, where it has one, wins.
void KeepWithinScreen(QWidget &window);

// Places a window that has never been shown beside another (the main window): to its right
// where the screen has room for it, else to its left, else over as little of it as the screen
// allows; at the other's height as far as the screen lets it. On the other's screen, and sized
// within it as KeepWithinScreen would.
void PlaceBeside(QWidget &window, const QWidget &other);
