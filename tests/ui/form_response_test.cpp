#include "response/response_model.h"
#include "sheet/design_sheet.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/response_window/form_response.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using enum TField;

class TFormResponseTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWithTheSheetsCurvesAndFigures();
    void followsAChangeOfFsAfterTheBurst();
    void redrawsAtOnceWhenShownAgain();
    void namesAMissingQts();
    void ftFollowsTheCarTypeUntilTheUserSetsIt();
    void keepsTheLevelLabelsWhole_data();
    void keepsTheLevelLabelsWhole();
    void exportsAnImage_data();
    void exportsAnImage();
    void showsAnImageThatCannotBeWritten();
    void copiesTheDataAsTabSeparatedText();

private:
    template<typename T> T *Control(const char *name) const
    {
        T *control = FWindow->findChild<T *>(name);
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    QString Text(const char *label) const { return Control<QLabel>(label)->text(); }
    QLineSeries *Series(const QString &name) const;
    QString ExpectedF3FreeSpace() const;
    QStringList ChartTexts() const;

    std::unique_ptr<TDesignSheet> FSheet;
    TDialogs FDialogs;
    std::vector<std::string> FErrors;
    std::optional<QString> FImageAnswer;
    std::unique_ptr<TFormResponse> FWindow;
};

void TFormResponseTest::init()
{
    FSheet = std::make_unique<TDesignSheet>();
    FSheet->SetDecimalSeparator('.');
    // The 12-inch example, with the reset sheet's Small CC.
    for (const auto &[field, text] : { std::pair { EditVas, "59.47" }, { EditFs, "44" },
             { EditQts, "0.414" }, { EditNetVolume, "64.77" }, { EditFc, "42.84" },
             { EditF3dB, "41.46" }, { EditPortDiameter, "10" }, { EditPortLength, "20" } })
        FSheet->SetText(field, text);
    FErrors.clear();
    FImageAnswer.reset();
    FDialogs.ShowError = [this](const std::string &message) { FErrors.push_back(message); };
    FDialogs.ShowMathReport = [](const std::string &) { QFAIL("no maths report expected"); };
    FDialogs.ChooseOpenFile = [](QWidget *, const QString &) -> std::optional<QString> {
        qFatal("no open dialog expected");
    };
    FDialogs.ChooseSaveFile = [](QWidget *, const QString &) -> std::optional<QString> {
        qFatal("no save dialog expected");
    };
    FDialogs.ChooseImageFile = [this](QWidget *, const QString &) { return FImageAnswer; };
    FDialogs.ChooseDriverFiles = [](QWidget *) { return QStringList(); };
    FDialogs.ChooseDriverExportFile = [](QWidget *, const QString &) {
        return std::optional<QString>();
    };
    FDialogs.RunModal = [](QDialog &) { qFatal("no modal dialog expected"); };
    FWindow = std::make_unique<TFormResponse>(*FSheet, FDialogs);
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
}

void TFormResponseTest::cleanup()
{
    FWindow.reset();
    QCOMPARE(FErrors, std::vector<std::string> {});
}

QLineSeries *TFormResponseTest::Series(const QString &name) const
{
    for (QAbstractSeries *series : Control<QChartView>("ChartViewResponse")->chart()->series())
        if (series->name() == name)
            return static_cast<QLineSeries *>(series);
    qFatal("no series %s", qPrintable(name));
}

QString TFormResponseTest::ExpectedF3FreeSpace() const
{
    return QString::fromStdString(ComputeResponse(*FSheet, {}).F3FreeSpaceText);
}

