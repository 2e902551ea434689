/*
 * Checks the help window: when it reads its document, what it reports when that fails, and whether
 * the text stays readable and quick to show. A typical test makes a TRecorder, hands its dialogs
 * and a document path to a TFormHelp, calls ShowHelp and reads the text back from RichEdit1, while
 * the recorder tells which errors were reported. Loading tests write small documents into a
 * temporary folder. Font and palette tests use the program's real help document and change
 * settings of the whole application, which have to be put back.
 */
#include "tests/ui/quiet_dialogs.h"
#include "ui/dialogs.h"
#include "ui/help/form_help.h"
#include "ui/help/help_colours.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Records what the window reports; any other box would be a fault.
struct TRecorder {
    TDialogs Dialogs;
    // Messages in the order they came. Tests compare the whole list, so a message too many fails
    // as well as a missing one.
    std::vector<std::string> Errors;
    int OtherBoxes = 0;

    // The callbacks hold this object's address, so a copy's dialogs would still write into the
    // original. The recorder also has to outlive the form, which is why tests declare it first.
    TRecorder()
    {
        Dialogs = QuietDialogs([this](const std::string &message) { Errors.push_back(message); });
        Dialogs.ShowMathReport = [this](const std::string &) { ++OtherBoxes; };
        // One answer serves the five file choosers: count the call and choose nothing, as if the
        // user had cancelled.
        const auto noFile = [this](QWidget *, const QString &) -> std::optional<QString> {
            ++OtherBoxes;
            return std::nullopt;
        };
        Dialogs.ChooseOpenFile = noFile;
        Dialogs.ChooseSaveFile = noFile;
        Dialogs.ChooseImageFile = noFile;
        Dialogs.ChooseDataFile = noFile;
        Dialogs.ChoosePdfFile = noFile;
        Dialogs.ConfirmReplace = [this](QWidget *, const QString &) {
            ++OtherBoxes;
            // Refuses, as the next answer cancels, so that an unexpected question is counted
            // without anything being replaced or discarded.
            return false;
        };
        Dialogs.AskToSaveChanges = [this](QWidget *, const QString &) {
            ++OtherBoxes;
            return TSaveChangesAnswer::Cancel;
        };
        Dialogs.RunModal = [this](QDialog &) { ++OtherBoxes; };
    }
};

// Replaces the whole file. The bytes are sure to be on their way to the system only once the file
// is closed, which happens on return, so the caller can load it right after.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString Shown(const TFormHelp &form)
{
    return form.RichEdit1->toPlainText();
}

// Puts something in path's place that the window cannot load.
void MakeFailing(const QString &kind, const QString &path)
{
    // Making a folder, a FIFO or a link fails if the name is taken, so the old file goes first.
    // For "missing" no branch below applies, and this removal is all that is done.
    QFile::remove(path);
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "fifo") {
        // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody
        // does here, so a plain blocking open would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "too large") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit. Resizing sets the length without writing that many bytes.
        QVERIFY(file.resize(HelpDocumentSizeLimit + 1));
    } else if (kind == "read fails") {
        // A regular file to fstat whose first bytes no read can return (EIO).
        QVERIFY(QFile::link("/proc/self/mem", path));
    }
}

// Undoes MakeFailing for each kind: the first call removes a file, a FIFO or the link itself, the
// second an empty folder. The call that does not fit fails without harm.
void RemoveFailing(const QString &path)
{
    QFile::remove(path);
    QDir().rmdir(path);
}

QString ProgramHelpDocument()
{
    // Found relative to this source file, so the source tree has to be there when the test runs.
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../../resources/Ventora.rtf");
}

// A dark palette as desktop themes make them, with the given link and highlight colours.
QPalette DarkPalette(const QColor &accent)
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(42, 42, 42));
    palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// Every run of the view in the colour it shows, against the page behind it.
