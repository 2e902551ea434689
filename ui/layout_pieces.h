#pragma once

#include <QString>

#include <string>
#include <vector>

class QBoxLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// A push button of that object name and caption, added to the end of the layout.
QPushButton *AddNamedButton(QBoxLayout &layout, const char *name, const char *caption);

// A frameless column of that object name that scrolls the panel where the window is too small
// for it, and gives it the column's whole room where there is more.
QScrollArea *ScrollingColumn(QWidget *panel, const char *name);

// A column of that width beside a window's figures: the entries panel, which scrolls
// (ScrollingColumn "ScrollAreaInputs") where the window is too short for it, above the buttons
// the caller adds to buttons, which never scroll.
QWidget *EntriesColumn(QWidget *entries, int width, QVBoxLayout *&buttons);

// A label of that object name that shows its text as it is, never as rich text.
QLabel *PlainLabel(const char *name, const QString &text = QString());

// The texts one after another, with the separator between them ("\n" for one a line).
std::string JoinTexts(const std::vector<std::string> &texts, const char *separator);
