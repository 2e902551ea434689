/*
 * Checks the RTF reader by what it leaves in a QTextDocument: text, character and paragraph
 * formats, the cutting of very long runs and the cap on format changes. Most tests hand bytes to
 * ReadRtf or ReadRtfOrPlainText and turn the document into a string with RawText or Describe, so
 * that the expected result can stand in a table. Two tests go further: one compares the reader's
 * Windows-1252 table with Qt's, the other holds the shipped help document against captions and
 * messages taken from the program itself, so the document must follow when those change.
 */
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "response/port_advice.h"
#include "response/response_settings_reader.h"
#include "rtf/rtf_code_page.h"
#include "rtf/rtf_reader.h"
#include "sheet/design_sheet.h"
#include "sheet/field.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>

namespace {

// Blocks joined by "\n"; every other character as the document holds it (no space for U+00A0).
QString RawText(const QTextDocument &document)
{
    // Only the separator between blocks is replaced. A line break within a paragraph stays U+2028,
    // so the tests can tell \line from \par.
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The formatting of the first character of probe, as the words the table below uses.
QString Describe(const QTextDocument &document, const QString &probe)
{
    // Takes the first match and ignores case, so probe must not occur earlier in the document's
    // text.
    QTextCursor cursor = document.find(probe);
    // No row expects these words, so a missing probe shows up as a readable mismatch.
    if (cursor.isNull())
        return "probe not found";
    // A cursor's charFormat is that of the character before it, so the cursor has to stand just
    // after the probe's first character.
    cursor.setPosition(cursor.selectionStart() + 1);
    const QTextCharFormat character = cursor.charFormat();
    const QTextBlockFormat block = cursor.blockFormat();
    QStringList words;
    if (character.fontWeight() == QFont::Bold)
        words << "bold";
    if (character.fontItalic())
        words << "italic";
    if (character.fontUnderline())
        words << "underline";
    if (character.fontStrikeOut())
        words << "strike";
    // Size, family and colour are listed only where the document sets them. An empty description
    // thus means that the viewer's own defaults apply.
    if (character.hasProperty(QTextFormat::FontPointSize))
        words << QString::number(character.fontPointSize()) + "pt";
    if (character.hasProperty(QTextFormat::FontFamilies))
        words << "family=" + character.fontFamilies().toStringList().join(',');
    if (character.hasProperty(QTextFormat::ForegroundBrush))
        words << character.foreground().color().name();
    if (block.alignment() & Qt::AlignHCenter)
        words << "centre";
    if (block.alignment() & Qt::AlignRight)
        words << "right";
    if ((block.alignment() & Qt::AlignJustify) == Qt::AlignJustify)
        words << "justify";
    // The word "right" alone is the alignment; with a value, as in "right=24", it is the margin.
    const std::pair<const char *, qreal> margins[] = { { "left", block.leftMargin() },
        { "right", block.rightMargin() }, { "indent", block.textIndent() },
        { "before", block.topMargin() }, { "after", block.bottomMargin() } };
    for (const auto &[name, value] : margins)
        if (value != 0)
            words << QString("%1=%2").arg(name).arg(value);
    return words.join(' ');
}

// A break opportunity for Qt's line breaking: a space, a tab, U+200B or a line separator.
bool BreaksHere(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x200B) || c == QChar::LineSeparator;
}

QByteArray Repeated(const QByteArray &piece, int times)
{
    return piece.repeated(times);
}

QByteArray Nested(int depth)
{
    // The outer group counts as one level, hence depth - 1 inner braces: Nested(3) gives {\rtf1
    // {{x}}}. depth must be at least 1.
    return "{\\rtf1 " + QByteArray(depth - 1, '{') + "x" + QByteArray(depth - 1, '}') + "}";
}

} // namespace

class TRtfReaderTest : public QObject {
    Q_OBJECT

private slots:
    void ReadsText_data();
    void ReadsText();
    void RendersFormatting_data();
    void RendersFormatting();
    void LongRunsGetBreakOpportunities_data();
    void LongRunsGetBreakOpportunities();
    void CutParagraphKeepsItsFormatAsOne();
    void FormatChangesStopAtTheirCap();
    void OwnWindows1252TableMatchesQt();
    void ShippedHelpDocumentIsRtf();
};

