#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// A file's bytes, or a text that says it cannot be read, for a comparison to show.
inline QByteArray ReadFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot read " + QFile::encodeName(fileName) + ")";
    return file.readAll();
}

// Writes a file for a test to open; the test fails where it cannot.
inline void WriteFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(fileName));
    QCOMPARE(file.write(content), content.size());
}

// The bytes of a file the test cannot go on without: the run stops where it cannot read them.
inline QByteArray ContentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Writes a file the test cannot go on without: the run stops where it cannot.
inline void WriteOrStop(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}
