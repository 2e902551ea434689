#include "rtf/rtf_reader.h"

#include "rtf/rtf_code_page.h"
#include "rtf/rtf_tokenizer.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class TDestination { Text, Skip, FontTable, ColorTable };

struct TParagraphFormat {
    Qt::Alignment Alignment = Qt::AlignLeft;
    int LeftTwips = 0;
    int RightTwips = 0;
    int FirstLineTwips = 0;
    int BeforeTwips = 0;
    int AfterTwips = 0;
};

struct TCharacterFormat {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    int HalfPoints = 0; // 0: the viewer's own size
    int Font = -1; // -1: the document's default font
    int Color = 0; // 0: the viewer's own colour, as in RTF
};

struct TGroupState {
    TDestination Destination = TDestination::Text;
    TCharacterFormat Character;
    TParagraphFormat Paragraph;
    int UnicodeSkip = 1; // fallback characters that follow each \uN
};

// A twip is 1/20 point, 1/1440 inch; the document lays out at 96 pixels per inch.
constexpr double PixelsPerTwip = 96.0 / 1440.0;
constexpr int TwipsLimit = 31680; // 22 inches, wider than any page
constexpr int HalfPointsLimit = 400; // 200 pt
constexpr int UnicodeSkipLimit = 64;
constexpr std::size_t FontNameLimit = 256;
constexpr char16_t ReplacementCharacter = 0xFFFD;
constexpr char16_t ZeroWidthSpace = 0x200B;

// Destinations whose text is not part of the document's body, sorted for binary search.
constexpr std::array<std::string_view, 46> SkippedDestinations = {
    "aftncn",
    "aftnsep",
    "aftnsepc",
    "annotation",
    "atnauthor",
    "atnid",
    "bkmkend",
    "bkmkstart",
    "colorschememapping",
    "datastore",
    "do",
    "docvar",
    "falt",
    "filetbl",
    "fldinst",
    "footer",
    "footerf",
    "footerl",
    "footerr",
    "footnote",
    "ftncn",
    "ftnsep",
    "ftnsepc",
    "generator",
    "header",
    "headerf",
    "headerl",
    "headerr",
    "info",
    "latentstyles",
    "listoverridetable",
    "listtable",
    "object",
    "pict",
    "pntxta",
    "pntxtb",
    "revtbl",
    "rsidtbl",
    "shp",
    "stylesheet",
    "tc",
    "template",
    "themedata",
    "userprops",
    "xe",
    "xmlnstbl",
};

bool IsSkippedDestination(std::string_view word)
{
    return std::binary_search(SkippedDestinations.begin(), SkippedDestinations.end(), word);
}

// Words that stand for one character.
char16_t SymbolWord(std::string_view word)
{
    static const std::map<std::string_view, char16_t> symbols = {
        { "line", u'\u2028' },
        { "tab", u'\t' },
        { "emdash", u'\u2014' },
        { "endash", u'\u2013' },
        { "emspace", u'\u2003' },
        { "enspace", u'\u2002' },
        { "bullet", u'\u2022' },
        { "lquote", u'\u2018' },
        { "rquote", u'\u2019' },
        { "ldblquote", u'\u201C' },
        { "rdblquote", u'\u201D' },
    };
    const auto found = symbols.find(word);
    return found == symbols.end() ? 0 : found->second;
}

// Qt lays a paragraph out whole before it shows any of it, in time that grows with the square
// of its longest run without a break opportunity: an unbroken megabyte took minutes. So no run
// goes longer than RunLengthLimit without one, wider than a line on any screen, so that it
// seldom moves a line's end; and a paragraph longer than PieceLengthLimit goes on in a new block
// at its next break opportunity, so the first screen shows without the rest laid out. Measured
// at the help window's width: 8 M characters in one paragraph show in about a second.
constexpr qsizetype RunLengthLimit = 1000;
constexpr qsizetype PieceLengthLimit = 10000;

// Far more changes of character format than any manual has (ours has a few hundred); each
// costs the window to read and lay out, about a second for every 100 000.
constexpr int FormatChangeLimit = 20000;

class TLayoutGuard {
public:
    enum class TAction { None, Break, Cut };