// isRtf is the reader's return value. Where it is false the input is expected back as plain text,
// markup included.
void TRtfReaderTest::ReadsText_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("isRtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty file") << QByteArray() << false << "";
    QTest::newRow("empty document") << QByteArray("{\\rtf1}") << true << "";
    // In plain text both CR LF and a lone CR end a line, and CR LF counts once.
    QTest::newRow("plain text") << QByteArray("Vas=50\r\nFs=30\rQts") << false
                                << "Vas=50\nFs=30\nQts";
    // The literal is split because a hex escape takes all the hex digits that follow: "\xfeb"
    // would be one escape and not a byte and a "b".
    QTest::newRow("invalid UTF-8, one U+FFFD per bad byte") << QByteArray("a\xff\xfe"
                                                                          "b")
                                                            << false << "a\uFFFD\uFFFDb";
    QTest::newRow("UTF-8 plain text") << QByteArray("caf\xc3\xa9") << false << "caf\u00e9";
    QTest::newRow("plain words") << QByteArray("{\\rtf1\\ansi Hello, world}") << true
                                 << "Hello, world";
    QTest::newRow("line breaks in the file mean nothing")
        << QByteArray("{\\rtf1 Hel\r\nlo}") << true << "Hello";
    // The blank after a control word belongs to the word and is not text. A backslash before a
    // line feed acts as \par, so "four" and "five" are separate paragraphs.
    QTest::newRow("paragraph, line, tab")
        << QByteArray("{\\rtf1 one\\par two\\line three\\tab four\\\nfive}") << true
        << "one\ntwo\u2028three\tfour\nfive";
    QTest::newRow("escapes") << QByteArray("{\\rtf1 a\\\\b\\{c\\}d\\~e\\-f\\_g}") << true
                             << "a\\b{c}d\u00A0e\u00ADf\u2011g";
    QTest::newRow("unknown words ignored, their blank too")
        << QByteArray("{\\rtf1 a\\foo12 b\\zzz c}") << true << "abc";
    QTest::newRow("1252 by default") << QByteArray("{\\rtf1 \\'80 caf\\'e9 \\'93x\\'94}") << true
                                     << "\u20AC caf\u00E9 \u201Cx\u201D";
    QTest::newRow("8-bit bytes in the text")
        << QByteArray("{\\rtf1 caf\xe9}") << true << "caf\u00E9";
    QTest::newRow("ansicpg 1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1}") << true
                                  << "\u0410\u0431";
    QTest::newRow("ansicpg 1250") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'9f\\'e8}") << true
                                  << "\u017A\u010D";
    QTest::newRow("unknown code page falls back to 1252")
        << QByteArray("{\\rtf1\\ansicpg99999 \\'80}") << true << "\u20AC";
    QTest::newRow("u with the default skip of one")
        << QByteArray("{\\rtf1 a\\u8364?b}") << true << "a\u20ACb";
    QTest::newRow("uc2 skips two, a hex byte counts as one")
        << QByteArray("{\\rtf1\\uc2 \\u233\\'65?x}") << true << "\u00E9x";
    // The blank merely ends the number, and with nothing to skip the "e" is text.
    QTest::newRow("uc0 skips nothing") << QByteArray("{\\rtf1\\uc0 \\u233 e}") << true << "\u00E9e";
    QTest::newRow("negative u and a surrogate pair")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?!}") << true << "\U0001F600!";
    QTest::newRow("lone surrogate") << QByteArray("{\\rtf1 \\u-10179?x}") << true << "\uFFFDx";
    // Three characters are to be skipped, but the closing brace comes at once and ends the
    // skipping, so "abc" outside the group is kept.
    QTest::newRow("skip ends with the group")
        << QByteArray("{\\rtf1 {\\uc3 \\u233}abc}") << true << "\u00E9abc";
    QTest::newRow("tables and style sheet skipped")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                      "{\\stylesheet{\\s0 Normal;}}text}")
        << true << "text";
    QTest::newRow("ignorable destination")
        << QByteArray("{\\rtf1 a{\\*\\generator Writer;}{\\*\\foo hidden{\\b deep}}b}") << true
        << "ab";
    QTest::newRow("a star inside a group is no destination")
        << QByteArray("{\\rtf1 a\\*b}") << true << "ab";
    QTest::newRow("info, header, footer, footnote")
        << QByteArray("{\\rtf1 a{\\info{\\title T}}{\\header H}{\\footerr F}{\\footnote N}b}")
        << true << "ab";
    // The three bytes after "\bin3 " are a closing brace, an opening brace and a backslash. Read
    // as markup they would close the picture early and let "0a0b" into the text.
    QTest::newRow("picture with binary data")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip\\bin3 }{\\0a0b}b}") << true << "ab";
    QTest::newRow("object") << QByteArray("{\\rtf1 a{\\object{\\*\\objdata 0102}}b}") << true
                            << "ab";
    QTest::newRow("field shows its result")
        << QByteArray("{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"https://x\"}"
                      "{\\fldrslt the site}}.}")
        << true << "see the site.";
    QTest::newRow("field instruction without star")
        << QByteArray("{\\rtf1 {\\field{\\fldinst PAGE}{\\fldrslt 7}}}") << true << "7";
    // Puts nested destinations, style and list tables, a field, bookmarks, a footnote and a header
    // into one document. The last \par leaves an empty paragraph, hence the newline at the end of
    // the expected text.
    QTest::newRow("what a word processor writes")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
                      "{\\fonttbl{\\f0\\froman\\fcharset0{\\*\\panose 02020603}Times New Roman;}"
                      "{\\f1\\fswiss Liberation Sans{\\*\\falt Arial};}}"
                      "{\\colortbl;\\red255\\green0\\blue0;}"
                      "{\\stylesheet{\\s0\\snext0 Normal;}{\\*\\cs10 Default Paragraph Font;}}"
                      "{\\*\\generator Writer;}{\\info{\\author Jo}{\\creatim\\yr2024}}"
                      "\\pard\\plain\\s0\\f1\\fs24 {\\b Bold}{ and {\\i it\\b0 alic}} caf\\'e9 "
                      "\\u8364?\\par\\pard\\plain\\qc{\\cf1 Red}\\par\\pard"
                      "{\\field{\\*\\fldinst{\\b HYPERLINK \"https://x\"}}{\\fldrslt{\\ul link}}}"
                      "{\\*\\bkmkstart m}{\\*\\bkmkend m}{\\footnote\\pard note}."
                      "{\\header\\pard head\\par}\\par}")
        << true << "Bold and italic caf\u00E9 \u20AC\nRed\nlink.\n";
    QTest::newRow("unclosed groups at the end")
        << QByteArray("{\\rtf1 {\\b bold") << true << "bold";
    QTest::newRow("text after the document ignored") << QByteArray("{\\rtf1 a}b{c}") << true << "a";
    QTest::newRow("control characters dropped")
        << QByteArray("{\\rtf1 a\\'00\\u7?b}") << true << "ab";
    // Unlike the text after the document two rows up, a closing brace with no group to close makes
    // the whole input plain text.
    QTest::newRow("one group closed too many")
        << QByteArray("{\\rtf1 a}}") << false << "{\\rtf1 a}}";
    // The outermost group is counted, so this document is exactly RtfNestingLimit groups deep.
    // With one level more, in the next row, the reader gives the input back as plain text.
    QTest::newRow("nesting at the cap") << Nested(RtfNestingLimit) << true << "x";
    QTest::newRow("nesting above the cap")
        << Nested(RtfNestingLimit + 1) << false << QString::fromLatin1(Nested(RtfNestingLimit + 1));
    QTest::newRow("not starting with {\\rtf")
        << QByteArray(" {\\rtf1 x}") << false << " {\\rtf1 x}";
    QTest::newRow("rtf in capitals is no RTF") << QByteArray("{\\RTF1 x}") << false << "{\\RTF1 x}";
}

