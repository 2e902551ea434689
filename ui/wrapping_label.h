#pragma once

#include <QLabel>

#include <string>

class QVBoxLayout;

// A plain-text label that wraps at word boundaries and, where one word is wider than its room,
// anywhere within it, so that no text, however long, makes its window wider: it asks for a few
// characters' width at the least and takes as many lines as its width then needs. The full text
// is its tooltip too, for when the window is too small to show all of it.
class TWrappingLabel : public QLabel {
public:
    explicit TWrappingLabel(const char *name);

    void ShowText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out at width and paints it with painter when there is one; gives its height.
    int LayOut(int width, QPainter *painter) const;
};

// A figure of that object name added to the end of layout: all its lines, however the widgets
// below would like the room; wrapped anywhere, so that an unreadable entry's bytes cannot widen
// the window.
TWrappingLabel *AddFigure(QVBoxLayout &layout, const char *name);

// An empty figure takes no room, so the others stay together.
void ShowFigure(TWrappingLabel &label, const std::string &text);
