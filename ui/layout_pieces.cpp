/*
 * Small builders for windows' layouts and texts. The widgets start without a parent: a scroll area
 * or a widget's layout takes them over, and until then the caller has to keep them.
 */
#include "ui/layout_pieces.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QPushButton *AddNamedButton(QBoxLayout &layout, const char *name, const char *caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    layout.addWidget(button);
    return button;
}

QLabel *PlainLabel(const char *name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

std::string JoinTexts(const std::vector<std::string> &texts, const char *separator)
{
    std::string joined;
    // The separator depends on whether anything is joined yet, so with ", " the texts "" and "a"
    // give "a", but "a" and "" give "a, ".
    for (const std::string &text : texts)
        joined += (joined.empty() ? "" : separator) + text;
    return joined;
}

QScrollArea *ScrollingColumn(QWidget *panel, const char *name)
{
    auto *column = new QScrollArea;
    column->setObjectName(name);
    column->setFrameShape(QFrame::NoFrame);
    column->setWidgetResizable(true);
    column->setWidget(panel);
    return column;
}

QWidget *EntriesColumn(QWidget *entries, int width, QVBoxLayout *&buttons)
{
    buttons = new QVBoxLayout;
    // The stretch of 1 gives the entries the spare height, so buttons the caller adds afterwards
    // stay below them.
    buttons->addWidget(ScrollingColumn(entries, "ScrollAreaInputs"), 1);
    auto *column = new QWidget;
    column->setLayout(buttons);
    column->setFixedWidth(width);
    return column;
}
