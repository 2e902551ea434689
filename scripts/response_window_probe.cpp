// Loaded into Ventora with LD_PRELOAD by scripts/check-package and scripts/time-response-window:
// once the main window is up it runs the Response graph command as a user would and reports.
//   VENTORA_PROBE=window  the response window must open; prints how long the command took
//                         (module load, window made and shown) and how long until the window
//                         had painted, in microseconds.
//   VENTORA_PROBE=error   the command must show one error box instead; prints its text,
//                         closes it, and checks that the main window still calculates.
// Exits 0 when the expectation holds, 1 with the reason otherwise.

#include "scripts/preloaded_driver.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

const char DriverName[] = "response window probe";

namespace {

void TypeInto(QWidget *main, const char *edit, const QString &text)
{
    auto *field = main->findChild<QLineEdit *>(QLatin1String(edit));
    if (!field)
        Fail("a field of the main window is missing");
    main->activateWindow();
    field->setFocus();
    WaitUntil([field] { return QApplication::focusWidget() == field; }, "a field took no focus");
    for (const QChar c : text)
        Press(c.unicode(), QString(c));
    Press(Qt::Key_Tab);
}

// Notes the first paint of the response window.
class TPaintWatch : public QObject {
public:
    bool Painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window()->objectName() ==
                QLatin1String("FormResponse"))
            Painted = true;
        return false;
    }
};

void ExpectWindow(QAction *command)
{
    TPaintWatch watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    command->trigger();
    const qint64 opened = clock.nsecsElapsed();
    QWidget *window = TopLevel("FormResponse");
    if (!window || !window->isVisible())
        Fail("the response window did not open");
    WaitUntil([&watch] { return watch.Painted; }, "the response window never painted");
    const qint64 painted = clock.nsecsElapsed();
    std::printf("first_open_us=%lld first_paint_us=%lld\n", opened / 1000, painted / 1000);
}

void ExpectError(QWidget *main, QAction *command)
{
    QString shown;
    int boxes = 0;
    // The error box is modal: look at it from inside its own event loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (box && box->objectName() == QLatin1String("ErrorBox")) {
            ++boxes;
            if (auto *text = box->findChild<QTextEdit *>(QStringLiteral("ErrorText")))
                shown = text->toPlainText();
            box->accept();
        }
    });
    poll.start(20);
    command->trigger();
    poll.stop();
    if (boxes != 1)
        Fail("the command showed no error box, or more than one");
    if (TopLevel("FormResponse"))
        Fail("a response window exists although its module did not load");
    std::printf("error: %s\n", qPrintable(shown));
    TypeInto(main, "EditVas", QStringLiteral("50"));
    TypeInto(main, "EditFs", QStringLiteral("30"));
    auto *f3 = main->findChild<QLineEdit *>(QStringLiteral("EditF3dB"));
    if (!f3 || f3->text() != QLatin1String("41.46"))
        Fail("the main window no longer calculates after the error");
    std::printf("the main window calculates on\n");
}

void Run()
{
    QWidget *main = ActiveMainWindow();
    auto *command = main->findChild<QAction *>(QStringLiteral("ResponseGraph"));
    if (!command)
        Fail("no Response graph command");
    const QByteArray expect = qgetenv("VENTORA_PROBE");
    if (expect == "window")
        ExpectWindow(command);
    else if (expect == "error")
        ExpectError(main, command);
    else
        Fail("VENTORA_PROBE is neither window nor error");
    std::fflush(stdout);
    std::_Exit(0);
}

void Start()
{
    QTimer::singleShot(0, &Run);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