    // What is to follow this character of the current paragraph: nothing, a break opportunity,
    // or the end of a piece. Never between the halves of a surrogate pair.
    TAction After(QChar character)
    {
        ++FInPiece;
        const bool breaks = character == u' ' || character == u'\t' ||
            character == ZeroWidthSpace || character == QChar::LineSeparator;
        if (breaks)
            FInRun = 0;
        else if (++FInRun < RunLengthLimit || character.isHighSurrogate())
            return TAction::None;
        const bool cut = FInPiece >= PieceLengthLimit;
        FInRun = 0;
        if (cut)
            FInPiece = 0;
        return cut ? TAction::Cut : breaks ? TAction::None : TAction::Break;
    }

    void NewParagraph()
    {
        FInRun = 0;
        FInPiece = 0;
    }

private:
    qsizetype FInRun = 0;
    qsizetype FInPiece = 0;
};

int Clamped(int value, int limit)
{
    return std::clamp(value, -limit, limit);
}

class TRtfReader {
public:
    TRtfReader(QTextDocument &document, double pointScale)
        : FCursor(&document), FPointScale(pointScale)
    {
    }

    bool Read(std::string_view data)
    {
        FCursor.beginEditBlock();
        const bool accepted = Parse(data);
        FCursor.endEditBlock();
        return accepted;
    }

private:
    bool Parse(std::string_view data);
    bool OpenGroup();
    bool CloseGroup();
    void ControlWord(const TRtfToken &token, TRtfTokenizer &tokenizer);
    void ControlSymbol(char symbol);
    void Text(std::string_view bytes);
    void FontTableText(std::string_view bytes);
    void CommitColor();
    void SetCodePage(int codePage);
    void AppendUnicode(int value);
    void AppendCharacter(char16_t character);
    void DecodePending();
    void FlushText();
    void InsertText(const QString &text);
    void InsertRun();
    void CutParagraph();
    void EndParagraph();
    void ApplyBlockFormat(const TParagraphFormat &paragraph);
    QTextCharFormat CharFormat() const;
    bool SkipFallback();
    TGroupState &State() { return FStack.back(); }
    const TGroupState &State() const { return FStack.back(); }

    QTextCursor FCursor;
    double FPointScale; // every size the document gives, times this
    std::vector<TGroupState> FStack;
    bool FDocumentOpened = false;
    bool FAfterGroupOpen = false;
    bool FAtGroupStart = false; // the token in hand is the first of its group
    TRtfCodePage FCodePage;
    int FCodePageNumber = 1252;
    std::string FPendingBytes; // text in the code page, decoded together so multi-byte pairs hold
    QString FPendingText;
    char16_t FHighSurrogate = 0; // waiting for the \uN of its low half
    int FSkipCount = 0;
    std::map<int, QString> FFonts;
    int FDefaultFont = 0;
    int FFontEntry = 0;
    std::string FFontName;
    std::vector<QColor> FColors;
    std::array<int, 3> FColorParts { -1, -1, -1 };
    TLayoutGuard FLayoutGuard;
    QString FRun; // text read in FRunFormat, not yet inserted
    QTextCharFormat FRunFormat;
    TParagraphFormat FRunParagraph;
    int FFormatChanges = 0;
    bool FParagraphGoesOn = false; // the current block continues one cut by the guard
};

bool TRtfReader::Parse(std::string_view data)
{
    if (!data.starts_with("{\\rtf"))
        return false;
    TRtfTokenizer tokenizer(data);
    // Outside the document's group nothing shows.
    FStack.push_back({});
    State().Destination = TDestination::Skip;
    for (;;) {
        const TRtfToken token = tokenizer.Next();
        FAtGroupStart = FAfterGroupOpen;
        FAfterGroupOpen = token.Kind == TRtfToken::TKind::GroupOpen;
        switch (token.Kind) {
        case TRtfToken::TKind::End:
            FlushText();
            InsertRun();
            return true;
        case TRtfToken::TKind::GroupOpen:
            if (!OpenGroup())
                return false;
            break;
        case TRtfToken::TKind::GroupClose:
            if (!CloseGroup())
                return false;
            break;
        case TRtfToken::TKind::ControlWord:
            if (!SkipFallback())
                ControlWord(token, tokenizer);
            break;
        case TRtfToken::TKind::ControlSymbol:
            if (!SkipFallback())
                ControlSymbol(token.Symbol);
            break;
        case TRtfToken::TKind::HexByte:
            if (!SkipFallback())
                Text(std::string_view(reinterpret_cast<const char *>(&token.Byte), 1));
            break;
        case TRtfToken::TKind::Text:
            Text(token.Word);
            break;
        }
    }
}

