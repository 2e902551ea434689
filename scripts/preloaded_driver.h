#pragma once
// What the drivers preloaded into Ventora share: waiting for the program, finding its windows
// and pressing keys as a user would. Each driver names itself in DriverName for its failures.

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>

extern const char DriverName[];

[[noreturn]] inline void Fail(const char *what)
{
    std::fprintf(stderr, "%s: %s\n", DriverName, what);
    std::_Exit(1);
}

inline void WaitUntil(const std::function<bool()> &done, const char *what)
{
    const QDeadlineTimer deadline(10000);
    while (!done()) {
        if (deadline.hasExpired())
            Fail(what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

inline QWidget *TopLevel(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name))
            return widget;
    return nullptr;
}

inline void Press(int key, const QString &text = {})
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        Fail("no widget has the focus");
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    QCoreApplication::processEvents();
}

// The main window, once it is the active one.
inline QWidget *ActiveMainWindow()
{
    QWidget *main = TopLevel("FormMain");
    if (!main)
        Fail("no main window");
    main->activateWindow();
    WaitUntil([main] { return QApplication::activeWindow() == main; }, "main window not active");
    return main;
}