void VerifyEveryRunReadable(const QTextEdit &view)
{
    const QPalette palette = view.palette();
    const QTextDocument *document = view.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
            const QTextCharFormat format = fragments.fragment().charFormat();
            // Asked for explicitly because an unset brush still gives a colour, black, which would
            // be taken for the run's own.
            const QColor text = format.hasProperty(QTextFormat::ForegroundBrush)
                ? format.foreground().color()
                : palette.color(QPalette::Text);
            const QColor page = format.hasProperty(QTextFormat::BackgroundBrush)
                ? format.background().color()
                : palette.color(QPalette::Base);
            const double contrast = ContrastRatio(text, page);
            QVERIFY2(contrast >= 4.5,
                qPrintable(QStringLiteral("%1 on %2, %3: %4")
                               .arg(text.name(), page.name())
                               .arg(contrast)
                               .arg(fragments.fragment().text().left(40))));
        }
}

// The colour of the heading of the section numbered so.
QColor HeadingColour(const QTextEdit &view, int section)
{
    const QTextCursor found =
        view.document()->find(QRegularExpression(QStringLiteral("^%1\\. ").arg(section)));
    if (found.isNull())
        return {};
    const QTextCharFormat format = found.block().begin().fragment().charFormat();
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                            : QColor();
}

} // namespace

// A slot whose name ends in _data supplies rows for the slot named without it, which then runs
// once per row.
class TFormHelpTest : public QObject {
    Q_OBJECT

private slots:
    void IsAParentlessHiddenViewer();
    void LoadsWhenShownOnlyAfterBeingHidden();
    void ShowsPlainTextWhenNotRtf();
    void ReportsAndStillOpens_data();
    void ReportsAndStillOpens();
    void DocumentLivesNextToTheProgram();
    void ShowsAnUnbreakableMegabyteAtOnce_data();
    void ShowsAnUnbreakableMegabyteAtOnce();
    void ContrastRatioIsWcags_data();
    void ContrastRatioIsWcags();
    void OpensWholeWithinTheScreenAt16Points();
    void TextGrowsWithALargerFont_data();
    void TextGrowsWithALargerFont();
    void ReadsUnderEveryPalette_data();
    void ReadsUnderEveryPalette();
};

void TFormHelpTest::IsAParentlessHiddenViewer()
{
    TRecorder recorder;
    TFormHelp form(recorder.Dialogs, "unused");
    QVERIFY(form.isWindow());
    QCOMPARE(form.parentWidget(), nullptr);
    QVERIFY(!form.isVisible());
    // With this attribute off, a help window left open does not keep the program running once its
    // other windows are closed.
    QVERIFY(!form.testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(form.objectName(), QString("FormHelp"));
    QCOMPARE(form.windowTitle(), QString("Ventora Help"));
    QCOMPARE(form.size(), QSize(487, 327));
    QCOMPARE(form.RichEdit1->objectName(), QString("RichEdit1"));
    QVERIFY(form.RichEdit1->isReadOnly());
    QCOMPARE(form.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(form.RichEdit1->lineWrapMode(), QTextEdit::WidgetWidth);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Checked after the window is exposed, since layouts settle the geometry on showing. The text
    // view has to fill the window.
    QCOMPARE(form.RichEdit1->geometry(), form.rect());
    form.close();
    QVERIFY(!form.isVisible());
}

// The document is read when the window goes from hidden to shown. Each further ShowHelp on a
// window already shown has to leave the text alone, even though the file has changed.
void TFormHelpTest::LoadsWhenShownOnlyAfterBeingHidden()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Ventora.rtf");
    Write(path, "{\\rtf1 first}");
    TRecorder recorder;
    TFormHelp form(recorder.Dialogs, path);

    form.ShowHelp();
    QVERIFY(form.isVisible());
    QCOMPARE(Shown(form), QString("first"));

    Write(path, "{\\rtf1 second}");
    form.ShowHelp();
    QCOMPARE(Shown(form), QString("first"));

    // A minimised window still counts as visible in Qt, so ShowHelp must neither restore it nor
    // read the file again.
    form.showMinimized();
    form.ShowHelp();
    QVERIFY(form.windowState() & Qt::WindowMinimized);
    QCOMPARE(Shown(form), QString("first"));

    // Closed while minimised, as from the task bar: shown again, it comes back restored.
    form.close();
    form.ShowHelp();
    QVERIFY(form.isVisible());
    QVERIFY(!(form.windowState() & Qt::WindowMinimized));
    QCOMPARE(Shown(form), QString("second"));
    QVERIFY(recorder.Errors.empty());
    QCOMPARE(recorder.OtherBoxes, 0);

    // Nothing the document could name is fetched, not even a file beside it.
    for (const QUrl &url : { QUrl::fromLocalFile(path), QUrl(path) })
        QVERIFY(!form.RichEdit1->document()->resource(QTextDocument::ImageResource, url).isValid());
}

void TFormHelpTest::ShowsPlainTextWhenNotRtf()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Ventora.rtf");
    // The text does not begin as RTF, so it is shown as it stands: the braces and the \b further
    // on have to appear as characters, and no error is reported.
    Write(path, "Just text\n{\\b not bold}");
    TRecorder recorder;
    TFormHelp form(recorder.Dialogs, path);
    form.ShowHelp();
    QCOMPARE(Shown(form), QString("Just text\n{\\b not bold}"));
    QVERIFY(recorder.Errors.empty());
}

