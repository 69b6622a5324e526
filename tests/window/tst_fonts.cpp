// SPDX-License-Identifier: GPL-3.0-or-later
// The layout's fonts: asked for by the layout's names, found as Qt finds
// those names, and nothing loaded before text is drawn with them.
#include "window/fonts.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace kel;

namespace {

// The font files the process has mapped (FreeType maps each face it opens).
QSet<QString> mappedFontFiles()
{
    QSet<QString> files;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash)).trimmed();
        for (const char *end : {".ttf", ".otf", ".ttc", ".pfb"})
            if (path.endsWith(QLatin1String(end), Qt::CaseInsensitive))
                files.insert(path);
    }
    return files;
}

QImage drawn(const QFont &font, const QString &text)
{
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(4, 30), text);
    return image;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void madeWithoutLoadingAFace_data();
    void madeWithoutLoadingAFace();
    void drawsTheFontItsNameFinds_data();
    void drawsTheFontItsNameFinds();
};

void TestFonts::madeWithoutLoadingAFace_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("hint");
    // Each row's family is new to the process when it runs, as at start-up.
    QTest::newRow("Times New Roman, serif")
            << QStringLiteral("Times New Roman") << int(QFont::Serif);
    QTest::newRow("Comic Sans MS, cursive")
            << QStringLiteral("Comic Sans MS") << int(QFont::Cursive);
    QTest::newRow("Arial, sans serif") << QStringLiteral("Arial") << int(QFont::SansSerif);
}

void TestFonts::madeWithoutLoadingAFace()
{
    QFETCH(QString, family);
    QFETCH(int, hint);
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("no /proc/self/maps to read the mapped font files from");
    const QSet<QString> before = mappedFontFiles();
    const QFont font = layoutFont(family, QFont::StyleHint(hint));
    // Made once and kept: the same font is handed out again.
    const QFont again = layoutFont(family, QFont::StyleHint(hint));
    const QSet<QString> after = mappedFontFiles();
    QCOMPARE(font.family(), family);
    QCOMPARE(int(font.styleHint()), hint);
    QCOMPARE(again, font);
    // A face opened to find the family's name, at a size nothing is drawn
    // in, costs its file and an engine before the first paint.
    QVERIFY2(after == before,
             qPrintable(QStringLiteral("newly mapped: %1")
                                .arg(QStringList((after - before).values()).join(u' '))));
}

void TestFonts::drawsTheFontItsNameFinds_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("hint");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pixels");
    QTest::newRow("Arial, 15 px") << QStringLiteral("Arial") << int(QFont::SansSerif) << false
                                  << 15;
    QTest::newRow("Arial bold, 12 px")
            << QStringLiteral("Arial") << int(QFont::SansSerif) << true << 12;
    QTest::newRow("Arial, 86 px (4K)")
            << QStringLiteral("Arial") << int(QFont::SansSerif) << false << 86;
    QTest::newRow("MS Sans Serif bold, 11 px")
            << QStringLiteral("MS Sans Serif") << int(QFont::SansSerif) << true << 11;
    QTest::newRow("Times New Roman bold, 25 px")
            << QStringLiteral("Times New Roman") << int(QFont::Serif) << true << 25;
    QTest::newRow("Comic Sans MS, 19 px")
            << QStringLiteral("Comic Sans MS") << int(QFont::Cursive) << false << 19;
}

void TestFonts::drawsTheFontItsNameFinds()
{
    QFETCH(QString, family);
    QFETCH(int, hint);
    QFETCH(bool, bold);
    QFETCH(int, pixels);
    QFont font = layoutFont(family, QFont::StyleHint(hint));
    font.setBold(bold);
    font.setPixelSize(pixels);
    // The font as a plain request by the same name finds it.
    QFont asked(family);
    asked.setStyleHint(QFont::StyleHint(hint));
    asked.setBold(bold);
    asked.setPixelSize(pixels);
    QCOMPARE(QFontInfo(font).family(), QFontInfo(asked).family());
    QCOMPARE(QFontInfo(font).bold(), QFontInfo(asked).bold());
    const QString text = QStringLiteral("Physical 23 Emotional");
    QCOMPARE(QFontMetricsF(font).horizontalAdvance(text),
             QFontMetricsF(asked).horizontalAdvance(text));
    QCOMPARE(drawn(font, text), drawn(asked, text));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
