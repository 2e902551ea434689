#pragma once

class QIcon;

// The look the layout is measured for, whatever the desktop theme: the Fusion style, an 11-pixel
// sans-serif font (8 points at 96 dpi), and the program's icon on every window.
void PinAppearance();

// The program's picture, for windows and the About box.
QIcon ProgramIcon();

enum class TToolImage { New, Open, Save, Cut, Copy, Paste, Undo, Response, Build };

// A tool bar image: the desktop's icon theme first, our own 16 x 16 image when it has none.
QIcon ToolIcon(TToolImage image);
