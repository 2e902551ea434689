#pragma once

#include <QGroupBox>

class QPaintEvent;

// A group of fields whose frame runs through the middle of its title, as the window's layout is
// measured for: the first row, 16 pixels down, then lies inside the frame. The style's own group
// box draws the title above the frame, whose top line would run under that row.
class TFieldGroup : public QGroupBox {
    Q_OBJECT

public:
    TFieldGroup(const QString &title, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
