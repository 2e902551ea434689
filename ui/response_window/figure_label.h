#pragma once

#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <string>

// One figure in plain words, word-wrapped at a fixed width. Its text is laid out once, when it
// changes, and that layout gives both its size and its picture: a wrapped QLabel lays its text
// out again for each question the window's layout asks and for each paint, which cost more than
// all the rest of a redraw while the user types. A new text mostly differs in a few digits, so
// only the part of the label that looks different is painted again.
class TFigureLabel : public QLabel {
public:
    TFigureLabel(const char *name, int width);

    // Hidden while empty, so the figures shown stay together.
    void ShowFigure(const std::string &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void KeepContentsRectEmpty();
    void LayOut(QTextLayout &layout, const QString &text) const;

    std::unique_ptr<QTextLayout> FLayout;
    std::unique_ptr<QTextLayout> FFormerLayout; // kept for its memory, laid out anew each time
    QSize FSize;
};
