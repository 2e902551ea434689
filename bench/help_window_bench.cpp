/*
 * Times the help window on documents made to be slow, from ShowHelp to the first paint or on to
 * the complete layout. main registers a benchmark for each mix of document, size and end point,
 * and Google Benchmark then calls ShowHelp with the bytes built for it. ShowHelp writes them to a
 * temporary file, opens a fresh window on it, and pauses the clock while windows are made and
 * destroyed. The QApplication has to exist before the benchmarks run, since they create widgets.
 */
#include "bench/quartile_statistics.h"
#include "rtf/rtf_reader.h"
#include "ui/dialogs.h"
#include "ui/help/form_help.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// A document of size bytes filled with what lays out slowest: a megabyte, and the largest the
// help window reads.
QByteArray Rtf(const QByteArray &body, qsizetype size)
{
    const QByteArray open = "{\\rtf1 ";
    // Only whole bodies are repeated, with one byte left for the closing brace, so the result
    // never exceeds size. For the nine bytes of the format runs and a size of 1000000, (1000000 -
    // 7 - 1) / 9 gives 111110 bodies, 999998 bytes in all.
    const qsizetype times = (size - open.size() - 1) / body.size();
    return open + body.repeated(times) + "}";
}

QByteArray Plain(const QByteArray &body, qsizetype size)
{
    // "word " fits 200000 times into 1000000 bytes; as no body holds a line break, the text is a
    // single line.
    return body.repeated(size / body.size());
}

// Groups nested one deeper than the reader follows, around unbroken letters: the whole file is
// shown as plain text.
QByteArray TooDeep(qsizetype size)
{
    const QByteArray open = "{\\rtf1 " + QByteArray(RtfNestingLimit + 1, '{');
    // One more than the braces added above, for the group that opens the document: the braces
    // balance, and the letters fill the rest to exactly size bytes.
    const QByteArray close(RtfNestingLimit + 2, '}');
    return open + QByteArray(size - open.size() - close.size(), 'x') + close;
}

constexpr qsizetype Sizes[] = { 1000000, HelpDocumentSizeLimit };

// Name becomes the first part of the benchmark's name. Make is called anew for each run, before
// the timed loop starts.
const struct {
    const char *Name;
    std::function<QByteArray(qsizetype)> Make;
} Documents[] = {
    { "rtf_unbroken_letters", [](qsizetype size) { return Rtf("x", size); } },
    { "rtf_hex_bytes", [](qsizetype size) { return Rtf("\\'ff", size); } },
    { "rtf_format_runs", [](qsizetype size) { return Rtf("\\b x\\b0 y", size); } },
    { "rtf_one_paragraph_of_words", [](qsizetype size) { return Rtf("word ", size); } },
    { "rtf_nested_too_deep", TooDeep },
    { "plain_unbroken", [](qsizetype size) { return Plain("x", size); } },
    { "plain_one_line_of_words", [](qsizetype size) { return Plain("word ", size); } },
};

// A dialog that asked for an answer would spoil the measurement, so the members set here end the
// program instead.
TDialogs FailingDialogs()
{
    TDialogs dialogs;
    dialogs.ShowError = [](const std::string &) { std::abort(); };
    dialogs.ShowMathReport = [](const std::string &) { std::abort(); };
    // The return type is spelled out because a body that only aborts would be deduced as void.
    const auto noFile = [](QWidget *, const QString &) -> std::optional<QString> { std::abort(); };
    dialogs.ChooseOpenFile = noFile;
    dialogs.ChooseSaveFile = noFile;
    dialogs.ChooseImageFile = noFile;
    dialogs.ChooseMeasurementFile =
        [](QWidget *, const QString &, const QString &) -> std::optional<QString> { std::abort(); };
    dialogs.ChooseDataFile = noFile;
    dialogs.ChoosePdfFile = noFile;
    dialogs.ChooseDriverFiles = [](QWidget *) -> QStringList { std::abort(); };
    dialogs.ChooseDriverExportFile = noFile;
    dialogs.ConfirmReplace = [](QWidget *, const QString &) -> bool { std::abort(); };
    dialogs.AskToSaveChanges = [](QWidget *, const QString &) -> TSaveChangesAnswer {
        std::abort();
    };
    dialogs.ReplaceOrKeepBoth = [](QWidget *, const QString &,
                                    const QString &) -> TDuplicateDriver { std::abort(); };
    dialogs.RunModal = [](QDialog &) { std::abort(); };
    return dialogs;
}

// Tells when the viewer first paints: the document is on screen from then on.
class TPaintWatch : public QObject {
public:
    // Is never cleared, so each window gets a watch of its own.
    bool Painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Painted = true;
        // False lets the viewport go on to handle the event. The flag is set just before the
        // painting, but processEvents comes back only after it, so the time includes the first
        // paint.
        return false;
    }
};

// From the Help command to the document on screen, or on to the whole document laid out, which
// Qt does in steps while the window already answers.
void ShowHelp(benchmark::State &state, const QByteArray &document, bool wholeLayout)
{
    const QString path = QDir::temp().filePath("ventora-help-bench.rtf");
    QFile file(path);
    // A short write counts as a failure too. After SkipWithError the loop below makes no pass, and
    // the function runs on to remove the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(document) != document.size())
        state.SkipWithError("cannot write the document");
    // Closing flushes what QFile still buffers, so that the window reads the whole document.
    file.close();
    const TDialogs dialogs = FailingDialogs();
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TFormHelp>(dialogs, path);
        TPaintWatch watch;
        // A QTextEdit paints on its viewport, not on itself. The filter must be in place before
        // ShowHelp, or the first paint could be missed.
        form->RichEdit1->viewport()->installEventFilter(&watch);
        state.ResumeTiming();
        form->ShowHelp();
        while (!watch.Painted)
            QCoreApplication::processEvents();
        if (wholeLayout) {
            QTextDocument *shown = form->RichEdit1->document();
            // Asking where the last block lies makes Qt lay out all that comes before it; the
            // rectangle itself is not needed.
            shown->documentLayout()->blockBoundingRect(shown->lastBlock());
        }
        state.PauseTiming();
        // Destroyed by hand while the clock stands; left to the end of the scope, it would be
        // timed.
        form.reset();
        state.ResumeTiming();
    }
    QFile::remove(path);
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, which picks its platform plugin then; no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Seven documents, two sizes and two end points make 28 benchmarks. They run after these loops
    // have ended, so size and wholeLayout are captured by value; document may be a reference
    // because Documents lasts as long as the program.
    for (const auto &document : Documents)
        for (const qsizetype size : Sizes)
            for (const bool wholeLayout : { false, true })
                benchmark::RegisterBenchmark(
                    (std::string(document.Name) + "/" + std::to_string(size) +
                        (wholeLayout ? "/laid_out" : "/on_screen"))
                        .c_str(),
                    [&document, size, wholeLayout](benchmark::State &state) {
                        ShowHelp(state, document.Make(size), wholeLayout);
                    })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1)
                    ->Repetitions(9)
                    ->Apply(WithQuartiles)
                    ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
