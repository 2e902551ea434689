// The pure pieces at the widget edge: bytes <-> QString, the line-break cut of an insertion and
// the full stop of the error display.
#include "ui/byte_text.h"
#include "ui/error_display.h"
#include "ui/line_break_cutter.h"

#include <QTest>

#include <string>

// Lets std::string be used as a column type in the test tables; it has to stand outside any
// namespace and before the first use.
Q_DECLARE_METATYPE(std::string)

class TWidgetEdgeTest : public QObject {
    Q_OBJECT

private slots:
    void BytesSurviveTheRoundTrip_data();
    void BytesSurviveTheRoundTrip();
    void StrayLoneSurrogatesBecomeReplacementCharacters();
    void InsertedTextIsCutAtItsFirstLineBreak_data();
    void InsertedTextIsCutAtItsFirstLineBreak();
    void FullStopFollowsTheLastByte_data();
    void FullStopFollowsTheLastByte();
};

void TWidgetEdgeTest::BytesSurviveTheRoundTrip_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("shown");
    // A byte that is not part of valid UTF-8 is shown as a lone low surrogate: 0xE9 becomes
    // U+DCE9. Valid text never holds one alone, so the byte can be told apart on the way back.
    const auto escaped = [](unsigned char byte) { return QChar(char16_t(0xDC00 + byte)); };
    QTest::newRow("ascii") << std::string("Vas 50") << QStringLiteral("Vas 50");
    QTest::newRow("two-byte utf-8") << std::string("L\xC3\xA5") << QStringLiteral(u"L\u00E5");
    // This character takes a surrogate pair in UTF-16, D83D DD0A. Its second half must not be
    // taken for an escaped byte.
    QTest::newRow("four-byte utf-8")
        << std::string("\xF0\x9F\x94\x8A") << QString::fromUtf16(u"\U0001F50A");
    QTest::newRow("latin-1 byte") << std::string("caf\xE9")
                                  << QStringLiteral("caf") + escaped(0xE9);
    QTest::newRow("lone continuation") << std::string("\x80") << QString(escaped(0x80));
    // Each byte of the broken sequence is escaped by itself, and the z after it stays an ordinary
    // letter.
    QTest::newRow("truncated sequence")
        << std::string("\xE2\x82z") << QString(escaped(0xE2)) + escaped(0x82) + u'z';
    // Decoded loosely, these two bytes would give a plain slash and come back as one byte, 2F, so
    // the overlong form has to be refused.
    QTest::newRow("overlong slash")
        << std::string("\xC0\xAF") << QString(escaped(0xC0)) + escaped(0xAF);
    QTest::newRow("encoded surrogate")
        << std::string("\xED\xA0\x80") << QString(escaped(0xED)) + escaped(0xA0) + escaped(0x80);
    QTest::newRow("above U+10FFFF")
        << std::string("\xF4\x90\x80\x80")
        << QString(escaped(0xF4)) + escaped(0x90) + escaped(0x80) + escaped(0x80);
    // The first three bytes are a genuine U+FFFD and must stay so; only the FF after them is
    // invalid.
    QTest::newRow("escape look-alike in utf-8")
        << std::string("\xEF\xBF\xBD\xFF") << QString(QChar(0xFFFD)) + escaped(0xFF);
    // The length of 4 is given because both constructors would otherwise stop at the NUL and leave
    // just the a.
    QTest::newRow("nul and blanks") << std::string("a\0 b", 4) << QString::fromUtf16(u"a\0 b", 4);
}

void TWidgetEdgeTest::BytesSurviveTheRoundTrip()
{
    QFETCH(std::string, bytes);
    QFETCH(QString, shown);
    // The round trip alone would accept any reversible mapping; this check fixes what is shown.
    QCOMPARE(BytesToText(bytes), shown);
    QCOMPARE(TextToBytes(BytesToText(bytes)), bytes);
}

void TWidgetEdgeTest::StrayLoneSurrogatesBecomeReplacementCharacters()
{
    // A lone high surrogate or a low one below U+DC80 stands for no byte.
    const QString text = QString(QChar(0xD800)) + u'x' + QChar(0xDC41);
    // Escapes begin at U+DC80 because bytes below 0x80 are ASCII and always valid. U+DC41 is
    // therefore no escape, and like U+D800 it becomes EF BF BD.
    QCOMPARE(TextToBytes(text), std::string("\xEF\xBF\xBDx\xEF\xBF\xBD"));
}