bool TRtfReader::OpenGroup()
{
    FlushText();
    FSkipCount = 0;
    if (FStack.size() > static_cast<std::size_t>(RtfNestingLimit))
        return false;
    FStack.push_back(State());
    if (FStack.size() == 2 && !FDocumentOpened) {
        FDocumentOpened = true;
        State().Destination = TDestination::Text;
    }
    return true;
}

bool TRtfReader::CloseGroup()
{
    FlushText();
    FSkipCount = 0;
    if (FStack.size() == 1)
        return false;
    FStack.pop_back();
    return true;
}

bool TRtfReader::SkipFallback()
{
    if (FSkipCount == 0)
        return false;
    --FSkipCount;
    return true;
}

void TRtfReader::ControlWord(const TRtfToken &token, TRtfTokenizer &tokenizer)
{
    const std::string_view word = token.Word;
    const int parameter = token.Parameter;
    const bool on = !token.HasParameter || parameter != 0;
    TGroupState &state = State();

    if (word == "bin") {
        tokenizer.SkipBytes(token.HasParameter ? parameter : 0);
        return;
    }
    if (word == "u") {
        AppendUnicode(parameter);
        FSkipCount = state.UnicodeSkip;
        return;
    }
    if (word == "uc") {
        state.UnicodeSkip = std::clamp(parameter, 0, UnicodeSkipLimit);
        return;
    }
    if (const char16_t symbol = SymbolWord(word)) {
        AppendCharacter(symbol);
        return;
    }
    if (word == "par") {
        EndParagraph();
        return;
    }

    FlushText();
    if (state.Destination == TDestination::Skip)
        return;
    if (IsSkippedDestination(word)) {
        state.Destination = TDestination::Skip;
    } else if (word == "fonttbl") {
        state.Destination = TDestination::FontTable;
    } else if (word == "colortbl") {
        state.Destination = TDestination::ColorTable;
        FColors.clear();
    } else if (word == "f") {
        if (state.Destination == TDestination::FontTable) {
            FFontEntry = parameter;
            FFontName.clear();
        } else {
            state.Character.Font = parameter;
        }
    } else if (word == "red" || word == "green" || word == "blue") {
        const std::size_t part = word == "red" ? 0 : word == "green" ? 1 : 2;
        FColorParts[part] = std::clamp(parameter, 0, 255);
    } else if (word == "deff") {
        FDefaultFont = parameter;
    } else if (word == "ansi") {
        SetCodePage(1252);
    } else if (word == "ansicpg") {
        SetCodePage(parameter);
    } else if (word == "mac") {
        SetCodePage(10000);
    } else if (word == "pc") {
        SetCodePage(437);
    } else if (word == "pca") {
        SetCodePage(850);
    } else if (word == "pard") {
        state.Paragraph = {};
    } else if (word == "plain") {
        state.Character = {};
    } else if (word == "b") {
        state.Character.Bold = on;
    } else if (word == "i") {
        state.Character.Italic = on;
    } else if (word == "ul") {
        state.Character.Underline = on;
    } else if (word == "ulnone") {
        state.Character.Underline = false;
    } else if (word == "strike") {
        state.Character.Strike = on;
    } else if (word == "fs") {
        state.Character.HalfPoints = std::clamp(parameter, 0, HalfPointsLimit);
    } else if (word == "cf") {
        state.Character.Color = parameter;
    } else if (word == "ql") {
        state.Paragraph.Alignment = Qt::AlignLeft;
    } else if (word == "qc") {
        state.Paragraph.Alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
        state.Paragraph.Alignment = Qt::AlignRight;
    } else if (word == "qj") {
        state.Paragraph.Alignment = Qt::AlignJustify;
    } else if (word == "li") {
        state.Paragraph.LeftTwips = Clamped(parameter, TwipsLimit);
    } else if (word == "ri") {
        state.Paragraph.RightTwips = Clamped(parameter, TwipsLimit);
    } else if (word == "fi") {
        state.Paragraph.FirstLineTwips = Clamped(parameter, TwipsLimit);
    } else if (word == "sb") {
        state.Paragraph.BeforeTwips = std::clamp(parameter, 0, TwipsLimit);
    } else if (word == "sa") {
        state.Paragraph.AfterTwips = std::clamp(parameter, 0, TwipsLimit);
    }
}