void TFormHelpTest::ReportsAndStillOpens_data()
{
    // There are two messages. A path that cannot be opened as a regular file is named in the
    // first; a file that opens but is too large or cannot be read gives the second.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("cannotOpen"); // otherwise "Failed to Load Stream"

    QTest::newRow("missing") << "missing" << true;
    QTest::newRow("a folder") << "folder" << true;
    QTest::newRow("a FIFO, without hanging") << "fifo" << true;
    QTest::newRow("too large") << "too large" << false;
    QTest::newRow("read fails") << "read fails" << false;
}

// Three openings with one form: a failed one shows an empty window, a good one shows its text, and
// another failed one keeps that good text. The window is closed before each reopening because the
// file is read only when a hidden window is shown.
void TFormHelpTest::ReportsAndStillOpens()
{
    QFETCH(QString, kind);
    QFETCH(bool, cannotOpen);

    QTemporaryDir folder;
    const QString path = folder.filePath("Ventora.rtf");
    const std::string message = cannotOpen
        ? "Cannot open file " + QFile::encodeName(path).toStdString()
        : std::string("Failed to Load Stream");
    TRecorder recorder;
    TFormHelp form(recorder.Dialogs, path);

    MakeFailing(kind, path);
    form.ShowHelp();
    // Exactly one message, and the window opens all the same.
    QCOMPARE(recorder.Errors, std::vector<std::string> { message });
    QVERIFY(form.isVisible());
    QCOMPARE(Shown(form), QString());

    form.close();
    // Needed before writing: a folder cannot be opened as a file, a FIFO would block the writer,
    // and the link would lead the write to its target.
    RemoveFailing(path);
    Write(path, "{\\rtf1 good}");
    form.ShowHelp();
    QCOMPARE(Shown(form), QString("good"));

    form.close();
    MakeFailing(kind, path);
    form.ShowHelp();
    // The second failure adds the same message again and the good load between them added none.
    QCOMPARE(recorder.Errors, (std::vector<std::string> { message, message }));
    QVERIFY(form.isVisible());
    QCOMPARE(Shown(form), QString("good"));
    QCOMPARE(recorder.OtherBoxes, 0);
}

void TFormHelpTest::DocumentLivesNextToTheProgram()
{
    // The canonical path resolves symbolic links, so a program started through a link looks beside
    // the real executable and not beside the link.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    QCOMPARE(HelpDocumentPath(), program + "/Ventora.rtf");
}