void TFormResponseTest::opensWithTheSheetsCurvesAndFigures()
{
    QCOMPARE(FWindow->windowTitle(), "Ventora Response");
    QVERIFY(FWindow->parentWidget() == nullptr);
    QCOMPARE(Series("Free space")->count(), ResponsePointCount);
    QCOMPARE(Series("In the car")->count(), ResponsePointCount);
    QCOMPARE(Series("F-3dB target")->at(0).x(), 41.46);
    QCOMPARE(Series("Fc")->at(1).x(), 42.84);
    QCOMPARE(Text("LabelNote"), "");
    QCOMPARE(Text("LabelTarget"), "Target F-3dB: 41.5 Hz");
    QCOMPARE(
        Text("LabelF3FreeSpace"), "Predicted F3 in free space: 41.5 Hz, 0.1 Hz above the target");
    QVERIFY(Text("LabelF3InCar").startsWith("Predicted F3 in the car: "));
    QCOMPARE(Text("LabelPortCheck"), "This port tunes to 36.5 Hz, not 42.8 Hz: cut it to 12.5 cm");
    QCOMPARE(Control<QLabel>("LabelPortCheck")->textFormat(), Qt::PlainText);
    QCOMPARE(Control<QDoubleSpinBox>("SpinBoxQL")->value(), 7.0);
    QCOMPARE(Control<QSpinBox>("SpinBoxFt")->value(), 87);
}

void TFormResponseTest::followsAChangeOfFsAfterTheBurst()
{
    const QString before = Text("LabelF3FreeSpace");
    // A cascade writes several fields in one event: nothing is redrawn while it runs.
    FSheet->SetText(EditFs, "30");
    FSheet->SetText(EditFc, "33");
    FSheet->SetText(EditFs, "35");
    QCOMPARE(Text("LabelF3FreeSpace"), before);
    const QString expected = ExpectedF3FreeSpace();
    QVERIFY(expected != before);
    QTRY_COMPARE(Text("LabelF3FreeSpace"), expected);
    QCOMPARE(Series("Fc")->at(0).x(), 33.0);
}

void TFormResponseTest::redrawsAtOnceWhenShownAgain()
{
    FWindow->hide();
    FSheet->SetText(EditFs, "30");
    FWindow->show();
    QCOMPARE(Text("LabelF3FreeSpace"), ExpectedF3FreeSpace());
}

void TFormResponseTest::namesAMissingQts()
{
    FSheet->SetText(EditQts, "");
    QTRY_COMPARE(Text("LabelNote"), "Enter Qts to see the response");
    QCOMPARE(Series("Free space")->count(), 0);
    QCOMPARE(Text("LabelF3FreeSpace"), "");
    QVERIFY(!Control<QPushButton>("ButtonCopyData")->isEnabled());
    QVERIFY(!Control<QPushButton>("ButtonSaveImage")->isEnabled());

    FSheet->SetText(EditQts, "0.414");
    QTRY_COMPARE(Text("LabelNote"), "");
    QCOMPARE(Series("Free space")->count(), ResponsePointCount);
    QVERIFY(Control<QPushButton>("ButtonCopyData")->isEnabled());
}

void TFormResponseTest::ftFollowsTheCarTypeUntilTheUserSetsIt()
{
    auto *ft = Control<QSpinBox>("SpinBoxFt");
    FSheet->SelectIndex(ComboBoxCartype, 3);
    QTRY_COMPARE(ft->value(), 59);

    const QString inCar = Text("LabelF3InCar");
    ft->setValue(110);
    QTRY_VERIFY(Text("LabelF3InCar") != inCar);
    FSheet->SetText(EditFs, "40");
    QTRY_COMPARE(Text("LabelF3FreeSpace"), ExpectedF3FreeSpace());
    QCOMPARE(ft->value(), 110);

    FSheet->SelectIndex(ComboBoxCartype, 0);
    QTRY_COMPARE(ft->value(), 74);

    const QString freeSpace = Text("LabelF3FreeSpace");
    Control<QDoubleSpinBox>("SpinBoxQL")->setValue(20);
    QTRY_VERIFY(Text("LabelF3FreeSpace") != freeSpace);
}

QStringList TFormResponseTest::ChartTexts() const
{
    QStringList texts;
    for (QGraphicsItem *item : Control<QChartView>("ChartViewResponse")->scene()->items())
        if (item->type() == QGraphicsTextItem::Type && item->isVisible())
            texts.append(static_cast<QGraphicsTextItem *>(item)->toPlainText());
    return texts;
}