void TRtfReader::ControlSymbol(char symbol)
{
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        Text(std::string_view(&symbol, 1));
        break;
    case '~':
        AppendCharacter(u'\u00A0');
        break;
    case '-':
        AppendCharacter(u'\u00AD');
        break;
    case '_':
        AppendCharacter(u'\u2011');
        break;
    case '*':
        // Marks the group as a destination we may skip; elsewhere it means nothing.
        if (FAtGroupStart) {
            FlushText();
            State().Destination = TDestination::Skip;
        }
        break;
    default:
        break;
    }
}

void TRtfReader::Text(std::string_view bytes)
{
    const auto skipped = std::min(static_cast<std::size_t>(FSkipCount), bytes.size());
    bytes.remove_prefix(skipped);
    FSkipCount -= static_cast<int>(skipped);
    if (bytes.empty())
        return;
    switch (State().Destination) {
    case TDestination::Text:
        if (FHighSurrogate != 0)
            DecodePending();
        FPendingBytes.append(bytes);
        break;
    case TDestination::FontTable:
        FontTableText(bytes);
        break;
    case TDestination::ColorTable:
        for (const char c : bytes)
            if (c == ';')
                CommitColor();
        break;
    case TDestination::Skip:
        break;
    }
}

void TRtfReader::FontTableText(std::string_view bytes)
{
    for (const char c : bytes) {
        if (c == ';') {
            FFonts[FFontEntry] = FCodePage.Decode(FFontName).trimmed();
            FFontName.clear();
        } else if (FFontName.size() < FontNameLimit) {
            FFontName.push_back(c);
        }
    }
}

void TRtfReader::CommitColor()
{
    const bool given = FColorParts != std::array<int, 3> { -1, -1, -1 };
    FColors.push_back(given ? QColor(std::max(FColorParts[0], 0), std::max(FColorParts[1], 0),
                                  std::max(FColorParts[2], 0))
                            : QColor());
    FColorParts = { -1, -1, -1 };
}

void TRtfReader::SetCodePage(int codePage)
{
    if (codePage == FCodePageNumber)
        return;
    DecodePending();
    FCodePage = TRtfCodePage(codePage);
    FCodePageNumber = codePage;
}

void TRtfReader::AppendUnicode(int value)
{
    if (State().Destination != TDestination::Text)
        return;
    // RTF writes code units above 32767 as negative numbers.
    if (value < 0)
        value += 65536;
    const char16_t unit =
        value < 0 || value > 0xFFFF ? ReplacementCharacter : static_cast<char16_t>(value);
    if (QChar::isLowSurrogate(unit) && FHighSurrogate != 0 && FPendingBytes.empty()) {
        FPendingText.append(QChar(FHighSurrogate));
        FPendingText.append(QChar(unit));
        FHighSurrogate = 0;
        return;
    }
    DecodePending();
    if (QChar::isHighSurrogate(unit))
        FHighSurrogate = unit;
    else
        AppendCharacter(QChar::isLowSurrogate(unit) ? ReplacementCharacter : unit);
}

void TRtfReader::AppendCharacter(char16_t character)
{
    if (State().Destination != TDestination::Text)
        return;
    DecodePending();
    if (character >= 0x20 || character == u'\t')
        FPendingText.append(QChar(character));
}

void TRtfReader::DecodePending()
{
    if (FHighSurrogate != 0) {
        FPendingText.append(QChar(ReplacementCharacter));
        FHighSurrogate = 0;
    }
    if (FPendingBytes.empty())
        return;
    const QString decoded = FCodePage.Decode(FPendingBytes);
    FPendingBytes.clear();
    for (const QChar c : decoded)
        if (c.unicode() >= 0x20 || c == u'\t')
            FPendingText.append(c);
}

void TRtfReader::FlushText()
{
    DecodePending();
    if (FPendingText.isEmpty())
        return;
    QString piece;
    piece.reserve(FPendingText.size());
    for (const QChar c : FPendingText) {
        piece.append(c);
        switch (FLayoutGuard.After(c)) {
        case TLayoutGuard::TAction::None:
            break;
        case TLayoutGuard::TAction::Break:
            piece.append(QChar(ZeroWidthSpace));
            break;
        case TLayoutGuard::TAction::Cut:
            InsertText(piece);
            piece.clear();
            CutParagraph();
            break;
        }
    }
    InsertText(piece);
    FPendingText.clear();
}

