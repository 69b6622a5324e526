// SPDX-License-Identifier: GPL-3.0-or-later
// A day-panel label makes each word it meets the first time into an image,
// cut to the word's ink. A word shown by itself from its image must be the
// pixels drawn without it: Qt's own text at the word's origin, or the line
// of glyph images above Qt's glyph cache.
#include "pixeldiff.h"
#include "window/largetextlabel.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace kel;
using kel::test::firstDifference;

namespace {

// The widget's own paint onto an image of the backing store's kind, on a
// background of the given colour (what an opaque label fills itself).
QImage painted(QWidget &w, QColor ground)
{
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(ground);
    w.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QFont sized(int pixelSize, bool bold = false, bool italic = false)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace

class TestWordGlyphs : public QObject
{
    Q_OBJECT
private slots:
    void oneWordIsItsGlyphsLine_data();
    void oneWordIsItsGlyphsLine();
    void qtWordIsItsDrawnText_data();
    void qtWordIsItsDrawnText();
};

void TestWordGlyphs::oneWordIsItsGlyphsLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("ground");
    // From 65 pixels the words are made of glyph images.
    QTest::newRow("weekday, one past Qt's cache")
            << "Wednesday," << 65 << false << false << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("year at the 4K base font")
            << "2027" << 86 << false << false << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("bold heading") << QStringLiteral("Körperlicher") << 86 << true << false
                                  << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("italic overhangs")
            << "fjord" << 86 << false << true << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark on light")
            << "September" << 86 << false << false << QColor(20, 40, 200) << QColor(250, 240, 200);
}

void TestWordGlyphs::oneWordIsItsGlyphsLine()
{
    // A label showing one word from the word's image against the same label
    // drawing its line glyph by glyph (not opaque, so not from words): a
    // word's image put together wrong, moved or cut shows here.
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, ink);
    QFETCH(QColor, ground);
    auto makeLabel = [&](LargeTextLabel &label, bool opaque) {
        label.setAlignment(Qt::AlignCenter);
        label.setAutoFillBackground(opaque);
        QPalette p = label.palette();
        p.setColor(QPalette::Window, ground);
        p.setColor(QPalette::WindowText, ink);
        label.setPalette(p);
        label.setFont(sized(pixelSize, bold, italic));
        label.resize(pixelSize * 9, pixelSize * 2);
        label.setShownText(text);
    };
    LargeTextLabel fromWord;
    makeLabel(fromWord, true);
    LargeTextLabel fromGlyphs;
    makeLabel(fromGlyphs, false);
    const QImage got = painted(fromWord, ground);
    QVERIFY(fromWord.wordImageBytes() > 0);
    QCOMPARE(fromGlyphs.wordImageBytes(), 0);
    const QImage want = painted(fromGlyphs, ground);
    QImage blank(got.size(), got.format());
    blank.fill(ground);
    QVERIFY2(got != blank, "nothing drawn");
    const QString difference = firstDifference(got, want);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestWordGlyphs::qtWordIsItsDrawnText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("italic");
    // Up to 64 pixels the words are Qt's text, cut to their ink.
    QTest::newRow("weekday at the 1920 base font") << "Wednesday," << 18 << false;
    QTest::newRow("descenders") << "gypsy" << 18 << false;
    QTest::newRow("marks above capitals") << QStringLiteral("Ångström") << 18 << false;
    QTest::newRow("italic reaching left and right") << "fjord" << 18 << true;
    QTest::newRow("at Qt's cache limit") << "2027" << 64 << false;
}

void TestWordGlyphs::qtWordIsItsDrawnText()
{
    // A label showing one word from the word's image against Qt drawing
    // the word at the whole pixel the label puts its origin on: ink cut
    // short, or a scan that misses where the ink widens, shows here.
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, italic);
    const QColor ground(10, 20, 60);
    const QColor ink(240, 230, 90);
    LargeTextLabel label;
    label.setAlignment(Qt::AlignCenter);
    label.setAutoFillBackground(true);
    QPalette p = label.palette();
    p.setColor(QPalette::Window, ground);
    p.setColor(QPalette::WindowText, ink);
    label.setPalette(p);
    label.setFont(sized(pixelSize, false, italic));
    label.resize(pixelSize * 9, pixelSize * 3);
    label.setShownText(text);
    const QImage got = painted(label, ground);
    QVERIFY(label.wordImageBytes() > 0);

    const QFontMetricsF fm(label.font());
    QImage want(got.size(), QImage::Format_RGB32);
    want.fill(ground);
    {
        QPainter q(&want);
        q.setFont(label.font());
        q.setPen(ink);
        const QPointF origin(std::lround((label.width() - fm.horizontalAdvance(text)) / 2),
                             std::lround((label.height() - fm.height()) / 2 + fm.ascent()));
        q.drawText(origin, text);
    }
    const QString difference = firstDifference(got, want);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestWordGlyphs)
#include "tst_wordglyphs.moc"
