#pragma once

#include "ui/response_print.h"

class QWidget;
class TDesign;
struct TDialogs;

// The build window's one entry point from outside its module. The program loads the module on
// first use, so that start-up binds no Qt Print Support (nor the printing system below it), and
// finds this function by its unmangled name. The caller owns the hidden window it answers; the
// design and the dialogs must outlive it, and responsePrint must stay callable.
// Throws what the window's constructor throws.
extern "C" QWidget *MakeBuildWindow(
    TDesign &design, const TDialogs &dialogs, TResponsePrintSource responsePrint);

using TMakeBuildWindow = decltype(&MakeBuildWindow);
inline constexpr char MakeBuildWindowSymbol[] = "MakeBuildWindow";
