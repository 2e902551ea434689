#pragma once

#include <QString>
#include <QValidator>

struct TCutEdit {
    QString Text;
    int Cursor;
};

// A single-line field must never hold CR, LF or NUL: saved, it would inject or hide lines of the
// design file. Given the text before and after one change, with the cursor at the end of what the
// change inserted, cut the inserted text at its first CR, LF or NUL; what stood before and after
// the insertion stays, even when it holds such a byte from a file.
//   before "ab", after "a1\r2b", cursor 4  ->  "a1b", cursor 2
TCutEdit CutInsertedLineBreak(const QString &before, const QString &after, int cursor);

// Applies CutInsertedLineBreak to every change of the edit it serves, whether typed, pasted,
// dropped or committed by an input method. Programmatic texts pass through Expect first.
class TLineBreakCutter : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    // The next text the edit is given from code: shown as it is.
    void Expect(const QString &text);

    State validate(QString &input, int &cursor) const override;

private:
    mutable QString FLastText;
};