void TRtfReaderTest::ReadsText()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, isRtf);
    QFETCH(QString, text);

    QTextDocument document;
    QCOMPARE(ReadRtfOrPlainText(input, document), isRtf);
    QCOMPARE(RawText(document), text);
}

// The body goes inside a minimal RTF document, and described is what Describe says of its first
// "x". An empty string means that no formatting is set there.
void TRtfReaderTest::RendersFormatting_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("described");

    QTest::newRow("bold") << QByteArray("{\\b x}") << "bold";
    QTest::newRow("bold ends with its group") << QByteArray("{\\b a} x") << "";
    QTest::newRow("b0") << QByteArray("\\b a\\b0 x") << "";
    // The inner group inherits the bold and switches it off for itself, which must leave its own
    // italic alone.
    QTest::newRow("b0 in a nested group keeps the italic")
        << QByteArray("{\\b a{\\i b\\b0 x}}") << "italic";
    // \plain resets only inside its group; when that closes, bold and the size of 30 half points,
    // 15 points, are back.
    QTest::newRow("the outer format back after a plain group")
        << QByteArray("\\b\\fs30{\\plain a} x") << "bold 15pt";
    QTest::newRow("italic") << QByteArray("\\i x") << "italic";
    QTest::newRow("underline") << QByteArray("\\ul x") << "underline";
    QTest::newRow("ulnone") << QByteArray("\\ul a\\ulnone x") << "";
    QTest::newRow("strike") << QByteArray("\\strike x") << "strike";
    QTest::newRow("plain resets characters") << QByteArray("\\b\\i\\fs40 a\\plain x") << "";
    QTest::newRow("font size in half points") << QByteArray("\\fs36 x") << "18pt";
    QTest::newRow("font from the table")
        << QByteArray("{\\fonttbl{\\f0 Serif;}{\\f1\\fswiss\\fcharset0 Liberation Sans;}}\\f1 x")
        << "family=Liberation Sans";
    // \deff1 comes before the font table, so the number can be matched to a name only after the
    // table is read. The entries here have no groups of their own and end at their semicolons.
    QTest::newRow("default font") << QByteArray("\\deff1{\\fonttbl\\f0 Serif;\\f1 Sans;} x")
                                  << "family=Sans";
    QTest::newRow("font missing from the table") << QByteArray("\\f7 x") << "";
    // The empty entry before the first semicolon is colour 0, so red is 1 and the blue of 128 is
    // 2, which gives #000080.
    QTest::newRow("colour from the table")
        << QByteArray("{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\\cf2 x")
        << "#000080";
    QTest::newRow("colour 0 is the viewer's")
        << QByteArray("{\\colortbl;\\red255\\green0\\blue0;}\\cf0 x") << "";
    QTest::newRow("colour beyond the table") << QByteArray("{\\colortbl;}\\cf3 x") << "";
    QTest::newRow("centred") << QByteArray("\\qc x") << "centre";
    QTest::newRow("right") << QByteArray("\\qr x") << "right";
    QTest::newRow("justified") << QByteArray("\\qj x") << "justify";
    // A twip is a 1440th of an inch and Qt's margins here are pixels at 96 to the inch, so 15
    // twips make one: 720 gives 48, -360 gives -24 and 120 gives 8.
    QTest::newRow("indents and spacing in twips")
        << QByteArray("\\li720\\ri360\\fi-360\\sb120\\sa240 x")
        << "left=48 right=24 indent=-24 before=8 after=16";
    QTest::newRow("paragraph format belongs to its paragraph")
        << QByteArray("\\qc\\li720 a\\par\\pard x") << "";
    // The alignment comes after the text but before \par. A paragraph takes the format in force
    // when it ends, not the one it began with.
    QTest::newRow("paragraph format at the par counts")
        << QByteArray("\\pard x\\qc\\par next") << "centre";
    // 99999 half points would be nearly 50000 points; the reader stops at 200.
    QTest::newRow("absurd size capped") << QByteArray("\\fs99999 x") << "200pt";
}

