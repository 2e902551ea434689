#pragma once

#include <string>

class TDesign;

// The design with its extra values: the sixteen lines of TDesignSheet::SaveDesign, then the
// extras that are set, then the unknown lines the design was read with. Written atomically
// (ReplaceFileContent, with its errors), and refused before anything is written when it is longer
// than Open reads.
void SaveDesignFile(const TDesign &design, const std::string &fileName);

// Reads both from one reading of the file, all or nothing: when the file cannot be read
// (TFileError "Cannot open file <fileName>") neither the sheet nor the extras change. Otherwise
// the sheet is read as TDesignSheet::LoadDesign reads it, and each extra value takes the text
// of the first line with its key (case-blind, as written) or none: a file without it leaves
// it unset. Lines with keys of neither kind are the extras' unknown lines, kept in their order and
// bytes; a later line with a known key is dropped, as it is never read.
void LoadDesignFile(TDesign &design, const std::string &fileName);
