#include "ui/response_window/response_image.h"

#include "ui/byte_text.h"
#include "ui/user_file_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

#include <stdexcept>

namespace {

[[noreturn]] void CannotWrite(const QString &fileName)
{
    throw std::runtime_error("Cannot write image file " + TextToBytes(fileName));
}

// Draws the widget for an SVG: its graphics views draw their backgrounds afresh, as lines,
// where the screen blits a pixmap it keeps of them.
void RenderAsLines(QWidget &widget, QPainter &painter)
{
    // findChildren leaves out the widget itself, which may be a graphics view too.
    QList<QGraphicsView *> views = widget.findChildren<QGraphicsView *>();
    if (auto *view = qobject_cast<QGraphicsView *>(&widget))
        views << view;
    // Kept in the order of views, so each view gets its own mode back after the render.
    QList<QGraphicsView::CacheMode> modes;
    for (QGraphicsView *view : views) {
        modes << view->cacheMode();
        view->setCacheMode(QGraphicsView::CacheNone);
    }
    widget.render(&painter);
    for (qsizetype index = 0; index < views.size(); ++index)
        views[index]->setCacheMode(modes[index]);
}

bool WriteSvg(QWidget &widget, QBuffer &buffer)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(widget.size());
    generator.setViewBox(widget.rect());
    generator.setTitle(widget.window()->windowTitle());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    RenderAsLines(widget, painter);
    return painter.end();
}

} // namespace

void SaveWidgetImage(QWidget &widget, const QString &fileName)
{
    // Drawn in memory first: the file is touched only through the one protected writer, and
    // only once the image is complete.
    QByteArray image;
    QBuffer buffer(&image);
    buffer.open(QIODevice::WriteOnly);
    const bool drawn = fileName.endsWith(".svg", Qt::CaseInsensitive)
        ? WriteSvg(widget, buffer)
        : widget.grab().save(&buffer, "PNG");
    if (!drawn)
        CannotWrite(fileName);
    WriteUserFile(fileName, image);
}
