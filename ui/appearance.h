#pragma once

class QFont;
class QIcon;

// The look the layout is measured for, whatever the desktop theme: the Fusion style, an 11-pixel
// sans-serif font (8 points at 96 dpi), and the program's icon on every window.
void PinAppearance();

// The font the window layouts are measured for, as PinAppearance sets it.
QFont ReferenceFont();

// Our own pictures are drawn as SVG and rendered at build time at the sizes each is shown at,
// so they are sharp at any screen scale and cost nothing to decode at start-up; none is made
// into a pixmap before it is asked for.

// The program's picture for windows, at the sizes a window manager asks for.
QIcon ProgramIcon();

// The program's picture as the About box shows it, 64 pixels wide and more.
QIcon AboutPicture();

enum class TToolImage { New, Open, Save, Cut, Copy, Paste, Undo, Response, Build, Library };

// A tool bar image: the desktop's icon theme first, our own image, 16 to 64 pixels, when the
// theme has none.
QIcon ToolIcon(TToolImage image);
