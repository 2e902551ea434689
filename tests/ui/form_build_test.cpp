#include "design/design.h"
#include "design/design_extra_keys.h"
#include "sheet/design_sheet.h"
#include "tests/ui/child_control.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/build_window/box_drawing.h"
#include "ui/build_window/build_sheet.h"
#include "ui/build_window/form_build.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using enum TField;

namespace {

// Keeps the texts drawn, line by line, each where it starts on the device, and nothing else.
class TTextRecorder : public QPaintEngine {
public:
    TTextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &changed) override
    {
        if (changed.state() & QPaintEngine::DirtyTransform)
            FTransform = changed.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        Texts << item.text();
        Places << FTransform.map(at);
        Pages << Page;
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList Texts;
    QList<QPointF> Places; // by Texts' index, in the device's dots
    QList<int> Pages; // by Texts' index, from 1
    int Page = 1;

private:
    // The transform reported last, the identity until the first report.
    QTransform FTransform;
};

// An A4 page's printable area at 300 dpi.
class TTextPage : public QPaintDevice {
public:
    static constexpr int Dpi = 300;
    // In points, 72 to the inch. At 300 dpi that makes 510 × 300 / 72 = 2125 dots across and 3208
    // down.
    static constexpr QSizeF Points { 510, 770 };

    QPaintEngine *paintEngine() const override { return &FRecorder; }
    void NewPage() { ++FRecorder.Page; }
    QStringList Texts() const { return FRecorder.Texts; }
    QList<QPointF> Places() const { return FRecorder.Places; }
    QList<int> Pages() const { return FRecorder.Pages; }

protected:
    // Width and height in dots and in millimetres are derived from the same size in points, cut to
    // whole numbers: 510 points are 2125 dots or 179 mm. They have to agree with the resolution,
    // or text and drawings would be scaled differently.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return static_cast<int>(Points.width() * Dpi / 72);
        case PdmHeight:
            return static_cast<int>(Points.height() * Dpi / 72);
        case PdmWidthMM:
            return static_cast<int>(Points.width() * 25.4 / 72);
        case PdmHeightMM:
            return static_cast<int>(Points.height() * 25.4 / 72);
        // Logical and physical resolution are the same, so a font size in points becomes dots at
        // 300 dpi.
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        // Qt asks for the ratio multiplied by its fixed scale; for a ratio of 1 that is the scale
        // itself.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Mutable because paintEngine is const but has to hand out an engine that can be written to.
    mutable TTextRecorder FRecorder;
};

QStringList PageTexts(const TBuildSheet &buildSheet)
{
    TTextPage page;
    PaintBuildSheet(page, TTextPage::Points, buildSheet, [&page] { page.NewPage(); });
    return page.Texts();
}

} // namespace

class TFormBuildTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheSheetsBox();
    void followsTheSheetLive();
    void followsItsOwnChoices();
    void keepsItsChoicesWithTheDesign();
    void namesAnEntryThatDoesNotRead();
    void showsBothSystemsEitherWayRound();
    void takesTheEmphasisFromTheLocale_data();
    void takesTheEmphasisFromTheLocale();
    void copiesTheCutListWithAltC();
    void copiesThePortToCutAfterThePanels();
    void exportsAPdfWithTheDesignsName();
    void proposesAPdfNameThatStaysInTheFolder_data();
    void proposesAPdfNameThatStaysInTheFolder();
    void exportsAPdfWhoseTextHasTheDesign();
    void buildsTheLibrarysFifteenInchDriver();
    void showsAPdfThatCannotBeWritten();
    void printsThroughThePreviewDialog();
    void printsTheResponseWhenItHasIt();
    void printsTheChartsOnPagesOfTheirOwn();
    void listsTheDriverAndAmplifierBesideTheFields_data();
    void listsTheDriverAndAmplifierBesideTheFields();
    void drawsWhatDoesNotFitWithinTheBox_data();
    void drawsWhatDoesNotFitWithinTheBox();
    void placesEveryTextApartWithinTheDrawing_data();
    void placesEveryTextApartWithinTheDrawing();

private:
    // Looks in the current window, so it can be used only between init and cleanup.
    template<typename T> T *Control(const char *name) const
    {
        return ChildControl<T>(*FWindow, name);
    }
    QString Text(const char *label) const { return Control<QLabel>(label)->text(); }
    void Type(const char *edit, const char *text);
    // Runs the events already waiting, so that whatever a change has queued is done before the
    // labels are read.
    void Settle() { QTest::qWait(0); }
    QString ExportPdf(const QTemporaryDir &folder);

    std::unique_ptr<TDesign> FDesign;
    // Read through a function each time the window asks, so a test can change it with the window
    // already open.
    TResponsePrint FResponsePrint;
    TDialogs FDialogs;
    std::vector<std::string> FErrors;
    // What the PDF file dialog answers; no value stands for a dialog that was cancelled.
    std::optional<QString> FPdfAnswer;
    std::optional<QString> FPrintTo; // where a preview's pages go
    QStringList FModals; // the class of each modal dialog run
    // Declared last so that it is destroyed first, before the sheet, extras and dialogs it was
    // given.
    std::unique_ptr<TFormBuild> FWindow;
};

