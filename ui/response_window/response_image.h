#pragma once

class QString;
class QWidget;

// Writes the widget as it is drawn to fileName: SVG when the name ends in ".svg" (in any case),
// PNG otherwise. The file is written as WriteUserFile writes, only once the image is complete.
// Throws std::runtime_error "Cannot write image file %s" when the image cannot be drawn, and
// TFileError as WriteUserFile does when the file cannot be written.
void SaveWidgetImage(QWidget &widget, const QString &fileName);
