// Renders SVG images at fixed sizes into a C++ source of premultiplied ARGB pixels, at build
// time, so that the program shows them without a decoder, an image plugin or Qt Svg.
//   ventora_image_compiler OUTPUT.cpp NAME=FILE.svg@SIZE,SIZE,... ...
// Each image is square; the generated source defines BuiltImages() of resources/built_images.h.
// The pixels lie in one array in the order given, a name may come more than once: given first,
// the images shown at start-up share a few pages of the program, which the system reads in
// together.

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

[[noreturn]] void Fail(const QString &what)
{
    std::fprintf(stderr, "ventora_image_compiler: %s\n", qPrintable(what));
    std::exit(EXIT_FAILURE);
}

QImage Render(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

std::string Pixels(const QImage &image)
{
    std::string text;
    char word[16];
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::snprintf(word, sizeof word, "0x%08xu,", line[x]);
            text += word;
        }
        text += '\n';
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        Fail(QStringLiteral("usage: ventora_image_compiler OUTPUT.cpp NAME=FILE.svg@SIZE,... ..."));
    std::string pixels;
    std::size_t offset = 0;
    std::map<std::pair<std::string, int>, std::size_t> offsets; // by name and size

    for (int i = 2; i < argc; ++i) {
        const QString image = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = image.indexOf(u'=');
        const qsizetype at = image.lastIndexOf(u'@');
        if (equals <= 0 || at <= equals)
            Fail(QStringLiteral("not NAME=FILE.svg@SIZES: ") + image);
        const QString name = image.left(equals);
        const QString file = image.mid(equals + 1, at - equals - 1);
        QSvgRenderer renderer(file);
        if (!renderer.isValid())
            Fail(QStringLiteral("cannot read the SVG image ") + file);
        for (const QString &sizeText : image.mid(at + 1).split(u',')) {
            bool read = false;
            const int size = sizeText.toInt(&read);
            if (!read || size <= 0 || size > 512)
                Fail(QStringLiteral("not a size: ") + sizeText);
            if (!offsets.emplace(std::pair(name.toStdString(), size), offset).second)
                Fail(QStringLiteral("given twice: ") + name + u'@' + sizeText);
            pixels += Pixels(Render(renderer, size));
            offset += std::size_t(size) * std::size_t(size);
        }
    }
    std::string table;
    for (const auto &[key, start] : offsets)
        table += "    { \"" + key.first + "\", " + std::to_string(key.second) + ", Pixels + " +
            std::to_string(start) + " },\n";

    const std::string source = "// Made by ventora_image_compiler from the SVG images in "
                               "resources/; not to be edited.\n"
                               "#include \"resources/built_images.h\"\n\nnamespace {\n\n"
                               "const std::uint32_t Pixels[] = {\n" +
        pixels + "};\n\nconst TBuiltImage Images[] = {\n" + table +
        "};\n\n} // namespace\n\n"
        "std::span<const TBuiltImage> BuiltImages()\n{\n    return Images;\n}\n";
    QSaveFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(source.data(), static_cast<qint64>(source.size())) !=
            static_cast<qint64>(source.size()) ||
        !output.commit())
        Fail(QStringLiteral("cannot write ") + output.fileName());
    return EXIT_SUCCESS;
}