void TFormBuildTest::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FDesign = std::make_unique<TDesign>();
    FResponsePrint = TResponsePrint();
    FDesign->Sheet().SetDecimalSeparator('.');
    // The walkthrough's box: 31.95 l of 2.2 cm material, 513.4 × 317.3 × 196.1 mm inside.
    for (const auto &[field, text] : { std::pair { EditName, "Trunk sub" },
             { EditThickness, "2.2" }, { EditTotalVolume, "31.95" }, { EditNetVolume, "26.18" },
             { EditPortDiameter, "10" }, { EditPortLength, "50.23" }, { EditFc, "36.9" } })
        FDesign->Sheet().SetText(field, text);
    FErrors.clear();
    FPdfAnswer.reset();
    FPrintTo.reset();
    FModals.clear();
    FDialogs = QuietDialogs([this](const std::string &message) { FErrors.push_back(message); });
    FDialogs.ChooseOpenFile = [](QWidget *, const QString &) -> std::optional<QString> {
        qFatal("no open dialog expected");
    };
    FDialogs.ChooseSaveFile = [](QWidget *, const QString &) -> std::optional<QString> {
        qFatal("no save dialog expected");
    };
    FDialogs.ChooseImageFile = [](QWidget *, const QString &) -> std::optional<QString> {
        qFatal("no image dialog expected");
    };
    FDialogs.ChooseDriverFiles = [](QWidget *) -> QStringList {
        qFatal("no driver files expected");
    };
    FDialogs.ChooseDriverExportFile = [](QWidget *, const QString &) -> std::optional<QString> {
        qFatal("no driver file expected");
    };
    FDialogs.ChooseDataFile = [](QWidget *, const QString &) -> std::optional<QString> {
        qFatal("no data file dialog expected");
    };
    FDialogs.ChoosePdfFile = [this](QWidget *, const QString &proposal) {
        if (proposal != "Trunk sub.pdf")
            qFatal("proposed %s", qPrintable(proposal));
        return FPdfAnswer;
    };
    FDialogs.ConfirmReplace = [](QWidget *, const QString &) -> bool {
        qFatal("no replace question expected");
    };
    FDialogs.RunModal = [this](QDialog &dialog) {
        FModals.push_back(dialog.metaObject()->className());
        auto *preview = qobject_cast<QPrintPreviewDialog *>(&dialog);
        if (preview && FPrintTo) {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(*FPrintTo);
            emit preview->paintRequested(&printer);
        }
    };
    FWindow = std::make_unique<TFormBuild>(*FDesign, FDialogs, [this] { return FResponsePrint; });
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
}

// Runs after a failed test too. The window goes first, so a message it gives while closing is
// still counted, and so init can then replace the sheet and extras with no window attached. A test
// that expects a message has to clear FErrors itself.
void TFormBuildTest::cleanup()
{
    FWindow.reset();
    QLocale::setDefault(QLocale::c());
    QCOMPARE(FErrors, std::vector<std::string> {});
}

// Replaces the entry's text with real key presses, which emit textEdited where setText would not.
// An empty text presses no keys and leaves the entry as it was.
void TFormBuildTest::Type(const char *edit, const char *text)
{
    QLineEdit *control = Control<QLineEdit>(edit);
    control->setFocus();
    control->selectAll();
    QTest::keyClicks(control, text);
    Settle();
}

void TFormBuildTest::showsTheSheetsBox()
{
    QCOMPARE(FWindow->windowTitle(), "Ventora Build");
    QVERIFY(FWindow->parentWidget() == nullptr);
    QCOMPARE(Text("LabelProblem"), "");
    // The port cut to 58.78 cm for 36.9 Hz takes π/4 · 10² · (58.78 - 2.2) cm³ = 4.4438 l: 30.6238
    // l, h = ∛(30.6238e6 / (1.618 · 0.618)) = 312.87 mm; 506.23 + 44, 312.87 + 44, 193.35 + 44 mm;
    // 550.2 mm is 21.66″, to the sixteenth 21 11/16.
    QCOMPARE(
        Text("LabelOutside"), "Outside: 550.2 × 356.9 × 237.4 mm (21 11/16 × 14 1/16 × 9 3/8\")");
    QCOMPARE(Text("LabelGrossVolume"),
        "Gross volume: 30.62 l (1.08 ft³) with the port as cut; the sheet's Total volume for its "
        "Length: 31.95 l");
    QVERIFY2(
        Text("LabelPortCheck").startsWith("The port, 100.0 mm (3 15/16\") across and 587.8 mm"),
        qPrintable(Text("LabelPortCheck")));
    QCOMPARE(Text("LabelPortLengthNote"),
        "The sheet's length, 50.23 cm (19 3/4\"), would tune to 39.5 Hz; cut 58.8 cm (23 1/8\") "
        "for "
        "36.9 Hz.");
    QVERIFY(Text("LabelPortCheck").contains("Use a slot port or a port with an elbow"));
    QCOMPARE(Control<QTableWidget>("TableCutList")->rowCount(), 5);
    QCOMPARE(Control<QLineEdit>("EditCutoutDiameter")->placeholderText(), "234");
    QCOMPARE(Text("LabelCutoutDiameterOther"), "234.0 mm (9 3/16\")");
}