void TFormHelpTest::ShowsAnUnbreakableMegabyteAtOnce_data()
{
    QTest::addColumn<QByteArray>("document");
    // A million characters without a space, so there is no ordinary place to break the line.
    const QByteArray unbroken(1000000, 'x');
    QTest::newRow("rtf") << "{\\rtf1 " + unbroken + "}";
    QTest::newRow("plain text") << unbroken;
}

void TFormHelpTest::ShowsAnUnbreakableMegabyteAtOnce()
{
    // Qt took minutes for this; laid out in full it takes well under a second, and a few under
    // the sanitizers. The bound only tells a hang from a slow machine: the benchmark measures.
    constexpr qint64 GenerousMilliseconds = 20000;
    QFETCH(QByteArray, document);
    QTemporaryDir folder;
    const QString path = folder.filePath("Ventora.rtf");
    Write(path, document);
    TRecorder recorder;
    TFormHelp form(recorder.Dialogs, path);

    QElapsedTimer timer;
    // Started after the file is written and the form is made, so the time covers loading, showing
    // and layout.
    timer.start();
    form.ShowHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTextDocument *shown = form.RichEdit1->document();
    // Qt lays out long documents piece by piece. Asking where the last block lies forces the
    // layout to the end, so the time includes all of it.
    shown->documentLayout()->blockBoundingRect(shown->lastBlock());
    const qint64 elapsed = timer.elapsed();

    QVERIFY2(elapsed < GenerousMilliseconds, qPrintable(QString::number(elapsed) + " ms"));
    // Zero-width spaces and line breaks are left out of the count: the loader may use them to
    // split the run, but it must keep all the million characters.
    QCOMPARE(Shown(form).remove(QChar(0x200B)).remove(u'\n').size(), 1000000);
    QVERIFY(recorder.Errors.empty());
}

void TFormHelpTest::ContrastRatioIsWcags_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");

    // The ratio is (lighter + 0.05) / (darker + 0.05) in luminance: 1.05 / 0.05 = 21 for white and
    // black. The next row swaps the colours, since their order must not matter.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same grey") << QColor(128, 128, 128) << QColor(128, 128, 128) << 1.0;
    // Luminances 0.2159 and 0.0232: the darkest grey on which pure blue reads as large text.
    QTest::newRow("blue on dark grey") << QColor(42, 130, 218) << QColor(42, 42, 42) << 3.62;
}

void TFormHelpTest::ContrastRatioIsWcags()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    // The expected ratios are given to two decimals, hence the tolerance.
    QVERIFY2(qAbs(ContrastRatio(one, other) - ratio) < 0.01,
        qPrintable(QString::number(ContrastRatio(one, other))));
}

// The text wraps to the window's width: it scrolls down only.
void TFormHelpTest::OpensWholeWithinTheScreenAt16Points()
{
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSize(16);
    QApplication::setFont(large);
    TRecorder recorder;
    TFormHelp form(recorder.Dialogs, ProgramHelpDocument());
    form.ShowHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Both results are taken first and checked after the font is restored, because a failing
    // QVERIFY returns at once and would leave the large font to later tests. The frame, with its
    // title bar, has to fit the part of the screen not taken by panels.
    const bool within = form.screen()->availableGeometry().contains(form.frameGeometry());
    const bool across = form.RichEdit1->horizontalScrollBar()->isVisible();
    QApplication::setFont(before);
    QVERIFY(within);
    QVERIFY(!across);
    QVERIFY(recorder.Errors.empty());
}

