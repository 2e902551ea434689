#include "sheet/design_sheet.h"

// Placeholder until the formulas land.
void TDesignSheet::CalcF3dBFromCar() { }
void TDesignSheet::CalcF3dBFromVolume() { }
void TDesignSheet::CalcNetVolume() { }
void TDesignSheet::CalcFcFromVolume() { }
void TDesignSheet::CalcFcFromPort() { }
void TDesignSheet::CalcPortLength() { }
void TDesignSheet::CalcTotalVolume() { }
