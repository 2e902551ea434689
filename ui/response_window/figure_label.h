#pragma once

#include <QLabel>
#include <QTextLayout>

#include <string>

// One figure in plain words, word-wrapped at a fixed width. Its text is laid out once, when it
// changes, and that layout gives both its size and its picture: a wrapped QLabel lays its text
// out again for each question the window's layout asks and for each paint, which cost more than
// all the rest of a redraw while the user types. A new text is painted whole.
class TFigureLabel : public QLabel {
public:
    TFigureLabel(const char *name, int width);

    // Hidden while empty, so the figures shown stay together.
    void ShowFigure(const std::string &text);
    // Wraps the text at another width: the window narrows the column where the screen is small.
    void SetWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out at the label's width, and takes the height its lines come to.
    void LayOut(const QString &text);

    QTextLayout FLayout;
    QSize FSize;
};