void TFormBuildTest::followsTheSheetLive()
{
    // Without a port to cut, 23.92 l in the golden proportions: h = ∛(23.92e6 / 0.999924) =
    // 288.1 mm, + 44.
    FDesign->Sheet().SetText(EditPortDiameter, "");
    Settle();
    QCOMPARE(Text("LabelPortLengthNote"), "");
    QVERIFY(!Control<QLabel>("LabelPortLengthNote")->isVisible());
    FDesign->Sheet().SetText(EditTotalVolume, "50");
    FDesign->Sheet().SetText(EditTotalVolume, "23.92");
    Settle();
    QVERIFY2(Text("LabelOutside").contains(" × 332.1 × "), qPrintable(Text("LabelOutside")));
    FDesign->Sheet().SetText(EditThickness, "");
    Settle();
    QCOMPARE(Text("LabelProblem"), "Enter the thickness to work out the box");
    QVERIFY(!Control<QLabel>("LabelOutside")->isVisible());
    QVERIFY(!Control<QPushButton>("ButtonCopyCutList")->isEnabled());
    FDesign->Sheet().SelectIndex(ComboBoxSize, 2);
    FDesign->Sheet().SetText(EditThickness, "2.2");
    Settle();
    QCOMPARE(Control<QLineEdit>("EditCutoutDiameter")->placeholderText(), "282");
}

void TFormBuildTest::followsItsOwnChoices()
{
    Type("EditOuterHeight", "300");
    QVERIFY2(Text("LabelInside").contains(" × 256.0 × "), qPrintable(Text("LabelInside")));
    QCOMPARE(Text("LabelOuterHeightOther"), "300.0 mm (11 13/16\")");
    Control<QCheckBox>("CheckBoxDoubleBaffle")->click();
    Settle();
    QCOMPARE(Control<QTableWidget>("TableCutList")->rowCount(), 6);
    QComboBox *port = Control<QComboBox>("ComboBoxPortType");
    QVERIFY(!Control<QLineEdit>("EditSlotHeight")->isEnabled());
    port->setCurrentIndex(1);
    emit port->activated(1);
    Settle();
    QCOMPARE(Text("LabelProblem"), "Enter the slot height to work out the box");
    QVERIFY(Control<QLineEdit>("EditSlotHeight")->isEnabled());
    Type("EditSlotHeight", "1");
    QCOMPARE(Text("LabelProblem"), "");
    QVERIFY(Text("LabelGrossVolume").contains("with the slot"));
    QVERIFY(Text("LabelPortCheck").startsWith("The slot, "));

    // The slot's air speed needs the driver and amplifier data.
    QVERIFY(!Control<QLabel>("LabelSlotAirSpeed")->isVisible());
    for (const auto &[field, text] :
        { std::pair { EditVas, "50" }, { EditFs, "30" }, { EditQts, "0.4" } })
        FDesign->Sheet().SetText(field, text);
    for (const auto &[key, text] : { std::pair { DesignExtraKey::Sd, "480" },
             { DesignExtraKey::Qes, "0.45" }, { DesignExtraKey::AmplifierPower, "500" } })
        FDesign->Extras().SetText(key, text);
    Settle();
    QVERIFY2(Text("LabelSlotAirSpeed").startsWith("The slot's air peaks at "),
        qPrintable(Text("LabelSlotAirSpeed")));
    QVERIFY(Control<QLabel>("LabelSlotAirSpeed")->isVisible());

    // The width sits beside the gap, its default shown until one is typed; one that does not
    // fit is said in one sentence, with the slot that does, and nothing is listed.
    QLineEdit *width = Control<QLineEdit>("EditSlotWidth");
    QVERIFY(width->isEnabled());
    QVERIFY(!width->placeholderText().isEmpty());
    Type("EditSlotWidth", "200");
    // 2000 mm = 78.74″ → 78 3/4″, 10 mm = 0.394″ → 3/8″.
    QVERIFY2(Text("LabelProblem").startsWith("A slot of 200.0 × 1.0 cm (78 3/4 × 3/8\"), "),
        qPrintable(Text("LabelProblem")));
    QVERIFY2(Text("LabelProblem").contains("\") wide fits, or choose a bigger box"),
        qPrintable(Text("LabelProblem")));
    QVERIFY(!Control<QTableWidget>("TableCutList")->isVisible());
    QCOMPARE(FDesign->Extras().Text(DesignExtraKey::SlotWidth), "200");
    width->setFocus();
    width->selectAll();
    QTest::keyClick(width, Qt::Key_Delete);
    Settle();
    QCOMPARE(Text("LabelProblem"), "");
}

