#pragma once

#include "design/design_extras.h"

class QWidget;
struct TDialogs;

// Where the design's cabin comes from, as its extras say.
enum class TCabinSource { CarType, Measured, InCarLessNearField };

TCabinSource CabinSourceOf(const TDesignExtras &extras);

// Each asks for its file or files and reads them (ReadMeasuredCurve); when they read, the design
// keeps their names and the gain's points (CabinPointsText of CabinCurveToKeep). Cancelled, or
// refused with TFileError naming the file and the line, the extras stay as they were.
void OpenMeasuredCabin(QWidget *parent, const TDialogs &dialogs, TDesignExtras &extras);
// The in-car response first, then the near-field one (NearFieldCabin).
void OpenInCarAndNearFieldCabin(QWidget *parent, const TDialogs &dialogs, TDesignExtras &extras);
// Forgets the measured cabin.
void UseTheCarTypesCabin(TDesignExtras &extras);
