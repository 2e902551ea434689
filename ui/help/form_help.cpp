#include "ui/help/form_help.h"

#include "files/file_descriptor.h"
#include "files/regular_file_reader.h"
#include "rtf/rtf_reader.h"
#include "sheet/errors.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/help/help_colours.h"
#include "ui/screen_fit.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// The viewer never fetches anything a document names: our reader makes no images or links, and
// this keeps it so whatever else gets into the document. It has to be the document that refuses:
// when the viewer's loadResource finds nothing, the document reads local files itself.
class TClosedDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

std::string CannotOpen(const QString &path)
{
    return "Cannot open file " + QFile::encodeName(path).toStdString();
}

const char *const FailedToLoad = "Failed to Load Stream";

// The help document is written for a 10 pt body (its "\\fs20"). A reader whose font is larger
// gets every size the document gives grown by as much; a smaller font leaves them as written.
double HelpPointScale(const QFont &font)
{
    constexpr double DocumentBodyPoints = 10;
    // A font set in pixels has no point size of its own: what it shows as.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    return std::max(1.0, points / DocumentBodyPoints);
}

} // namespace

TFormHelp::TFormHelp(const TDialogs &dialogs, QString documentPath)
    : RichEdit1(new QTextEdit(this)), FDialogs(dialogs), FDocumentPath(std::move(documentPath))
{
    RequireAllDialogs(FDialogs);
    setObjectName("FormHelp");
    setWindowTitle("Ventora Help");
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(487, 327);

    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);
    // Closing hides the window, as its frame's close button does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
        &QWidget::close);
}

void TFormHelp::ShowHelp()
{
    if (isVisible()) {
        // A minimised window stays minimised: raising it does not restore it.
        raise();
        return;
    }
    RunGuarded(FDialogs.ShowError, [this] { LoadDocument(); });
    // Grown with the text, so a larger font still shows as many lines at first: the font is
    // the one of now, which a desktop's settings may have replaced after start-up.
    if (!FShownBefore)
        resize(QSize(487, 327) * HelpPointScale(RichEdit1->font()));
    FShownBefore = true;
    // Closed while minimised, it would otherwise come back as a task bar entry only.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    KeepWithinScreen(*this);
    show();
    raise();
    activateWindow();
}

void TFormHelp::ShowHelpAt(THelpSection section)
{
    ShowHelp();
    ScrollToSection(section);
}

// Its heading is the paragraph that starts with the number and a full stop ("12. The Build
// window"); it goes to the top of the view, as far as the scroll bar reaches.
void TFormHelp::ScrollToSection(THelpSection section)
{
    QTextDocument *document = RichEdit1->document();
    const QRegularExpression heading(QStringLiteral("^%1\\. ").arg(int(section)));
    const QTextCursor found = document->find(heading);
    if (found.isNull())
        return;
    QTextCursor cursor(found.block());
    RichEdit1->setTextCursor(cursor);
    const QRectF place = document->documentLayout()->blockBoundingRect(found.block());
    RichEdit1->verticalScrollBar()->setValue(int(place.top()));
}

void TFormHelp::LoadDocument()
{
    const QByteArray bytes = ReadHelpDocumentFile(FDocumentPath);
    // Built aside and swapped in only when complete, so a failure keeps what was shown before.
    auto *document = new TClosedDocument(RichEdit1);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(RichEdit1->font());
    ReadRtfOrPlainText(bytes, *document, HelpPointScale(RichEdit1->font()));
    ShowDocumentColours(*document, RichEdit1->palette());
    // The viewer deletes the document it made itself; the ones we made are ours to delete.
    QTextDocument *previous = RichEdit1->document();
    const bool ours = previous->parent() == RichEdit1;
    RichEdit1->setDocument(document);
    if (ours)
        delete previous;
}

// The viewer's own palette change: the application's palette may reach it after the window's.
bool TFormHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RichEdit1 && event->type() == QEvent::PaletteChange)
        ShowDocumentColours(*RichEdit1->document(), RichEdit1->palette());
    return THelpWindow::eventFilter(watched, event);
}

QString HelpDocumentPath()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return (resolved.isEmpty() ? folder : resolved) + "/Ventora.rtf";
}

QByteArray ReadHelpDocumentFile(const QString &path)
{
    std::uintmax_t size = 0;
    const TFileDescriptor file(OpenRegularFile(QFile::encodeName(path).toStdString(), size));
    if (!file.IsOpen())
        throw TFileError(CannotOpen(path));
    if (size > static_cast<std::uintmax_t>(HelpDocumentSizeLimit))
        throw TFileError(FailedToLoad);
    // The limit holds again while reading, for a file that grows after it was opened.
    const std::optional<std::string> bytes =
        ReadAll(file.Get(), static_cast<std::size_t>(HelpDocumentSizeLimit));
    if (!bytes)
        throw TFileError(FailedToLoad);
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}