void TRtfReaderTest::RendersFormatting()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, described);

    QTextDocument document;
    QVERIFY(ReadRtf("{\\rtf1\\ansi " + body + "}", document));
    QCOMPARE(Describe(document, "x"), described);
}

// The inputs are long enough to need cutting, both as RTF and as plain text, with and without
// spaces.
void TRtfReaderTest::LongRunsGetBreakOpportunities_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("text"); // without the breaks and cuts the reader adds

    const QString unbroken(100000, u'x');
    const QString words = QString("word ").repeated(20000);
    QTest::newRow("rtf letters") << "{\\rtf1 " + unbroken.toLatin1() + "}" << unbroken;
    QTest::newRow("rtf hex bytes")
        << "{\\rtf1 " + Repeated("\\'ff", 50000) + "}" << QString(50000, QChar(0xFF));
    QTest::newRow("rtf format runs")
        << "{\\rtf1 " + Repeated("\\b x\\b0 y", 30000) + "}" << QString("xy").repeated(30000);
    // Two changes a repeat make 240000, far past the 20000 the reader follows; the letters after
    // that must still all arrive.
    QTest::newRow("rtf format runs past the limit of changes")
        << "{\\rtf1 " + Repeated("\\b x\\b0 y", 120000) + "}" << QString("xy").repeated(120000);
    // Each character takes two UTF-16 units, so a break placed by counting units alone could fall
    // inside a pair.
    QTest::newRow("rtf surrogate pairs") << "{\\rtf1 " + Repeated("\\u-10179?\\u-8704?", 30000) +
            "}" << QString::fromUtf8(Repeated("\xF0\x9F\x98\x80", 30000));
    // The spaces already let the lines break, so no U+200B may be added; the 100000 characters are
    // still too many for one block.
    QTest::newRow("rtf words are only cut") << "{\\rtf1 " + words.toLatin1() + "}" << words;
    QTest::newRow("plain letters") << unbroken.toLatin1() << unbroken;
    QTest::newRow("plain surrogate pairs")
        << Repeated("\xF0\x9F\x98\x80", 30000)
        << QString::fromUtf8(Repeated("\xF0\x9F\x98\x80", 30000));
    QTest::newRow("plain words are only cut") << words.toLatin1() << words;
}

