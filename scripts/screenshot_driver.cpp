// Loaded into Ventora with LD_PRELOAD by scripts/screenshots: once the event loop runs, it types
// the help's worked example into the main window as a user would (key presses, Tab to leave a
// field), opens the help window, and saves both windows as PNG files in $VENTORA_SHOT_DIR. With
// VENTORA_SHOT_DARK set it locks the net volume instead, as the example goes on, and saves the
// main window alone as screenshot-dark.png.

#include "scripts/preloaded_driver.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

const char DriverName[] = "screenshots";

namespace {

void Type(const QString &text)
{
    for (const QChar c : text)
        Press(c == u' ' ? Qt::Key_Space : c.toUpper().unicode(), QString(c));
}

void Tab(int times = 1)
{
    for (int i = 0; i < times; ++i)
        Press(Qt::Key_Tab);
}

void Save(QWidget *window, const char *fileName)
{
    const QString folder = qEnvironmentVariable("VENTORA_SHOT_DIR", QStringLiteral("."));
    if (!window->grab().save(folder + u'/' + QLatin1String(fileName)))
        Fail(fileName);
}

void Run()
{
    QWidget *main = ActiveMainWindow();

    // Name, Vas, Fs, Qts; then through Size, Volume, Elements, Car type, Music type, F-3dB and
    // Net volume; entering Thickness and Diameter fills in their defaults; leaving Diameter
    // computes the port length and the total volume.
    Type("Club 10");
    Tab();
    Type("50");
    Tab();
    Type("30");
    Tab();
    Type("0.38");
    Tab(11);
    const auto *total = main->findChild<QLineEdit *>(QStringLiteral("EditTotalVolume"));
    if (!total || total->text() != QLatin1String("31.95"))
        Fail("the worked example did not come out at a total volume of 31.95");
    if (qEnvironmentVariableIsSet("VENTORA_SHOT_DARK")) {
        auto *volume = main->findChild<QLineEdit *>(QStringLiteral("EditNetVolume"));
        if (!volume)
            Fail("no net volume field");
        // Into the field, then its Lock field command, which Ctrl+L or its context menu runs.
        volume->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        for (QAction *action : volume->actions())
            if (action->text() == QLatin1String("&Lock field"))
                action->trigger();
        if (!volume->isReadOnly())
            Fail("the net volume did not lock");
        QCoreApplication::processEvents();
        Save(main, "screenshot-dark.png");
        QCoreApplication::exit(0);
        return;
    }
    Save(main, "screenshot-main.png");

    auto *showHelp = main->findChild<QAction *>(QStringLiteral("ShowHelp"));
    if (!showHelp)
        Fail("no Show Help command");
    showHelp->trigger();
    QWidget *help = TopLevel("FormHelp");
    WaitUntil([help] { return help && help->isVisible(); }, "help window not shown");
    // Larger than its default size, so the picture shows more of the manual.
    help->resize(620, 460);
    QCoreApplication::processEvents();
    Save(help, "screenshot-help.png");
    QCoreApplication::exit(0);
}

void Start()
{
    QTimer::singleShot(0, &Run);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
