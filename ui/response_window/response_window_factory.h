#pragma once

#include "ui/response_print.h"

#include <QWidget>

#include <functional>

class TDesign;
struct TDialogs;

// The response window as the rest of the program holds it: a window, and what it gives the
// printed build sheet.
class TResponseWindow : public QWidget {
public:
    // The figures shown, and each chart that has its inputs, drawn afresh where stale.
    virtual TResponsePrint Print() = 0;
};

// The response window's one entry point from outside its module. The program loads the module
// on first use, so that start-up binds none of Qt Charts, OpenGL or Svg, and finds this
// function by its unmangled name. The caller owns the hidden window it answers; the design and
// the dialogs must outlive it. Throws what the window's constructor throws.
extern "C" TResponseWindow *MakeResponseWindow(
    TDesign &design, const TDialogs &dialogs, const std::function<void()> &openDriverLibrary);

using TMakeResponseWindow = decltype(&MakeResponseWindow);
inline constexpr char MakeResponseWindowSymbol[] = "MakeResponseWindow";
