#include "ui/form_help.h"

#include "sheet/errors.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/rtf_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The viewer never fetches anything a document names: our reader makes no images or links, and
// this keeps it so whatever else gets into the document.
class TRichEdit : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// Closes the descriptor on every way out.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int descriptor) : FDescriptor(descriptor) { }
    TFileDescriptor(const TFileDescriptor &) = delete;
    TFileDescriptor &operator=(const TFileDescriptor &) = delete;
    ~TFileDescriptor()
    {
        if (FDescriptor >= 0)
            ::close(FDescriptor);
    }
    int Get() const { return FDescriptor; }

private:
    int FDescriptor;
};

std::string CannotOpen(const QString &path)
{
    return "Cannot open file " + QFile::encodeName(path).toStdString();
}

const char *const FailedToLoad = "Failed to Load Stream";

} // namespace

TFormHelp::TFormHelp(const TDialogs &dialogs, QString documentPath)
    : RichEdit1(new TRichEdit(this)), FDialogs(dialogs), FDocumentPath(std::move(documentPath))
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
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);
}

void TFormHelp::ShowHelp()
{
    if (isVisible()) {
        // A minimised window stays minimised: raising it does not restore it.
        raise();
        return;
    }
    RunGuarded(FDialogs.ShowError, [this] { LoadDocument(); });
    show();
    raise();
    activateWindow();
}

void TFormHelp::LoadDocument()
{
    const QByteArray bytes = ReadHelpDocumentFile(FDocumentPath);
    // Built aside and swapped in only when complete, so a failure keeps what was shown before.
    auto *document = new QTextDocument(RichEdit1);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(RichEdit1->font());
    ReadRtfOrPlainText(bytes, *document);
    // The viewer deletes the document it made itself; the ones we made are ours to delete.
    QTextDocument *previous = RichEdit1->document();
    const bool ours = previous->parent() == RichEdit1;
    RichEdit1->setDocument(document);
    if (ours)
        delete previous;
}

QString HelpDocumentPath()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return (resolved.isEmpty() ? folder : resolved) + "/Ventora.rtf";
}

QByteArray ReadHelpDocumentFile(const QString &path)
{
    // Non-blocking, so that a FIFO put in the document's place cannot hang the open; fstat then
    // turns away everything that is not a regular file.
    const TFileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status { };
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw TFileError(CannotOpen(path));
    if (status.st_size > HelpDocumentSizeLimit)
        throw TFileError(FailedToLoad);

    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw TFileError(FailedToLoad);
        if (count == 0)
            return bytes;
        // The file may have grown since fstat.
        if (bytes.size() + count > HelpDocumentSizeLimit)
            throw TFileError(FailedToLoad);
        bytes.append(buffer, static_cast<qsizetype>(count));
    }
}