// What the user sets is kept as typed under the window's labels, and only that; a design opened
// or made new shows its own choices at once.
void TFormBuildTest::keepsItsChoicesWithTheDesign()
{
    namespace Key = DesignExtraKey;
    const auto setKeys = [this] {
        QStringList keys;
        for (std::string_view key : DesignExtraKeys())
            if (!FDesign->Extras().Text(key).empty())
                keys << QString::fromStdString(std::string(key));
        return keys;
    };
    QCOMPARE(setKeys(), QStringList());
    Type("EditOuterHeight", "300");
    Type("EditCutoutDiameter", "28o");
    Control<QCheckBox>("CheckBoxDoubleBaffle")->click();
    QComboBox *units = Control<QComboBox>("ComboBoxUnits");
    units->setCurrentIndex(1);
    emit units->activated(1);
    Settle();
    QCOMPARE(setKeys(),
        QStringList({ "Cut-out diameter (mm)", "Outer height (mm)", "Double baffle", "Units" }));
    QCOMPARE(FDesign->Extras().Text(Key::CutoutDiameter), "28o");
    QCOMPARE(FDesign->Extras().Text(Key::DoubleBaffle), "on");
    QCOMPARE(FDesign->Extras().Text(Key::Units), "Imperial first");
    Control<QCheckBox>("CheckBoxDoubleBaffle")->click();
    QCOMPARE(FDesign->Extras().Text(Key::DoubleBaffle), "");

    // As Open sets them: the entries, the port and the units follow, and so does the box.
    FDesign->Extras().Clear();
    FDesign->Extras().SetText(Key::OuterDepth, "250");
    FDesign->Extras().SetText(Key::PortType, "Slot");
    FDesign->Extras().SetText(Key::SlotHeight, "2,5");
    FDesign->Extras().SetText(Key::DoubleBaffle, "on");
    Settle();
    QCOMPARE(Control<QLineEdit>("EditOuterHeight")->text(), "");
    QCOMPARE(Control<QLineEdit>("EditOuterDepth")->text(), "250");
    QCOMPARE(Control<QLineEdit>("EditSlotHeight")->text(), "2,5");
    QCOMPARE(Control<QComboBox>("ComboBoxPortType")->currentIndex(), 1);
    QVERIFY(Control<QCheckBox>("CheckBoxDoubleBaffle")->isChecked());
    QCOMPARE(units->currentIndex(), 0); // the German desktop's again
    QCOMPARE(Text("LabelProblem"),
        "Correct the slot height to work out the box: '2,5' is not a valid floating point value");
    FDesign->Extras().SetText(Key::SlotHeight, "2.5");
    Settle();
    QVERIFY2(Text("LabelOutside").contains(" × 250.0 mm"), qPrintable(Text("LabelOutside")));
    QVERIFY(Text("LabelGrossVolume").contains("with the slot"));
}

// With nothing to build, nothing to copy, print or export either.
void TFormBuildTest::namesAnEntryThatDoesNotRead()
{
    const auto outputsEnabled = [this] {
        QList<bool> enabled;
        for (const char *name : { "ButtonCopyCutList", "ButtonPrint", "ButtonExportPdf" })
            enabled << Control<QPushButton>(name)->isEnabled();
        return enabled;
    };
    QCOMPARE(outputsEnabled(), QList<bool>({ true, true, true }));
    Type("EditOuterWidth", "3x");
    QCOMPARE(Text("LabelProblem"),
        "Correct the outer width to work out the box: '3x' is not a valid floating point value");
    QCOMPARE(Text("LabelOuterWidthOther"), "");
    QCOMPARE(outputsEnabled(), QList<bool>({ false, false, false }));
    Type("EditOuterWidth", "600");
    QCOMPARE(Text("LabelProblem"), "");
    QCOMPARE(outputsEnabled(), QList<bool>({ true, true, true }));
    Type("EditDensity", "7500");
    QCOMPARE(Text("LabelProblem"),
        "Correct the density to work out the box: 7500 kg/m³ is out of range, it takes 100 to "
        "2000");
    QCOMPARE(outputsEnabled(), QList<bool>({ false, false, false }));
}

void TFormBuildTest::showsBothSystemsEitherWayRound()
{
    QComboBox *units = Control<QComboBox>("ComboBoxUnits");
    units->setCurrentIndex(1);
    emit units->activated(1);
    Settle();
    QCOMPARE(
        Text("LabelOutside"), "Outside: 21 11/16 × 14 1/16 × 9 3/8\" (550.2 × 356.9 × 237.4 mm)");
    QVERIFY(Text("LabelGrossVolume").startsWith("Gross volume: 1.08 ft³ (30.62 l) with the port"));
    QCOMPARE(Control<QTableWidget>("TableCutList")->item(4, 0)->text(), "Sides");
    QVERIFY(Control<QTableWidget>("TableCutList")->item(4, 2)->text().endsWith(" mm)"));
    // The entries' lengths, the driver, the checks and the port's note follow the choice too.
    QCOMPARE(Text("LabelCutoutDiameterOther"), "9 3/16\" (234.0 mm)");
    QVERIFY2(Text("LabelDriverSizes").startsWith("The driver: 10\" (254 mm) frame"),
        qPrintable(Text("LabelDriverSizes")));
    QVERIFY2(Text("LabelPortCheck").startsWith("The port, 3 15/16\" (100.0 mm) across"),
        qPrintable(Text("LabelPortCheck")));
    QVERIFY2(Text("LabelDepthCheck").startsWith("The drivers' 5\" (127 mm) mounting depth"),
        qPrintable(Text("LabelDepthCheck")));
    QVERIFY2(Text("LabelPortLengthNote").contains("cut 23 1/8\" (58.8 cm)"),
        qPrintable(Text("LabelPortLengthNote")));
    units->setCurrentIndex(0);
    emit units->activated(0);
    Settle();
    QVERIFY(Text("LabelOutside").startsWith("Outside: 550.2 × "));
    QVERIFY(Control<QTableWidget>("TableCutList")->item(4, 2)->text().endsWith("\")"));
}

void TFormBuildTest::takesTheEmphasisFromTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("units");
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << 0;
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << 1;
}

void TFormBuildTest::takesTheEmphasisFromTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(int, units);
    QLocale::setDefault(locale);
    const TFormBuild window(*FDesign, FDialogs, [] { return TResponsePrint(); });
    QCOMPARE(window.findChild<QComboBox *>("ComboBoxUnits")->currentIndex(), units);
}

