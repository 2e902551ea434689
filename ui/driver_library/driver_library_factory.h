#pragma once

#include <string>

class QWidget;
class TDesign;
struct TDialogs;

// The driver library window's one entry point from outside its room: a hidden window over the
// driver files in folder, owned by the caller; the design and the dialogs must outlive it.
// Throws what the window's constructor throws.
QWidget *MakeDriverLibraryWindow(TDesign &design, const TDialogs &dialogs, std::string folder);
