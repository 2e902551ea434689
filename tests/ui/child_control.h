#pragma once

#include <QObject>
#include <QtGlobal>

// The window's child of that object name and type, or the test ends there: a control renamed or
// gone is the test's own fault to name, not a null pointer to crash on.
template<typename T> T *ChildControl(const QObject &window, const char *name)
{
    T *control = window.findChild<T *>(name);
    if (!control)
        qFatal("no control %s", name);
    return control;
}