// Text of one format is gathered and inserted in one go: Qt pays for each insertion, and the
// format often stays as it was across control words.
void TRtfReader::InsertText(const QString &text)
{
    if (text.isEmpty())
        return;
    // Past the limit the text goes on in the format it has: each change costs the viewer, and
    // a document of nothing but changes would take it seconds to read and lay out.
    if (FFormatChanges < FormatChangeLimit) {
        const QTextCharFormat format = CharFormat();
        if (format != FRunFormat) {
            InsertRun();
            ++FFormatChanges;
            FRunFormat = format;
        }
    }
    FRun.append(text);
    // The paragraph takes the format in force at its last text, or at its end.
    FRunParagraph = State().Paragraph;
}

void TRtfReader::InsertRun()
{
    if (FRun.isEmpty())
        return;
    ApplyBlockFormat(FRunParagraph);
    FCursor.insertText(FRun, FRunFormat);
    FRun.clear();
}

// The pieces of a cut paragraph join without the space and indent between paragraphs.
void TRtfReader::CutParagraph()
{
    InsertRun();
    QTextBlockFormat format = FCursor.blockFormat();
    format.setBottomMargin(0);
    FCursor.setBlockFormat(format);
    FCursor.insertBlock();
    FParagraphGoesOn = true;
}

void TRtfReader::EndParagraph()
{
    if (State().Destination != TDestination::Text)
        return;
    FlushText();
    InsertRun();
    ApplyBlockFormat(State().Paragraph);
    FCursor.insertBlock();
    FParagraphGoesOn = false;
    FLayoutGuard.NewParagraph();
}

void TRtfReader::ApplyBlockFormat(const TParagraphFormat &paragraph)
{
    QTextBlockFormat format;
    format.setAlignment(paragraph.Alignment);
    format.setLeftMargin(paragraph.LeftTwips * PixelsPerTwip);
    format.setRightMargin(paragraph.RightTwips * PixelsPerTwip);
    format.setTextIndent(paragraph.FirstLineTwips * PixelsPerTwip);
    format.setTopMargin(paragraph.BeforeTwips * PixelsPerTwip);
    format.setBottomMargin(paragraph.AfterTwips * PixelsPerTwip);
    if (FParagraphGoesOn) {
        format.setTextIndent(0);
        format.setTopMargin(0);
    }
    FCursor.setBlockFormat(format);
}

QTextCharFormat TRtfReader::CharFormat() const
{
    const TCharacterFormat &character = State().Character;
    QTextCharFormat format;
    format.setFontWeight(character.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(character.Italic);
    format.setFontUnderline(character.Underline);
    format.setFontStrikeOut(character.Strike);
    if (character.HalfPoints > 0)
        format.setFontPointSize(character.HalfPoints / 2.0 * FPointScale);
    const int font = character.Font >= 0 ? character.Font : FDefaultFont;
    if (const auto found = FFonts.find(font); found != FFonts.end() && !found->second.isEmpty())
        format.setFontFamilies(QStringList { found->second });
    if (character.Color > 0 && static_cast<std::size_t>(character.Color) < FColors.size() &&
        FColors[static_cast<std::size_t>(character.Color)].isValid())
        format.setForeground(FColors[static_cast<std::size_t>(character.Color)]);
    return format;
}

} // namespace

bool ReadRtf(QByteArrayView data, QTextDocument &document, double pointScale)
{
    TRtfReader reader(document, pointScale);
    return reader.Read(std::string_view(data.data(), static_cast<std::size_t>(data.size())));
}

bool ReadRtfOrPlainText(QByteArrayView data, QTextDocument &document, double pointScale)
{
    if (ReadRtf(data, document, pointScale))
        return true;
    document.clear();
    QString text = QString::fromUtf8(data);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // In plain text a line break is both the break opportunity and the cut.
    QString lines;
    lines.reserve(text.size() + text.size() / RunLengthLimit + 1);
    TLayoutGuard guard;
    for (const QChar c : text) {
        lines.append(c);
        if (c == u'\n')
            guard.NewParagraph();
        else if (guard.After(c) != TLayoutGuard::TAction::None)
            lines.append(u'\n');
    }
    QTextCursor(&document).insertText(lines);
    return false;
}
