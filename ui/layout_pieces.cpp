#include "ui/layout_pieces.h"

#include <QBoxLayout>
#include <QPushButton>

QPushButton *AddNamedButton(QBoxLayout &layout, const char *name, const char *caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    layout.addWidget(button);
    return button;
}

std::string JoinTexts(const std::vector<std::string> &texts, const char *separator)
{
    std::string joined;
    for (const std::string &text : texts)
        joined += (joined.empty() ? "" : separator) + text;
    return joined;
}
