#pragma once

#include <stdexcept>

// Every failure the user can meet is one of these; what() is the exact text the error display
// shows, without the full stop it adds.
class TSheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "'%s' is not a valid floating point value", "'%s' is not a valid integer value"
class TConvertError : public TSheetError {
public:
    using TSheetError::TSheetError;
};

// "Floating point division by zero", "Invalid floating point operation", "Floating point overflow"
class TArithmeticError : public TSheetError {
public:
    using TSheetError::TSheetError;
};

// "Cannot open file %s", "Cannot create file %s", "Stream write error"
class TFileError : public TSheetError {
public:
    using TSheetError::TSheetError;
};
