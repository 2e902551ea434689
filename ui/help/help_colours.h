#pragma once

class QColor;
class QPalette;
class QTextDocument;

// The WCAG contrast ratio of two colours: 1 for the same colour, 21 for black on white.
double ContrastRatio(const QColor &one, const QColor &other);

// A palette whose windows are darker than mid-grey.
bool IsDarkPalette(const QPalette &palette);

// The help document's colours are chosen for a white page. Under a dark palette each run the
// document colours is shown in a colour of the palette instead: a grey in the text colour, any
// other colour, such as the headings' blue, in the link or highlight colour where that reads on
// the page, else in the text colour too. Under a light palette each run shows the document's own
// colour again, which the run keeps for it.
void ShowDocumentColours(QTextDocument &document, const QPalette &palette);
