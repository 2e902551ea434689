// What leaving Fs in the main window costs with the response window closed and with it open:
// from the Tab key until every event that follows has been handled (the leave handler, the main
// window's repaint, the response window's redraw and repaint), offscreen. Closed and open
// alternate in blocks, so that both see the same machine; prints n and the quartiles in µs.
// The design has the driver and amplifier data too, so that every chart and figure is there; the
// open window may compare it with up to four saved copies of it, and take a measured cabin in
// place of the car type's: the Small CC's model every 1/24 octave; and draw the sealed box beside
// it.
//   response_leave_probe [rounds per block] [blocks] [compared designs] [car-type|measured]
//   [ported|sealed]
#include "bench/quartile.h"
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/design_file.h"
#include "response/cabin_gain.h"
#include "response/cabin_points.h"
#include "ui/appearance.h"
#include "ui/dialogs.h"
#include "ui/main_window/form_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Under callgrind, the counts of every thread from here on, and a profile of them.
void ZeroCallgrindCounts()
{
#if __has_include(<valgrind/callgrind.h>)
    CALLGRIND_ZERO_STATS;
#endif
}

void DumpCallgrindCounts()
{
#if __has_include(<valgrind/callgrind.h>)
    CALLGRIND_DUMP_STATS;
#endif
}

// Open dialogs answer the next name of openAnswer, nothing once it is empty.
TDialogs SilentDialogs(const std::shared_ptr<std::optional<QString>> &openAnswer)
{
    TDialogs dialogs;
    dialogs.ShowError = [](const std::string &message) {
        std::fprintf(stderr, "error: %s\n", message.c_str());
        std::exit(1);
    };
    dialogs.ShowMathReport = dialogs.ShowError;
    const auto none = [](QWidget *, const QString &) { return std::optional<QString>(); };
    dialogs.ChooseOpenFile = [openAnswer](QWidget *, const QString &) {
        return std::exchange(*openAnswer, std::nullopt);
    };
    dialogs.ChooseSaveFile = none;
    dialogs.ChooseImageFile = none;
    dialogs.ConfirmReplace = [](QWidget *, const QString &) { return false; };
    dialogs.AskToSaveChanges = [](QWidget *, const QString &) {
        return TSaveChangesAnswer::Discard;
    };
    dialogs.ReplaceOrKeepBoth = [](QWidget *, const QString &, const QString &) {
        return TDuplicateDriver::Cancel;
    };
    dialogs.ChooseMeasurementFile = [](QWidget *, const QString &, const QString &) {
        return std::optional<QString>();
    };
    dialogs.ChooseDataFile = none;
    dialogs.ChoosePdfFile = none;
    dialogs.ChooseDriverFiles = [](QWidget *) { return QStringList(); };
    dialogs.ChooseDriverExportFile = none;
    dialogs.RunModal = [](QDialog &) {};
    dialogs.ShowReport = [](QWidget *, const QString &, const QString &) {};
    return dialogs;
}

// "10:19.99 10.29:19.95 ...", as a design keeps a measured cabin: from a file of 5 to 400 Hz,
// as a measurement reaches beyond the plotted frequencies.
std::string SampledSmallCcCabin()
{
    TMeasuredCurve curve;
    for (double hertz = 5; hertz <= 400; hertz *= std::exp2(1.0 / 24))
        curve.Points.push_back(
            { hertz, static_cast<double>(CabinGainDb(87, hertz, 20)), std::nullopt });
    return CabinPointsText(CabinCurveToKeep(curve));
}

void HandleEverything()
{
    // A redraw starts from a zero timer and asks for a repaint in turn: three passes see it done.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void TypeInto(QLineEdit &edit, const QString &text)
{
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, text);
    HandleEverything();
}

void Report(const char *mode, const std::vector<double> &micros)
{
    std::printf("%-7s n=%zu q1=%.0f median=%.0f q3=%.0f us\n", mode, micros.size(),
        Quartile(micros, 0.25), Quartile(micros, 0.5), Quartile(micros, 0.75));
}

// The timed step, one function a mode so that callgrind can count each alone.
[[gnu::noinline]] double LeaveWith(QLineEdit &edit)
{
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&edit, Qt::Key_Tab);
    HandleEverything();
    return static_cast<double>(clock.nsecsElapsed()) / 1e3;
}

