// Our own pictures at every screen scale, and which theme icons the tool bar takes.
#include "tests/ui/image_difference.h"
#include "ui/appearance.h"
#include "ui/deferred_icon_style.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The SVG drawn straight at the size asked: what a sharp picture looks like.
QImage Reference(const QString &svg, int side)
{
    // QT_TESTCASE_SOURCEDIR is set when the test is built, so the SVG is read from the resources
    // folder of the source tree, two levels above the test's own, wherever the test is run from.
    QSvgRenderer renderer(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../resources/") + svg);
    // An SVG that cannot be read ends the whole run. QVERIFY cannot stand here: on failure it
    // returns without a value, and this function must return an image.
    if (!renderer.isValid())
        qFatal("cannot read %s", qPrintable(svg));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without the fill, whatever the SVG leaves uncovered
    // would be noise in the comparison.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With no bounds given, the renderer stretches the SVG over the whole image, so the side alone
    // sets the scale.
    renderer.render(&painter);
    return image;
}

// The name may carry a folder of its own, as in "mimetypes/x-office-spreadsheet", so the parent
// folder is made first. A failing QVERIFY here marks the test as failed but returns only from this
// helper; the caller runs on.
void WritePng(const QString &path)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(image.save(path));
}

} // namespace

// The slots share one QApplication and run in the order declared. A slot that changes
// application-wide state, as the theme test does, must therefore put it back before it can return.
// A slot with a _data partner runs once for each row that partner adds.
class TToolIconsTest : public QObject {
    Q_OBJECT

private slots:
    void ToolImagesAreDrawnAtTheScreensScale_data();
    void ToolImagesAreDrawnAtTheScreensScale();
    void AboutPictureIsDrawnAtTheScreensScale();
    void WindowIconHasTheWindowManagersSizes();
    void DisabledToolImageIsTheStylesOwn();
    void DeferredStandardIconsAreTheStylesOwn_data();
    void DeferredStandardIconsAreTheStylesOwn();
    void GraphButtonTakesNoSpreadsheetFromTheTheme_data();
    void GraphButtonTakesNoSpreadsheetFromTheTheme();
};

void TToolIconsTest::ToolImagesAreDrawnAtTheScreensScale_data()
{
    QTest::addColumn<int>("image");
    QTest::addColumn<QString>("svg");
    QTest::addColumn<qreal>("scale");

    // Name gives both the row's label and the file: "save" at 1.5 becomes the row "save at 1.5"
    // and reads icons/tool_save.svg. Ten tools at five scales make 50 rows.
    const struct {
        TToolImage Image;
        const char *Name;
    } tools[] = { { TToolImage::New, "new" }, { TToolImage::Open, "open" },
        { TToolImage::Save, "save" }, { TToolImage::Cut, "cut" }, { TToolImage::Copy, "copy" },
        { TToolImage::Paste, "paste" }, { TToolImage::Undo, "undo" },
        { TToolImage::Response, "response" }, { TToolImage::Build, "build" },
        { TToolImage::Library, "library" } };
    for (const auto &tool : tools)
        for (const qreal scale : { 1.0, 1.5, 2.0, 3.0, 4.0 })
            QTest::addRow("%s at %g", tool.Name, scale)
                << int(tool.Image) << QStringLiteral("icons/tool_%1.svg").arg(tool.Name) << scale;
}

// At 2x a 16-pixel image scaled up differs from the SVG drawn at 32 by far more than this.
void TToolIconsTest::ToolImagesAreDrawnAtTheScreensScale()
{
    QFETCH(int, image);
    QFETCH(QString, svg);
    QFETCH(qreal, scale);

    // A desktop theme may supply its own picture in place of ours, and the comparison with our SVG
    // would then fail for the wrong reason.
    QVERIFY(QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"));
    // The size is in logical pixels and the scale multiplies it: 16 at 1.5 must give a pixmap of
    // 24 x 24 that reports a ratio of 1.5.
    const QPixmap shown = ToolIcon(TToolImage(image)).pixmap(QSize(16, 16), scale);
    const int side = qRound(16 * scale);
    QCOMPARE(shown.size(), QSize(side, side));
    QCOMPARE(shown.devicePixelRatio(), scale);
    QVERIFY2(LargestDifference(shown.toImage(), Reference(svg, side)) <= 8,
        qPrintable(QStringLiteral("differs by %1")
                       .arg(LargestDifference(shown.toImage(), Reference(svg, side)))));
}

void TToolIconsTest::AboutPictureIsDrawnAtTheScreensScale()
{
    for (const qreal scale : { 1.0, 2.0 }) {
        const QPixmap shown = AboutPicture().pixmap(QSize(64, 64), scale);
        const int side = qRound(64 * scale);
        QCOMPARE(shown.size(), QSize(side, side));
        QVERIFY(LargestDifference(
                    shown.toImage(), Reference(QStringLiteral("ventora.svg"), side)) <= 8);
    }
}

void TToolIconsTest::WindowIconHasTheWindowManagersSizes()
{
    const QIcon icon = ProgramIcon();
    // The lists are compared in order, so the sizes must come smallest first. The loop below then
    // holds each one against the SVG drawn at that very size, which tells a redrawn picture from a
    // resized one.
    QCOMPARE(icon.availableSizes(), QList<QSize>({ QSize(16, 16), QSize(32, 32), QSize(48, 48) }));
    for (const QSize &size : icon.availableSizes())
        QVERIFY(LargestDifference(icon.pixmap(size).toImage(),
                    Reference(QStringLiteral("ventora.svg"), size.width())) <= 8);
}

void TToolIconsTest::DisabledToolImageIsTheStylesOwn()
{
    const QIcon icon = ToolIcon(TToolImage::Save);
    const QPixmap normal = icon.pixmap(QSize(16, 16));
    const QPixmap disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled);
    QCOMPARE(disabled.size(), QSize(16, 16));
    QStyleOption option;
    // A style may blend a disabled picture with the palette's colours, so the option needs the
    // application's palette for the two results to match exactly.
    option.palette = QApplication::palette();
    const QImage expected =
        QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option).toImage();
    // No tolerance is needed, since the expected picture is made from the same 16-pixel pixmap.
    // The next check is needed too: if the style handed the picture back unchanged, this one alone
    // would still pass.
    QCOMPARE(LargestDifference(disabled.toImage(), expected), 0);
    QVERIFY(LargestDifference(disabled.toImage(), normal.toImage()) > 8);
}

