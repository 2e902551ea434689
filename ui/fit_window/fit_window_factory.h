#pragma once

class QWidget;
class TDesign;
struct TDialogs;

// The "Fit the space" window's one entry point from outside its room: a hidden window over the
// design, owned by the caller; the design and the dialogs must outlive it.
QWidget *MakeFitWindow(TDesign &design, const TDialogs &dialogs);