void TFormBuildTest::copiesTheCutListWithAltC()
{
    // 500 × 300 mm outside of 20 mm material around 23.92 l: 460 × 260 × 200 mm inside, with no
    // port yet.
    FDesign->Sheet().SetDecimalSeparator(',');
    FDesign->Sheet().SetText(EditThickness, "2");
    FDesign->Sheet().SetText(EditTotalVolume, "23,92");
    Type("EditOuterWidth", "500");
    Type("EditOuterHeight", "300");
    QGuiApplication::clipboard()->clear();
    FWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
    // A mnemonic clicks its button the way a mouse does, after a moment.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(),
        "Dimension\tWidth (mm)\tHeight (mm)\tDepth (mm)\n"
        "Outside\t500,0\t300,0\t240,0\n"
        "Inside\t460,0\t260,0\t200,0\n"
        "\n"
        "Panel\tCount\tLength (mm)\tWidth (mm)\tThickness (mm)\n"
        "Front baffle\t1\t460,0\t260,0\t20,0\n"
        "Back\t1\t460,0\t260,0\t20,0\n"
        "Top\t1\t500,0\t240,0\t20,0\n"
        "Bottom\t1\t500,0\t240,0\t20,0\n"
        "Sides\t2\t260,0\t240,0\t20,0\n"
        // The 10″ item's 234 mm cut-out in the middle of the 460 × 260 mm front baffle.
        "\n"
        "Cut-out\tCount\tDiameter (mm)\tCentre from left (mm)\tCentre from bottom (mm)\n"
        "Driver 1\t1\t234,0\t230,0\t130,0\n");
}

void TFormBuildTest::copiesThePortToCutAfterThePanels()
{
    // 587.8 mm for 36.9 Hz, rounded up from 587.80; it tunes to 36.90 as cut.
    Type("EditOuterWidth", "600");
    Type("EditOuterHeight", "400");
    QGuiApplication::clipboard()->clear();
    Control<QPushButton>("ButtonCopyCutList")->click();
    const QString table = QGuiApplication::clipboard()->text();
    QVERIFY2(table.contains("\nSides\t2\t"), qPrintable(table));
    // Then the holes in the 556 × 356 mm front baffle: the 10″ item's 254 mm frame and the port
    // need 10 + 117 + 127 + 10 + 100 + 10 = 374 mm, centred 91 mm from either side wall.
    QVERIFY2(table.endsWith(
                 "\n\nPort\tCount\tLength to cut (mm)\tInner diameter (mm)\tTuning (Hz)\n"
                 "Round port\t1\t587.8\t100.0\t36.9\n"
                 "\n"
                 "Cut-out\tCount\tDiameter (mm)\tCentre from left (mm)\tCentre from bottom (mm)\n"
                 "Driver 1\t1\t234.0\t218.0\t178.0\n"
                 "Port\t1\t100.0\t405.0\t178.0\n"),
        qPrintable(table));
    // A slot has no round port to cut.
    QComboBox *port = Control<QComboBox>("ComboBoxPortType");
    port->setCurrentIndex(1);
    emit port->activated(1);
    QTRY_VERIFY(Control<QLineEdit>("EditSlotHeight")->isEnabled());
    Type("EditSlotHeight", "5");
    QCOMPARE(Text("LabelProblem"), "");
    QGuiApplication::clipboard()->clear();
    Control<QPushButton>("ButtonCopyCutList")->click();
    QVERIFY(QGuiApplication::clipboard()->text().contains("\nSlot wall\t1\t"));
    QVERIFY(!QGuiApplication::clipboard()->text().contains("Round port"));
    QCOMPARE(Text("LabelPortLengthNote"), "");
}

// Prepares the answer before the click that asks for it. It returns the path whether or not a file
// was written, so the caller has to check that, and do so while the folder exists, as
// QTemporaryDir deletes its files with it.
QString TFormBuildTest::ExportPdf(const QTemporaryDir &folder)
{
    FPdfAnswer = folder.filePath("Trunk sub.pdf");
    Control<QPushButton>("ButtonExportPdf")->click();
    return *FPdfAnswer;
}

// Written in one piece, with the design's name as its title.
void TFormBuildTest::exportsAPdfWithTheDesignsName()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(ExportPdf(folder));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // The document's title, a PDF text string in UTF-16 with its byte order mark.
    QByteArray title("\xfe\xff");
    // Each character is ASCII, so its UTF-16 form is a zero byte and then the character: V becomes
    // 00 56.
    for (const char c : QByteArray("Ventora build sheet: Trunk sub"))
        title.append('\0').append(c);
    QVERIFY(pdf.contains("/Title (" + title + ")"));
    // The PDF is the only file listed, with no partly written one beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "Trunk sub.pdf" });
}

// The page's text, as a PDF reader extracts it.
void TFormBuildTest::proposesAPdfNameThatStaysInTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("a slash") << "Sub/left"
                             << "Sub_left.pdf";
    QTest::newRow("up and out") << "../../etc/passwd"
                                << ".._.._etc_passwd.pdf";
    QTest::newRow("from the root") << "/root/sub"
                                   << "_root_sub.pdf";
    QTest::newRow("a control character") << "Sub\tleft"
                                         << "Sub_left.pdf";
    QTest::newRow("no name") << ""
                             << "build sheet.pdf";
}