void TToolIconsTest::DeferredStandardIconsAreTheStylesOwn_data()
{
    QTest::addColumn<int>("standardIcon");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::newRow("tool bar arrow")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight;
    QTest::newRow("tool bar arrow, right to left")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
    QTest::newRow("vertical tool bar arrow")
        << int(QStyle::SP_ToolBarVerticalExtensionButton) << Qt::LeftToRight;
    // This icon takes the path that is not deferred, so the wrapper is also held to passing other
    // icons through unchanged.
    QTest::newRow("not deferred") << int(QStyle::SP_MessageBoxCritical) << Qt::LeftToRight;
}

// Deferred or not, an icon draws as the wrapped style's own, at every size it has.
void TToolIconsTest::DeferredStandardIconsAreTheStylesOwn()
{
    QFETCH(int, standardIcon);
    QFETCH(Qt::LayoutDirection, direction);

    const auto pixmap = QStyle::StandardPixmap(standardIcon);
    QStyleOption option;
    // The direction reaches the style through this option alone. Both styles get the same option,
    // so the right-to-left row compares like with like.
    option.direction = direction;
    // The factory hands ownership to the caller, hence the unique_ptr. This style is separate from
    // the one wrapped below.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon expected = fusion->standardIcon(pixmap, &option);
    TDeferredIconStyle style(QStringLiteral("Fusion"));
    const QIcon shown = style.standardIcon(pixmap, &option);

    // With no sizes the loop below would run zero times and the test would pass without comparing
    // a picture.
    QVERIFY(!expected.availableSizes().isEmpty());
    QCOMPARE(shown.availableSizes(), expected.availableSizes());
    for (const QSize &size : expected.availableSizes())
        for (const qreal scale : { 1.0, 2.0 })
            QCOMPARE(shown.pixmap(size, scale).toImage(), expected.pixmap(size, scale).toImage());
}

void TToolIconsTest::GraphButtonTakesNoSpreadsheetFromTheTheme_data()
{
    QTest::addColumn<QStringList>("themeIcons");
    QTest::addColumn<QString>("shownName"); // empty: our own image

    QTest::newRow("spreadsheet only") << QStringList { "mimetypes/x-office-spreadsheet" } << "";
    // Both icons are on offer here, so this row shows that the chart is chosen even with a
    // spreadsheet beside it. The folder is part of the file's path but not of the icon's name.
    QTest::newRow("a line chart") << QStringList { "mimetypes/x-office-spreadsheet",
        "actions/office-chart-line" }
                                  << "office-chart-line";
}

// Under a desktop theme, as the GTK one, the graph button asks for a chart and else shows ours.
void TToolIconsTest::GraphButtonTakesNoSpreadsheetFromTheTheme()
{
    QFETCH(QStringList, themeIcons);
    QFETCH(QString, shownName);

    // A theme of its own name each time: the icon loader keeps the themes it has read.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The theme's folder lies inside the temporary one and repeats its name, because Qt looks for
    // index.theme at search path, then theme name.
    const QString theme = QFileInfo(folder.path()).fileName();
    QFile index(folder.filePath(theme + QStringLiteral("/index.theme")));
    QVERIFY(QDir().mkpath(folder.filePath(theme)));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // The loader looks in the folders listed under Directories, so both that the rows use must be
    // named here. Size 16 matches the size asked for below.
    index.write("[Icon Theme]\nName=Desk\nDirectories=16x16/actions,16x16/mimetypes\n\n"
                "[16x16/actions]\nSize=16\nContext=Actions\nType=Fixed\n\n"
                "[16x16/mimetypes]\nSize=16\nContext=MimeTypes\nType=Fixed\n");
    // Closing writes out what is still buffered; the icon loader reads the file by its path later
    // on.
    index.close();
    for (const QString &name : themeIcons)
        WritePng(
            folder.filePath(theme + QStringLiteral("/16x16/") + name + QStringLiteral(".png")));

    // The theme settings belong to the whole application. No check stands between setting and
    // restoring them, because a failing QVERIFY or QCOMPARE returns at once and would leave this
    // theme on for what runs next.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({ folder.path() });
    QIcon::setThemeName(theme);
    const QIcon shown = ToolIcon(TToolImage::Response);
    const QString name = shown.name(); // a theme icon follows the theme: ask while it holds
    const QImage pixels = shown.pixmap(QSize(16, 16)).toImage();
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);

    QCOMPARE(name, shownName);
    const QImage own = Reference(QStringLiteral("icons/tool_response.svg"), 16);
    // Two truth values are compared, so the row decides which way the pictures must go. With no
    // name expected the picture must be within 8 of our SVG; with "office-chart-line" expected it
    // must differ by more, as the plain green square does.
    QCOMPARE(LargestDifference(pixels, own) <= 8, shownName.isEmpty());
}

QTEST_MAIN(TToolIconsTest)
#include "tool_icons_test.moc"