void TWidgetEdgeTest::InsertedTextIsCutAtItsFirstLineBreak_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The cursor is where it stands after the edit, at the end of what was inserted; the expected
    // one is where it goes after the cut.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");
    QTest::newRow("typed character") << "ab"
                                     << "axb" << 2 << "axb" << 2;
    // The insertion is 34, a break and 56, from position 2 to 7. What follows the break is
    // dropped, leaving the cursor at 4.
    QTest::newRow("pasted at the end") << "12"
                                       << "1234\n56" << 7 << "1234" << 4;
    // Only the inserted part is cut: the 2 goes with the break, but the b that was there before
    // stays.
    QTest::newRow("pasted in the middle") << "ab"
                                          << "a1\r2b" << 4 << "a1b" << 2;
    QTest::newRow("pasted over a selection") << "abcd"
                                             << "a\n\nd" << 3 << "ad" << 1;
    QTest::newRow("leading break") << ""
                                   << "\nxyz" << 4 << "" << 0;
    // A NUL counts as a break too. The length of 3 is needed for the string to reach past it.
    QTest::newRow("nul") << ""
                         << QString::fromUtf16(u"7\0"
                                               u"8",
                                3)
                         << 3 << "7" << 1;
    // Nothing lies after the cursor, so the insertion is the break and the last x, although that x
    // also matches the end of the old text.
    QTest::newRow("repeated characters") << "xx"
                                         << "xx\nx" << 4 << "xx" << 2;
    // The break was already in the text and only the c is new, so nothing is cut.
    QTest::newRow("break from a file kept") << "a\rb"
                                            << "a\rbc" << 4 << "a\rbc" << 4;
    QTest::newRow("deletion") << "a\rb"
                              << "ab" << 1 << "ab" << 1;
    QTest::newRow("unchanged") << "a\nb"
                               << "a\nb" << 3 << "a\nb" << 3;
}

void TWidgetEdgeTest::InsertedTextIsCutAtItsFirstLineBreak()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    const TCutEdit cut = CutInsertedLineBreak(before, after, cursor);
    // QTEST compares with the column of that name in the current row, which is why the two
    // expected values are not fetched above.
    QTEST(cut.Text, "expected");
    QTEST(cut.Cursor, "expectedCursor");
}

void TWidgetEdgeTest::FullStopFollowsTheLastByte_data()
{
    // The rows follow one rule: a stop is added when the last byte is greater than the full stop
    // itself, 0x2E. The comma, 0x2C, and hyphen, 0x2D, lie just below it and the slash, 0x2F, just
    // above.
    QTest::addColumn<std::string>("message");
    QTest::addColumn<std::string>("shown");
    QTest::newRow("word") << std::string("Floating point division by zero")
                          << std::string("Floating point division by zero.");
    QTest::newRow("quote") << std::string("'abc' is not a valid floating point value")
                           << std::string("'abc' is not a valid floating point value.");
    QTest::newRow("full stop") << std::string("Done.") << std::string("Done.");
    QTest::newRow("parenthesis") << std::string("Cannot open file a (1)")
                                 << std::string("Cannot open file a (1)");
    QTest::newRow("comma below") << std::string("a,") << std::string("a,");
    QTest::newRow("hyphen below") << std::string("a-") << std::string("a-");
    QTest::newRow("slash above") << std::string("/tmp/") << std::string("/tmp/.");
    QTest::newRow("digit") << std::string("file 2") << std::string("file 2.");
    // As an unsigned byte 0xE9 is 233 and gets its stop; read as a signed char it would be -23 and
    // fall below 0x2E.
    QTest::newRow("high byte, unsigned") << std::string("caf\xE9") << std::string("caf\xE9.");
    QTest::newRow("blank below") << std::string("a ") << std::string("a ");
    // There is no last byte to look at, and the result must stay empty.
    QTest::newRow("empty") << std::string() << std::string();
}

void TWidgetEdgeTest::FullStopFollowsTheLastByte()
{
    QFETCH(std::string, message);
    QTEST(WithFullStop(message), "shown");
}

// The functions tested work on plain values, so no application object is created.
QTEST_APPLESS_MAIN(TWidgetEdgeTest)
#include "widget_edge_test.moc"
