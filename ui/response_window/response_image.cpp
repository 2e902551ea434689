/*
 * Saves a widget as a picture, through a QSaveFile that both formats write to. The file name picks
 * a vector drawing or a PNG grab, and only a drawing that succeeded is committed, so a failure at
 * any stage ends in the same exception.
 */
#include "ui/response_window/response_image.h"

#include "ui/byte_text.h"

#include <QGraphicsView>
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
    RenderAsLines(widget, painter);
    // Ends the drawing before the caller commits the file.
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
    // Without a commit, QSaveFile drops what was written and leaves an existing file as it was.
    if (!drawn || !file.commit())
        CannotWrite(fileName);
}