// The design's Name comes from the user or from any opened file; as the export's proposal it
// must not aim the dialog at another folder. Save As cleans its proposal the same way.
void TFormBuildTest::proposesAPdfNameThatStaysInTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, proposal);
    FDesign->Sheet().SetText(EditName, name.toStdString());
    QString proposed;
    FDialogs.ChoosePdfFile = [&proposed](QWidget *, const QString &offered) {
        proposed = offered;
        return std::optional<QString>();
    };
    FWindow = std::make_unique<TFormBuild>(*FDesign, FDialogs, [this] { return FResponsePrint; });
    Control<QPushButton>("ButtonExportPdf")->click();
    QCOMPARE(proposed, proposal);
}

void TFormBuildTest::exportsAPdfWhoseTextHasTheDesign()
{
    const QString pdfToText = QStandardPaths::findExecutable("pdftotext");
    if (pdfToText.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed: scripts/install-deps");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess text;
    text.start(pdfToText, { "-layout", ExportPdf(folder), "-" });
    QVERIFY(text.waitForFinished());
    QCOMPARE(text.exitCode(), 0);
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(page.contains("Ventora build sheet: Trunk sub"), qPrintable(page));
    QVERIFY(page.contains("Outside: 550.2"));
    // The box holds 26.18 l and the port cut to 58.78 cm through one 2.2 cm wall:
    // 26.18 + π/4·10²·56.58/1000 = 30.624 l, golden 506.22 mm wide inside. The 10″ item's 234 mm
    // cut-out and the port, 374 mm in a row, centred on it: the driver 66.11 + 10 + 117 mm from
    // the front baffle's left edge.
    QVERIFY2(page.simplified().contains(
                 "Driver 1: 234.0 mm (9 3/16\") hole, centre 193.1 mm (7 5/8\") from the "
                 "panel's left edge"),
        qPrintable(page));
    QVERIFY(page.contains("Front baffle"));
    QVERIFY(page.contains("cut 58.8 cm (23 1/8\") for 36.9 Hz."));
    QVERIFY(page.contains("Length to cut (mm)"));
    QVERIFY(page.contains("587.8"));
}

// A 15″ driver used from the library, which leaves its frame and depth with the design; the
// sheet's Size list stops at 12″.
void TFormBuildTest::buildsTheLibrarysFifteenInchDriver()
{
    FDesign->Extras().SetText(DesignExtraKey::LibraryFrame, "381");
    FDesign->Extras().SetText(DesignExtraKey::LibraryDepth, "190");
    FDesign->Sheet().SelectIndex(ComboBoxSize, 2);
    Settle();
    // 0.9 · 381 = 342.9 mm, rounded for the entry's hint.
    QCOMPARE(Control<QLineEdit>("EditCutoutDiameter")->placeholderText(), "343");
    QCOMPARE(Control<QLineEdit>("EditMountingDepth")->placeholderText(), "190");
    QCOMPARE(Text("LabelDriverSizes"),
        "The driver: 381 mm (15\") frame from the driver library, 343 mm (13 1/2\") cut-out "
        "estimated from the frame (check it on the driver before cutting), 190 mm (7 1/2\") "
        "mounting depth from the driver library");
    // The box holds 30.624 l (the net volume and the port as cut), golden 506.22 × 312.87 ×
    // 193.35 mm inside. The cut-out needs 342.9 + 20 = 362.9 mm of the height, so the inside
    // grows to it and 30.624e6 / (506.22 · 362.9) = 166.70 mm deep.
    QVERIFY2(Text("LabelBaffleCheck")
                 .contains("To hold them the inside is 363 mm (14 5/16\") high instead of 313 mm "
                           "(12 5/16\") and 167 mm (6 9/16\") deep instead of 193 mm (7 5/8\"), "
                           "for the same volume"),
        qPrintable(Text("LabelBaffleCheck")));
    QCOMPARE(
        Text("LabelInside"), "Inside: 506.2 × 362.9 × 166.7 mm (19 15/16 × 14 5/16 × 6 9/16\")");
    // The printed sheet's hole, centred on the front baffle less the row of 491.95 mm:
    // (506.22 - 491.95) / 2 + 10 + 171.45 = 188.59 mm from its left edge.
    const std::vector<std::string> figures = FWindow->CurrentBuildSheet().Figures;
    QVERIFY(std::ranges::any_of(figures, [](const std::string &figure) {
        return figure.starts_with(
            "Driver 1: 342.9 mm (13 1/2\") hole, centre 188.6 mm (7 7/16\") from the panel's left");
    }));
}

void TFormBuildTest::showsAPdfThatCannotBeWritten()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FPdfAnswer = folder.filePath("no such folder/Trunk sub.pdf");
    Control<QPushButton>("ButtonExportPdf")->click();
    QCOMPARE(
        FErrors, std::vector<std::string> { "Cannot create file " + FPdfAnswer->toStdString() });
    // The message was expected; left in place, it would fail the check in cleanup.
    FErrors.clear();
}

void TFormBuildTest::printsThroughThePreviewDialog()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FPrintTo = folder.filePath("printed.pdf");
    FWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(FModals, QStringList { "QPrintPreviewDialog" });
    // The preview itself writes nothing here, so a file with content shows that the window painted
    // on the printer it was handed.
    QVERIFY(QFileInfo(*FPrintTo).size() > 0);
}

