/*
 * Builds a message box whose size follows its text. The constructor measures the message in the
 * text field's own font, wraps it at a width bounded by the screen, reads the height that results
 * and fixes the field at that size; the layout then locks the dialog around it. The steps depend
 * on their order, because the height is known only once the text and the wrap width are set.
 */
#include "ui/error_box.h"

#include "ui/screen_fit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// About eighty characters, the width beyond which lines grow hard to read.
constexpr int WidestLine = 80;

// What the layout keeps around the text: the icon, the margins and the button row.
constexpr QSize AroundText(120, 100);

// Rounds up, since a lost fraction of a pixel could cut the last line: 41.2 becomes 42.
int Ceiling(qreal value)
{
    return static_cast<int>(std::ceil(value));
}

} // namespace

TErrorBox::TErrorBox(const QString &title, const QString &message, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ErrorBox"));
    setWindowTitle(title);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ErrorIcon"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                        .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *text = new QTextEdit(this);
    text->setObjectName(QStringLiteral("ErrorText"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setFrameShape(QFrame::NoFrame);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The field takes the window's colour, so it looks like a label and not like an input.
    QPalette plain = text->palette();
    plain.setColor(QPalette::Base, plain.color(QPalette::Window));
    text->setPalette(plain);
    // Plain text, so markup in a message is shown literally.
    text->setPlainText(message);

    // As wide as the message, up to the widest line; as tall as it then is, up to the screen,
    // with a scroll bar beyond.
    const QSize room = AvailableClientSize(*this) - AroundText;
    QTextDocument *document = text->document();
    const QFontMetrics metrics = text->fontMetrics();
    int natural = 0;
    for (const QString &line : message.split(u'\n'))
        natural = std::max(natural, metrics.horizontalAdvance(line));
    // The document margin lies on both sides; a margin of 4 gives 2 * 4 + 1 = 9. The extra pixel
    // is slack, as horizontalAdvance returns whole pixels.
    const int margins = Ceiling(2 * document->documentMargin()) + 1;
    // With 7-pixel characters the limit is 560, or the screen's room if that is less.
    const int widest = std::min(metrics.averageCharWidth() * WidestLine, room.width());
    const int width = std::min(natural + margins, widest);
    text->setLineWrapMode(QTextEdit::FixedPixelWidth);
    text->setLineWrapColumnOrWidth(width);
    const int height = Ceiling(document->size().height());
    if (height > room.height()) {
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The scroll bar's width is added, so it takes none from the wrapped text.
        text->setFixedSize(width + text->verticalScrollBar()->sizeHint().width(), room.height());
    } else {
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setFixedSize(width, height);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    // Esc needs no connection: QDialog itself rejects on it.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0);
    layout->addWidget(text, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}
