#pragma once

#include <string>

class TDesign;

// The design with its extra values: the sixteen lines of TDesignSheet::SaveDesign, then the
// extras that are set. Written atomically (ReplaceFileContent, with its errors); a design larger
// than LoadDesignFile reads is refused before anything is written, as SaveDesign refuses it.
void SaveDesignFile(const TDesign &design, const std::string &fileName);

// Reads both from one reading of the file, all or nothing: when the file cannot be read
// (TFileError "Cannot open file <fileName>") neither the sheet nor the extras change. Otherwise
// the sheet is read as TDesignSheet::LoadDesign reads it, and each extra value takes the text
// of the first line with its key (case-blind, as written) or none: a file without it leaves
// it unset. Lines with keys of neither kind are passed over.
void LoadDesignFile(TDesign &design, const std::string &fileName);