void TRtfReaderTest::LongRunsGetBreakOpportunities()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, text);

    QTextDocument document;
    ReadRtfOrPlainText(input, document);
    QString raw = RawText(document);
    // Looks at the expected text, not at the result, where the reader may have added breaks of its
    // own.
    const bool hadBreaks = text.contains(u' ');
    // Nothing is lost or changed; only break opportunities and block ends are added, and never
    // one between a surrogate pair's halves.
    QCOMPARE(QString(raw).remove(QChar(0x200B)).remove(u'\n'), text);
    if (hadBreaks)
        QVERIFY(!raw.contains(QChar(0x200B)));
    for (qsizetype at = 0; at < raw.size(); ++at)
        if (raw[at].isHighSurrogate())
            QVERIFY2(at + 1 < raw.size() && raw[at + 1].isLowSurrogate(),
                qPrintable(QString::number(at)));
    // Runs without a break opportunity of at most 1000 characters, blocks of at most 31000.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString blockText = block.text();
        QVERIFY2(blockText.size() <= 31000, qPrintable(QString::number(blockText.size())));
        qsizetype run = 0;
        for (const QChar c : blockText) {
            // Each block starts again from zero, since its end breaks the line as well. A run of
            // 1000 passes and one of 1001 fails.
            run = BreaksHere(c) ? 0 : run + 1;
            QVERIFY(run <= 1000);
        }
    }
    // The shortest text in the table has 50000 characters, more than the 31000 allowed in a block,
    // so each row must have been cut at least once.
    QVERIFY(document.blockCount() > 1);
}

void TRtfReaderTest::CutParagraphKeepsItsFormatAsOne()
{
    // Indent and space before only at its start, space after only at its end.
    QTextDocument document;
    // 100000 letters make several blocks. In pixels the left margin is 48, the first-line indent
    // 24, the space before 8 and the space after 16.
    QVERIFY(ReadRtf(
        "{\\rtf1\\qc\\li720\\fi360\\sb120\\sa240 " + QByteArray(100000, 'x') + "\\par\\pard next}",
        document));
    // The last block is the paragraph "next" and not a piece of the long one.
    const int pieces = document.blockCount() - 1;
    QVERIFY(pieces > 1);
    for (int index = 0; index < pieces; ++index) {
        const QTextBlockFormat format = document.findBlockByNumber(index).blockFormat();
        QCOMPARE(format.alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(format.leftMargin(), 48.0);
        // Alignment and left margin belong on each piece, but an indent or space repeated at a cut
        // would make one paragraph look like several.
        QCOMPARE(format.textIndent(), index == 0 ? 24.0 : 0.0);
        QCOMPARE(format.topMargin(), index == 0 ? 8.0 : 0.0);
        QCOMPARE(format.bottomMargin(), index == pieces - 1 ? 16.0 : 0.0);
    }
    // \pard has reset the paragraph format, so nothing of the long paragraph carries over.
    QCOMPARE(Describe(document, "next"), QString());
}

void TRtfReaderTest::FormatChangesStopAtTheirCap()
{
    // The reader follows the first 20000 changes of character format and then goes on in the
    // last format: a document of nothing but changes would hold the window for seconds.
    constexpr int Cap = 20000;
    QTextDocument document;
    // 60000 repeats with two changes each ask for 120000 changes, six times the cap.
    QVERIFY(ReadRtf("{\\rtf1 " + Repeated("\\b x\\b0 y", 3 * Cap) + "}", document));
    int fragments = 0;
    QString last;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // A fragment is a stretch of text in one format within one block, so their number
            // shows how many changes the reader followed.
            ++fragments;
            last = fragment.fragment().text();
        }
    // A cut paragraph splits a run in two; each cut adds a fragment more.
    QVERIFY2(fragments >= Cap && fragments <= Cap + document.blockCount(),
        qPrintable(QString::number(fragments)));
    // The first changes still have to take effect: the first "x" is bold.
    QCOMPARE(Describe(document, "x"), QString("bold"));
    // Past the cap "x" and "y" share a format and so fall into one fragment; below it each letter
    // would have its own.
    QVERIFY(last.endsWith("xyxy"));
}