// The response window's figures and charts go on the sheet as it gives them, each time; without
// them the sheet has the box alone.
void TFormBuildTest::printsTheResponseWhenItHasIt()
{
    QStringList texts = PageTexts(FWindow->CurrentBuildSheet());
    QVERIFY(texts.contains("Ventora build sheet: Trunk sub"));
    QVERIFY(texts.contains("Front baffle"));
    QVERIFY2(!texts.join('\n').contains("Port air"), qPrintable(texts.join('\n')));

    QPicture chart;
    QPainter painter(&chart);
    painter.drawRect(0, 0, 600, 400);
    painter.drawText(QPointF(20, 20), "Cone excursion (mm)");
    painter.end();
    FResponsePrint = { { "Port air peaks at 26 m/s at 39 Hz" },
        { { "Excursion", chart }, { "Port air", chart } } };
    texts = PageTexts(FWindow->CurrentBuildSheet());
    QVERIFY(texts.contains("Ventora build sheet: Trunk sub"));
    QVERIFY(texts.contains("Port air peaks at 26 m/s at 39 Hz"));
    QCOMPARE(texts.count("Cone excursion (mm)"), 2);
    QVERIFY(texts.contains("Excursion"));
    QVERIFY(texts.contains("Port air"));
    QVERIFY(texts.contains("Front baffle"));
}

// The charts come as the screen drew them, the page is at a printer's resolution: after the
// box and its drawing, on a page of their own, each under its title, within the page, two side
// by side and a row that does not fit on the next page.
void TFormBuildTest::printsTheChartsOnPagesOfTheirOwn()
{
    QPicture chart;
    QPainter painter(&chart);
    painter.drawRect(0, 0, 600, 400);
    painter.drawText(QPointF(520, 390), "Chart's corner");
    painter.end();
    QList<TPrintedChart> charts;
    for (const char *title :
        { "Level", "SPL", "Excursion", "Port air", "Group delay", "Impedance", "Seventh" })
        charts.push_back({ title, chart });
    FResponsePrint = { { "Port air peaks at 26 m/s at 39 Hz" }, charts };
    TTextPage page;
    PaintBuildSheet(
        page, TTextPage::Points, FWindow->CurrentBuildSheet(), [&page] { page.NewPage(); });
    const QStringList texts = page.Texts();
    const QList<QPointF> places = page.Places();
    const QList<int> pages = page.Pages();
    const auto pageOf = [&](const QString &text) { return pages.value(texts.indexOf(text)); };
    QCOMPARE(pageOf("Front"), 1);
    QCOMPARE(pageOf("Port air peaks at 26 m/s at 39 Hz"), 2);
    const double dots = TTextPage::Dpi / 72.0;
    const QSizeF area = TTextPage::Points * dots;
    QList<QPointF> corners;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i] != "Chart's corner")
            continue;
        QVERIFY2(places[i].x() < area.width() && places[i].y() < area.height(),
            qPrintable(QStringLiteral("%1, %2").arg(places[i].x()).arg(places[i].y())));
        QVERIFY(pages[i] >= 2);
        corners << places[i];
    }
    QCOMPARE(corners.size(), 7);
    QCOMPARE(pageOf("Seventh"), 3);
    // Each chart below its title, the second of a row beside the first, half the page over.
    const qsizetype level = texts.indexOf("Level");
    QVERIFY(places[level].y() < corners[0].y());
    QVERIFY(places[texts.indexOf("SPL")].y() == places[level].y());
    QVERIFY(qAbs(corners[1].x() - corners[0].x() - (area.width() + 10 * dots) / 2) < 1);
    QVERIFY(qAbs(corners[1].y() - corners[0].y()) < 1);
    QVERIFY(corners[2].y() > corners[0].y());
}

void TFormBuildTest::listsTheDriverAndAmplifierBesideTheFields_data()
{
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("cutout");
    QTest::addColumn<QStringList>("extras"); // key, text, ...
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("unlisted");
    // The 10-inch size's own hole and depth.
    QTest::newRow("the size's") << "2.2"
                                << "" << QStringList()
                                << QStringList({ "Cut-out diameter: 234.0 mm (9 3/16\")",
                                       "Mounting depth: 127.0 mm (5\")" })
                                << QStringList({ "Sd (cm²):", "Amplifier power (W):" });
    QTest::newRow("typed") << "2.2"
                           << "250"
                           << QStringList({ "Sd (cm2)", "480", "Amplifier power (W)", "500" })
                           << QStringList({ "Cut-out diameter: 250.0 mm (9 13/16\")",
                                  "Sd (cm²): 480", "Amplifier power (W): 500" })
                           << QStringList({ "Xmax (mm):", "Qes:" });
    // Without a box there is no hole it takes.
    QTest::newRow("no box") << ""
                            << "250" << QStringList({ "Pe (W)", "600" })
                            << QStringList({ "Pe (W): 600" })
                            << QStringList({ "Cut-out diameter:", "Mounting depth:" });
}

