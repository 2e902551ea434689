#include "ui/response_window/response_image.h"

#include "ui/byte_text.h"

#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

#include <stdexcept>

namespace {

[[noreturn]] void CannotWrite(const QString &fileName)
{
    throw std::runtime_error("Cannot write image file " + TextToBytes(fileName));
}

bool WriteSvg(QWidget &widget, QSaveFile &file)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(widget.size());
    generator.setViewBox(widget.rect());
    generator.setTitle(widget.window()->windowTitle());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    widget.render(&painter);
    return painter.end();
}

} // namespace

void SaveWidgetImage(QWidget &widget, const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        CannotWrite(fileName);
    const bool drawn = fileName.endsWith(".svg", Qt::CaseInsensitive)
        ? WriteSvg(widget, file)
        : widget.grab().save(&file, "PNG");
    if (!drawn || !file.commit())
        CannotWrite(fileName);
}
