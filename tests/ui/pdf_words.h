#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTextDocumentFragment>
#include <QtGlobal>

#include <algorithm>

// One word of a PDF as a reader finds it: its text, its page (from 1) and its box in points.
struct TPdfWord {
    QString Text;
    int Page = 0;
    double Width = 0;
    double Height = 0;
};

// The PDF's words through pdftotext -bbox; empty when pdftotext is not installed (the caller
// skips), and the test ends when it fails on the file.
inline QList<TPdfWord> PdfWords(const QString &fileName)
{
    const QString pdfToText = QStandardPaths::findExecutable("pdftotext");
    if (pdfToText.isEmpty())
        return {};
    QProcess process;
    process.start(pdfToText, { "-bbox", fileName, "-" });
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("pdftotext failed on %s", qPrintable(fileName));
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    QList<TPdfWord> words;
    int page = 0;
    for (const QRegularExpressionMatch &match : tag.globalMatch(html)) {
        if (match.captured(0) == "<page ") {
            ++page;
            continue;
        }
        words.push_back({ QTextDocumentFragment::fromHtml(match.captured(5)).toPlainText(), page,
            match.captured(3).toDouble() - match.captured(1).toDouble(),
            match.captured(4).toDouble() - match.captured(2).toDouble() });
    }
    return words;
}

// The size in points a word is set in, from its box. pdftotext boxes a word from its font's
// ascent to its descent, 1.117 em in Liberation Sans and the fonts of its metrics, and that runs
// across a word turned upright (a value axis's title). A word is taken for upright where its box
// is too narrow for its letters lying down, none narrower than 0.2 em. A word of three letters or
// fewer ("(7" of a dimension along a side) may run either way, so it is taken at the larger of
// the two sizes: never for smaller than it is.
inline double WordPoints(const TPdfWord &word)
{
    constexpr double LineEm = 1.117;
    constexpr double NarrowestLetterEm = 0.2;
    constexpr qsizetype ShortestKnownWay = 4;
    if (word.Text.size() < ShortestKnownWay)
        return std::max(word.Width, word.Height) / LineEm;
    const bool upright = word.Width <
        static_cast<double>(word.Text.size()) * NarrowestLetterEm * word.Height / LineEm;
    return (upright ? word.Width : word.Height) / LineEm;
}