// The inputs the box and the response take beyond the sheet, beside its sixteen fields: the
// drivers' hole and depth as the box takes them, and the driver's and amplifier's data set.
void TFormBuildTest::listsTheDriverAndAmplifierBesideTheFields()
{
    QFETCH(QString, thickness);
    QFETCH(QString, cutout);
    QFETCH(QStringList, extras);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, unlisted);
    FDesign->Sheet().SetText(EditThickness, thickness.toStdString());
    Type("EditCutoutDiameter", qPrintable(cutout));
    for (qsizetype i = 0; i + 1 < extras.size(); i += 2)
        FDesign->Extras().SetText(extras[i].toStdString(), extras[i + 1].toStdString());
    Settle();
    TTextPage page;
    PaintBuildSheet(
        page, TTextPage::Points, FWindow->CurrentBuildSheet(), [&page] { page.NewPage(); });
    const QStringList texts = page.Texts();
    for (const QString &line : listed)
        QVERIFY2(texts.contains(line), qPrintable(line + " in " + texts.join('|')));
    for (const QString &start : unlisted)
        QVERIFY2(!texts.join('|').contains(start), qPrintable(start));
    QVERIFY(texts.contains("Vas (liter): "));
    const QPointF design = page.Places().value(texts.indexOf("Design"));
    const QPointF inputs = page.Places().value(texts.indexOf("Driver and amplifier"));
    QCOMPARE(inputs.y(), design.y());
    QVERIFY(inputs.x() > design.x());
}

void TFormBuildTest::drawsWhatDoesNotFitWithinTheBox_data()
{
    QTest::addColumn<QString>("outerHeight");
    QTest::addColumn<QString>("cutout");
    QTest::addColumn<int>("failedCheck");
    // The sheet's 502 mm port in a box 196 mm deep and 513 mm wide inside.
    QTest::newRow("port longer than the box") << ""
                                              << "" << 2;
    // A cut-out twice the box's 300 mm height.
    QTest::newRow("cut-out larger than the front") << "300"
                                                   << "600" << 0;
}

// Painted on a page larger than the drawing's area: nothing lands outside the area, so it
// keeps off the sheet's other parts.
void TFormBuildTest::drawsWhatDoesNotFitWithinTheBox()
{
    QFETCH(QString, outerHeight);
    QFETCH(QString, cutout);
    QFETCH(int, failedCheck);
    Type("EditCutoutDiameter", qPrintable(cutout));
    Type("EditOuterHeight", qPrintable(outerHeight));
    Settle();
    const TBuildSheet sheet = FWindow->CurrentBuildSheet();
    QCOMPARE(QString::fromStdString(sheet.Plan.Problem), "");
    QVERIFY(!sheet.Plan.Checks.at(static_cast<std::size_t>(failedCheck)).Passed);

    QImage image(900, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRect area(150, 150, 600, 400);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    PaintBoxDrawing(painter, area, sheet.Plan, sheet.Units);
    painter.end();
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++(area.contains(x, y) ? inside : outside);
    QVERIFY(inside > 0);
    QCOMPARE(outside, 0);
}

void TFormBuildTest::placesEveryTextApartWithinTheDrawing_data()
{
    QTest::addColumn<int>("elements"); // the sheet's index: 0 one driver, 1 two
    QTest::addColumn<bool>("printed"); // else as on screen
    QTest::addColumn<int>("texts");
    // Three dimensions outside, two titles, and three texts for each hole in the front.
    QTest::newRow("10-inch driver and port, on screen") << 0 << false << 11;
    QTest::newRow("10-inch driver and port, printed") << 0 << true << 11;
    QTest::newRow("two drivers and port, on screen") << 1 << false << 14;
    QTest::newRow("two drivers and port, printed") << 1 << true << 14;
}

// The diameters of holes side by side and the long lengths in both systems would run into each
// other or past the drawing's edge where they sat at their lines' middles.
void TFormBuildTest::placesEveryTextApartWithinTheDrawing()
{
    QFETCH(int, elements);
    QFETCH(bool, printed);
    QFETCH(int, texts);
    FDesign->Sheet().SelectIndex(ComboBoxSize, 1);
    FDesign->Sheet().SelectIndex(ComboBoxElements, elements);
    Settle();
    const TBuildSheet sheet = FWindow->CurrentBuildSheet();
    QCOMPARE(QString::fromStdString(sheet.Plan.Problem), "");
    QVERIFY(sheet.Plan.Baffle.RoundPort);
    QCOMPARE(sheet.Plan.Baffle.Cutouts.size(), static_cast<std::size_t>(elements + 1));

    // Printed: the sheet's least room for the drawing across an A4 page, at 300 dpi.
    auto *drawing = FWindow->findChild<TBoxDrawing *>();
    QVERIFY(drawing);
    QImage image(printed ? QSize(2183, 833) : drawing->size(), QImage::Format_RGB32);
    if (printed) {
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    QFont font = printed ? QFont(QStringLiteral("Liberation Sans")) : drawing->font();
    if (printed)
        font.setPointSizeF(8.5);
    painter.setFont(font);
    const QRectF area(QPointF(0, 0), image.size());
    const std::vector<QRectF> boxes = PaintBoxDrawing(painter, area, sheet.Plan, sheet.Units);
    painter.end();

    QCOMPARE(boxes.size(), static_cast<std::size_t>(texts));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QVERIFY2(area.contains(boxes[i]), qPrintable(QString::number(i)));
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes[i].intersects(boxes[j]),
                qPrintable(QString::number(i) + " and " + QString::number(j)));
    }
}

// The include after it brings in the meta-object code, needed here because the class with Q_OBJECT
// is declared in a source file and not in a header.
QTEST_MAIN(TFormBuildTest)
#include "form_build_test.moc"
