#pragma once

#include <string>

class TDesignSheet;

// What the sheet's round port really does, in one sentence, from its net volume, Fc, port
// diameter and port length:
//   "This port tunes to 39.5 Hz, not 36.9 Hz: cut it to 58.8 cm"
//   "This port tunes to 36.9 Hz, as planned"       (within 0.05 Hz, or the same to one decimal)
//   "Cut the port to 58.8 cm for 36.9 Hz"           (no length on the sheet yet)
//   "A 1.0 cm port cannot tune as high as 36.9 Hz in this box: choose a larger diameter"
//                                         (its end correction alone is too long already)
// or which input is missing ("Enter the port diameter to check the port"). Never raises.
std::string PortAdvice(const TDesignSheet &sheet);