void TFormResponseTest::keepsTheLevelLabelsWhole_data()
{
    QTest::addColumn<bool>("smallest");
    QTest::newRow("at the first size, in 5 dB steps") << false;
    QTest::newRow("at the smallest size, coarser") << true;
}

void TFormResponseTest::keepsTheLevelLabelsWhole()
{
    QFETCH(bool, smallest);
    // The cabin's gain at its highest corner lifts the bottom end: with the box's fall the
    // level axis spans 60 dB or more.
    const QString inCar = Text("LabelF3InCar");
    Control<QSpinBox>("SpinBoxFt")->setValue(200);
    QTRY_VERIFY(Text("LabelF3InCar") != inCar);
    QChart *chart = Control<QChartView>("ChartViewResponse")->chart();
    auto *levels = static_cast<QValueAxis *>(chart->axes(Qt::Vertical).constFirst());
    if (smallest) {
        const QRectF plotArea = chart->plotArea();
        FWindow->resize(FWindow->minimumSizeHint());
        QTRY_VERIFY(chart->plotArea() != plotArea);
    }
    QTest::qWait(50); // the chart lays its labels out in posted events
    const QStringList texts = ChartTexts();
    QVERIFY2(!texts.join(' ').contains("..."), qPrintable(texts.join(' ')));
    QVERIFY(texts.contains("-40"));
    QVERIFY(texts.contains("Level (dB)"));
    QCOMPARE(levels->min(), -40.0);
    QVERIFY(levels->max() >= 20.0);
    const double stepDb = (levels->max() - levels->min()) / (levels->tickCount() - 1);
    QVERIFY2(smallest ? stepDb > 5 : stepDb == 5, qPrintable(QString::number(stepDb)));
}

void TFormResponseTest::exportsAnImage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("png") << "response.png";
    QTest::newRow("svg") << "response.SVG";
    QTest::newRow("png whatever the name") << "response";
}

void TFormResponseTest::exportsAnImage()
{
    QFETCH(QString, fileName);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(fileName);
    FImageAnswer = path;
    Control<QPushButton>("ButtonSaveImage")->click();
    if (fileName.endsWith(".svg", Qt::CaseInsensitive)) {
        QVERIFY(QSvgRenderer(path).isValid());
    } else {
        QCOMPARE(QImageReader(path).format(), "png");
        QVERIFY(!QImage(path).isNull());
    }
}

void TFormResponseTest::showsAnImageThatCannotBeWritten()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("missing/response.png");
    FImageAnswer = path;
    Control<QPushButton>("ButtonSaveImage")->click();
    QCOMPARE(FErrors, std::vector<std::string> { "Cannot write image file " + TextToBytes(path) });
    FErrors.clear();

    FImageAnswer.reset(); // cancelled: nothing to write, nothing to say
    Control<QPushButton>("ButtonSaveImage")->click();
}

void TFormResponseTest::copiesTheDataAsTabSeparatedText()
{
    QGuiApplication::clipboard()->clear();
    Control<QPushButton>("ButtonCopyData")->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), ResponsePointCount + 2); // header, points, the empty rest after the last
    QCOMPARE(lines.front(), "Frequency (Hz)\tFree space (dB)\tIn the car (dB)");
    QCOMPARE(lines.back(), "");
    const QStringList first = lines[1].split('\t');
    QCOMPARE(first.size(), 3);
    QCOMPARE(first[0], "10.00");
    QCOMPARE(first[1], QString::number(Series("Free space")->at(0).y(), 'f', 2));
    QCOMPARE(first[2], QString::number(Series("In the car")->at(0).y(), 'f', 2));
    QVERIFY(lines[ResponsePointCount].startsWith("200.00\t"));
}

QTEST_MAIN(TFormResponseTest)
#include "form_response_test.moc"