// The expected growth is the font size over the body's 10 pt, but not less than one. At 16 pt, 10
// becomes 16 and 14 becomes 22.4; at 8 pt the sizes stay 10 and 14.
void TFormHelpTest::TextGrowsWithALargerFont_data()
{
    QTest::addColumn<int>("fontPoints");
    QTest::addColumn<double>("bodyPoints");
    QTest::addColumn<double>("headingPoints");
    // The document's body is 10 pt and its section headings 14 pt.
    QTest::newRow("smaller font: as written") << 8 << 10.0 << 14.0;
    QTest::newRow("the document's own size") << 10 << 10.0 << 14.0;
    QTest::newRow("16 pt: grown by 1.6") << 16 << 16.0 << 22.4;
}

// With a large font the help's headings must stay above its body text, and the body as large as
// the rest of the program's.
void TFormHelpTest::TextGrowsWithALargerFont()
{
    QFETCH(int, fontPoints);
    QFETCH(double, bodyPoints);
    QFETCH(double, headingPoints);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSize(fontPoints);
    QApplication::setFont(font);
    TRecorder recorder;
    TFormHelp form(recorder.Dialogs, ProgramHelpDocument());
    form.ShowHelp();
    QApplication::setFont(before);
    QTextDocument *document = form.RichEdit1->document();
    // Both phrases are looked up word for word in the help document, so rewording either there
    // means changing it here.
    const QTextCursor heading = document->find(QStringLiteral("1. What Ventora is for"));
    const QTextCursor body = document->find(QStringLiteral("Ventora designs a ported"));
    QVERIFY(!heading.isNull() && !body.isNull());
    // A found cursor stands at the end of its match and charFormat describes the character before
    // it, so this is the size of the matched text.
    QCOMPARE(heading.charFormat().fontPointSize(), headingPoints);
    QCOMPARE(body.charFormat().fontPointSize(), bodyPoints);
    QVERIFY(recorder.Errors.empty());
}

void TFormHelpTest::ReadsUnderEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("heading");

    const QColor lightBlue(120, 180, 255);
    // The document's own dark blue on a white page.
    QTest::newRow("light") << QApplication::style()->standardPalette() << QColor(0, 60, 110);
    QTest::newRow("dark, light blue links") << DarkPalette(lightBlue) << lightBlue;
    // That blue does not read on the page: headings are in the text colour, still bold.
    QTest::newRow("dark, deep blue links")
        << DarkPalette(QColor(42, 130, 218)) << QColor(Qt::white);
}

// Set before the window shows the document and again while it shows it, back and forth.
void TFormHelpTest::ReadsUnderEveryPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(QColor, heading);
    const QPalette before = QApplication::palette();
    // The opposite kind: a dark palette for the light row, and the application's starting palette
    // for the dark rows.
    const QPalette other = IsDarkPalette(palette) ? before : DarkPalette(QColor(120, 180, 255));
    TRecorder recorder;
    TFormHelp form(recorder.Dialogs, ProgramHelpDocument());

    // The first round loads the document under the row's palette; the later ones change the
    // palette while the window is shown, when ShowHelp does not read the file again. Ending on the
    // row's palette lets the heading check after the loop use it.
    for (const QPalette &shown : { palette, other, palette }) {
        QApplication::setPalette(shown);
        form.ShowHelp();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The application's palette reaches its widgets in posted events.
        QTRY_COMPARE(form.RichEdit1->palette().color(QPalette::Link), shown.color(QPalette::Link));
        VerifyEveryRunReadable(*form.RichEdit1);
        // A failure inside the helper does not leave this function, so the loop has to stop
        // itself.
        if (QTest::currentTestFailed())
            break;
    }
    // The heading takes the link colour where that reads on the page. The deep blue reaches only
    // about 3.62, so white is expected there.
    QCOMPARE(HeadingColour(*form.RichEdit1, 1), heading);
    QApplication::setPalette(before);
    QVERIFY(recorder.Errors.empty());
}

// One application object serves all the tests and rows, so a font or palette left changed would
// carry over into the next.
QTEST_MAIN(TFormHelpTest)
#include "form_help_test.moc"
