// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the toolbar's pictures and the window icon's small sizes, drawn by the program's own drawing code, as
// a C++ source of their pixels with builtToolPicture() over them, so that the
// program shows them without drawing them at each start.
//
//   kel_build_pictures OUTPUT.cpp
#include "window/artwork.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

// Index, scale and letter together are the key by which the generated builtToolPicture() finds a
// picture again; a combination missing from the list gives a null image there.
struct Entry
{
    int index;
    int scale;
    bool letter;
};

// The pixels of an image as a C++ array of that name.
QByteArray pixelArray(const QByteArray &name, const QImage &image)
{
    // The generated code hands this array to QImage, which needs pixel data aligned to 32 bits.
    // Rows follow each other without padding, which matches the width * 4 bytes per line used
    // there.
    QByteArray out = "alignas(4) const std::uint32_t " + name + "[] = {";
    // Counts across rows, so the text breaks after every eight values whatever the width: the
    // second row of a 17-pixel-wide picture starts in the middle of a text line.
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a row as QRgb is right only for 32-bit pixels, so main() checks the format
        // before calling this.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out += (column++ % 8 == 0) ? "\n    " : " ";
            out += "0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + "u,";
        }
    }
    return out + "\n};\n\n";
}

// The sizes windowIcon() offers: drawn by the build, as the window shows its
// icon before it first paints.
constexpr int WindowIconSizes[] = {16, 32, 48, 64};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kel_build_pictures OUTPUT.cpp\n");
        return 2;
    }
    // The build has no display; the pictures are drawn into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable must be set
    // before it. The object must also exist before a letter is drawn, since fonts need it.
    QGuiApplication app(argc, argv);

    QByteArray out = "// Written by kel_build_pictures from the drawing in artwork.cpp.\n"
                     "#include \"window/builtpictures.h\"\n\n"
                     "#include <cstdint>\n\n"
                     "namespace kel {\n\nnamespace {\n\n";
    QList<Entry> entries;
    // Each scale adds five entries, as picture 2 is listed without and with its letter. At scale 1
    // these become picture2 and picture3.
    for (int scale = 1; scale <= 2; ++scale)
        for (int index = 0; index < 4; ++index) {
            entries.push_back({index, scale, false});
            if (index == 2)
                entries.push_back({index, scale, true});
        }
    // The table is gathered apart from the arrays, because it names them and so must follow them
    // all in the generated source.
    QByteArray table = "struct Built\n{\n    int index;\n    int scale;\n    bool letter;\n"
                       "    int width;\n    int height;\n    const std::uint32_t *pixels;\n};\n\n"
                       "const Built Pictures[] = {\n";
    for (qsizetype n = 0; n < entries.size(); ++n) {
        const Entry &e = entries[n];
        QImage image = kel::drawnToolPicture(e.index, e.scale, e.letter);
        // A failure here returns before the output file is opened, so an earlier one stays as it
        // was.
        if (image.isNull() || image.format() != QImage::Format_ARGB32) {
            std::fprintf(stderr, "kel_build_pictures: picture %d at scale %d was not drawn\n",
                         e.index, e.scale);
            return 1;
        }
        const QByteArray name = "picture" + QByteArray::number(n);
        out += pixelArray(name, image);
        // Width and height count real pixels, not units at scale 1: button 0 at scale 2 gives {0,
        // 2, false, 34, 32, picture5}.
        table += "        {" + QByteArray::number(e.index) + ", " + QByteArray::number(e.scale)
                + ", " + (e.letter ? "true" : "false") + ", " + QByteArray::number(image.width())
                + ", " + QByteArray::number(image.height()) + ", " + name + "},\n";
    }
    table += "};\n\nstruct BuiltIcon\n{\n    int size;\n    const std::uint32_t *pixels;\n};\n\n"
             "const BuiltIcon Icons[] = {\n";
    for (int size : WindowIconSizes) {
        const QImage image = kel::drawnWindowIconImage(size);
        if (image.isNull() || image.format() != QImage::Format_ARGB32) {
            std::fprintf(stderr, "kel_build_pictures: the window icon at %d was not drawn\n", size);
            return 1;
        }
        const QByteArray name = "icon" + QByteArray::number(size);
        out += pixelArray(name, image);
        table += "        {" + QByteArray::number(size) + ", " + name + "},\n";
    }
    // The generated functions wrap the arrays in place, which holds because the arrays last as
    // long as the program.
    out += table
            + "};\n\n} // namespace\n\n"
              "QImage builtToolPicture(int index, int scale, bool letter)\n{\n"
              "    for (const Built &b : Pictures)\n"
              "        if (b.index == index && b.scale == scale && b.letter == letter) {\n"
              "            QImage image(reinterpret_cast<const uchar *>(b.pixels), b.width, "
              "b.height,\n"
              "                         b.width * 4, QImage::Format_ARGB32);\n"
              "            image.setDevicePixelRatio(b.scale);\n"
              "            return image;\n"
              "        }\n"
              "    return QImage();\n}\n\n"
              "QImage builtWindowIcon(int size)\n{\n"
              "    for (const BuiltIcon &b : Icons)\n"
              "        if (b.size == size)\n"
              "            return QImage(reinterpret_cast<const uchar *>(b.pixels), size, size, "
              "size * 4,\n"
              "                          QImage::Format_ARGB32);\n"
              "    return QImage();\n}\n\n} // namespace kel\n";

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    // QSaveFile replaces the target only in commit(), which a failed or short write skips, so no
    // half-written source is left for the compiler.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "kel_build_pictures: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
