#pragma once

#include <QByteArrayView>

class QTextDocument;

// Our own reader of the rich text format, since Qt has none: it fills the document through a
// QTextCursor, never through HTML, so nothing in the file can make the viewer fetch a resource.
// Rendered: paragraphs, line breaks, tabs, bold, italic, underline, strike-through, font sizes,
// font names, colours, alignment, indents and spacing; fields show their result. Destinations
// we do not render (font and colour tables apart from what text refers to, style sheets, info,
// pictures, objects, headers, footers, footnotes, "\*" groups) are skipped; other words ignored.
//
// Returns false, leaving the document in an unspecified state, for data we do not take as RTF:
// not starting with "{\rtf", closing a group that was never opened, or nesting groups deeper
// than RtfNestingLimit. Every font size the document gives is multiplied by pointScale, so a
// reader who chose a larger font gets larger headings and body text alike.
bool ReadRtf(QByteArrayView data, QTextDocument &document, double pointScale = 1);

// The help viewer's reading: RTF when ReadRtf takes it, otherwise the bytes as UTF-8 plain text
// with each invalid byte shown as U+FFFD. Returns whether it was read as RTF.
bool ReadRtfOrPlainText(QByteArrayView data, QTextDocument &document, double pointScale = 1);

inline constexpr int RtfNestingLimit = 256;