[[gnu::noipa]] double LeaveWithWindowClosed(QLineEdit &edit)
{
    return LeaveWith(edit);
}

// Under callgrind, each open leave is a profile of its own, so that the counts have quartiles
// too (bench/leave_instructions).
[[gnu::noipa]] double LeaveWithWindowOpen(QLineEdit &edit)
{
    ZeroCallgrindCounts();
    const double micros = LeaveWith(edit);
    DumpCallgrindCounts();
    return micros;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 50;
    const int blocks = argc > 2 ? std::atoi(argv[2]) : 10;
    const int compared = argc > 3 ? std::atoi(argv[3]) : 0;
    const bool measuredCabin = argc > 4 && std::string(argv[4]) == "measured";
    const bool sealed = argc > 5 && std::string(argv[5]) == "sealed";
    PinAppearance();
    const auto openAnswer = std::make_shared<std::optional<QString>>();
    const TDialogs dialogs = SilentDialogs(openAnswer);
    TFormMain form(dialogs);
    form.SetModuleFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    // The help's worked example, typed as the user types it: Vas, Fs and Qts, then Tab through
    // the rest, which fills the whole box. Each Tab out of Fs then runs every step of the
    // cascade, and the response window has curves to draw.
    auto *fs = form.findChild<QLineEdit *>("EditFs");
    TypeInto(*form.findChild<QLineEdit *>("EditVas"), "50");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TypeInto(*fs, "30");
    QTest::keyClick(fs, Qt::Key_Tab);
    TypeInto(*form.findChild<QLineEdit *>("EditQts"), "0.38");
    for (int field = 0; field < 11; ++field)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    HandleEverything();
    if (form.findChild<QLineEdit *>("EditTotalVolume")->text() != QStringLiteral("31.95")) {
        std::fprintf(stderr, "error: the worked example did not come out at 31.95 litres\n");
        return 1;
    }
    namespace Key = DesignExtraKey;
    for (const auto &[key, text] : { std::pair { Key::Sd, "480" }, { Key::Xmax, "12" },
             { Key::Re, "3.6" }, { Key::Qes, "0.45" }, { Key::Pe, "300" },
             { Key::AmplifierPower, "500" }, { Key::SubsonicFrequency, "25" } })
        form.Extras().SetText(key, text);
    if (measuredCabin)
        form.Extras().SetText(Key::CabinPoints, SampledSmallCcCabin());
    form.findChild<QAction *>("ResponseGraph")->trigger();
    QWidget *response = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("FormResponse"))
            response = window;
    if (!response || !QTest::qWaitForWindowExposed(response))
        return 1;
    const QTemporaryDir folder;
    for (int copy = 0; copy < compared; ++copy) {
        const QString fileName = folder.filePath(QStringLiteral("copy %1.txt").arg(copy));
        SaveDesignFile(form.Design(), QFile::encodeName(fileName).toStdString());
        *openAnswer = fileName;
        QTest::mouseClick(response->findChild<QPushButton *>("ButtonCompare"), Qt::LeftButton);
    }
    if (sealed)
        response->findChild<QCheckBox *>("CheckBoxSealed")->click();
    HandleEverything();
    if (response->findChild<QListWidget *>("ListCompared")->count() != compared) {
        std::fprintf(stderr, "error: the window compares up to four designs, not %d\n", compared);
        return 1;
    }

    std::vector<double> closed;
    std::vector<double> open;
    int round = 0;
    for (int block = 0; block < 2 * blocks; ++block) {
        const bool withWindow = block % 2 == 1;
        response->setVisible(withWindow);
        form.activateWindow();
        HandleEverything();
        for (int i = 0; i < rounds; ++i) {
            TypeInto(*fs, ++round % 2 ? "30" : "25");
            if (withWindow)
                open.push_back(LeaveWithWindowOpen(*fs));
            else
                closed.push_back(LeaveWithWindowClosed(*fs));
        }
    }
    Report("closed", closed);
    Report("open", open);
    std::vector<double> ratios;
    for (std::size_t i = 0; i < open.size(); ++i)
        ratios.push_back(open[i] / closed[i]);
    std::printf("open/closed pairwise ratio: median=%.2f q1=%.2f q3=%.2f\n", Quartile(ratios, 0.5),
        Quartile(ratios, 0.25), Quartile(ratios, 0.75));
    return 0;
}