void TRtfReaderTest::OwnWindows1252TableMatchesQt()
{
    QStringDecoder reference("windows-1252");
    if (!reference.isValid())
        QSKIP("this Qt has no Windows-1252 converter to compare with");
    std::string every(256, '\0');
    for (int byte = 0; byte < 256; ++byte)
        every[static_cast<std::size_t>(byte)] = static_cast<char>(byte);
    // All 256 byte values are decoded at once. The length is given explicitly because the first
    // byte is 0 and would otherwise end the string.
    QCOMPARE(DecodeWindows1252(every), reference.decode(QByteArrayView(every.data(), 256)));
}

void TRtfReaderTest::ShippedHelpDocumentIsRtf()
{
    // The path starts from this source file's own path as compiled in, so the test needs the
    // source tree to be at that place when it runs.
    const QString path =
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../../resources/Ventora.rtf");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QTextDocument document;
    QVERIFY(ReadRtf(file.readAll(), document));

    const QString text = RawText(document);
    // Control words found in the text would mean that markup had come through as words to read.
    QVERIFY(!text.contains("\\par"));
    QVERIFY(!text.contains("fonttbl"));
    // The worked example's figures and every message the user can meet are explained.
    for (const char *expected : { "41.46", "26.18", "36.9", "50.23", "31.95", "2.2",
             "is not a valid floating point value", "Floating point division by zero",
             "Invalid floating point operation", "Floating point overflow", "Cannot open file",
             "Cannot create file", "Stream write error", "Failed to Load Stream",
             "Cannot write image file", "DOMAIN error", "OVERFLOW error", "Ventora Response" })
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // The sample design file names every key, and every list item is given byte for byte.
    for (const TFieldInfo &field : SheetFields()) {
        const std::string line = std::string(field.Caption) + "=";
        QVERIFY2(text.contains(QString::fromStdString(line)), line.c_str());
        // A field without list items simply adds no check here.
        for (const std::string_view item : ListItems(field.Field)) {
            const std::string exact(item);
            QVERIFY2(text.contains(QString::fromStdString(exact)), exact.c_str());
        }
    }
    // Only the first word is compared, because the heading may have a size or font as well;
    // Describe puts bold before those.
    QCOMPARE(Describe(document, "Worked example").split(' ').first(), QString("bold"));

    // The response window's port check on the worked example, as the program words it.
    TDesign design;
    TDesignSheet &sheet = design.Sheet();
    for (const auto &[field, value] :
        { std::pair { TField::EditNetVolume, "26.18" }, { TField::EditFc, "36.9" },
            { TField::EditPortDiameter, "10" }, { TField::EditPortLength, "50.23" } })
        sheet.SetText(field, value);
    // The whole sentence is made by the program from the four values just set, so the help
    // document has to match it in wording and figures.
    const std::string advice = PortAdvice(sheet);
    QVERIFY2(text.contains(QString::fromStdString(advice)), advice.c_str());

    // The design's extra lines are shown, and the response window's note for a missing value
    // reads as the program words it.
    for (const std::string_view key : DesignExtraKeys()) {
        const std::string line = std::string(key) + "=";
        QVERIFY2(text.contains(QString::fromStdString(line)), line.c_str());
    }
    // None of the design's extra inputs has been set, so the reader has missing values to report.
    // front() relies on there being at least one problem.
    const std::string missing = ReadResponseSettings(design).Problems.front();
    QVERIFY2(text.contains(QString::fromStdString(missing)), missing.c_str());
}

QTEST_MAIN(TRtfReaderTest)
#include "rtf_reader_test.moc"
