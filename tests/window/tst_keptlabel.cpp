// SPDX-License-Identifier: GPL-3.0-or-later
// The day panel's labels draw their text from images of its words that they
// keep, and the replay of the chart fills under a region a rectangle at a
// time. Both must paint the pixels a fresh paint gives: a label showing a
// text or a word again, after its font, size, colours, state or screen
// changed, shows it as a label made anew in that state does; its words stand
// where Qt's own label puts them; and a fill replayed under a region of
// several rectangles covers just its clip within the region, with the
// commands after it unclipped by it.
#include "pixeldiff.h"
#include "window/largetextlabel.h"
#include "window/qtcanvas.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace kel;

namespace {

void makeDayPanelLike(QLabel &label, int pixelSize)
{
    label.setAlignment(Qt::AlignCenter);
    label.setAutoFillBackground(true);
    QPalette p = label.palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    label.setPalette(p);
    QFont f = label.font();
    f.setPixelSize(pixelSize);
    label.setFont(f);
}

// The label's paint as it is now, onto an image of the backing store's kind
// at the label's device pixel ratio.
QImage painted(QWidget &w)
{
    const double dpr = w.devicePixelRatioF();
    QImage image((QSizeF(w.size()) * dpr).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// The columns with ink, as runs (first, last) that gaps of fewer than `gap`
// columns do not split: a line's words.
QList<QPair<int, int>> inkRuns(const QImage &image, QRgb ground, int gap)
{
    QList<QPair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = image.pixel(x, y) != ground;
        if (!ink)
            continue;
        if (!runs.isEmpty() && x - runs.last().second <= gap)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

// The first and last row with ink.
QPair<int, int> inkRows(const QImage &image, QRgb ground)
{
    QPair<int, int> rows {-1, -1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground) {
                if (rows.first < 0)
                    rows.first = y;
                rows.second = y;
                break;
            }
    return rows;
}

// The first pixel whose colour is not a blend of the two, or an empty
// string: a label's text is its colour blended over its background.
QString offBlend(const QImage &image, QColor ground, QColor ink)
{
    const int g[3] = {ground.red(), ground.green(), ground.blue()};
    const int k[3] = {ink.red(), ink.green(), ink.blue()};
    int widest = 0;
    for (int c = 1; c < 3; ++c)
        if (std::abs(k[c] - g[c]) > std::abs(k[widest] - g[widest]))
            widest = c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            const int p[3] = {qRed(px), qGreen(px), qBlue(px)};
            const double t = k[widest] == g[widest]
                    ? 0
                    : double(p[widest] - g[widest]) / (k[widest] - g[widest]);
            for (int c = 0; c < 3; ++c)
                if (t < -0.01 || t > 1.01 || std::abs(p[c] - (g[c] + t * (k[c] - g[c]))) > 3)
                    return QStringLiteral("pixel (%1,%2) is %3").arg(x).arg(y).arg(px, 0, 16);
        }
    return {};
}

using Change = std::function<void(QLabel &)>;

const Rgb White {255, 255, 255};
const Rgb Blue {0, 0, 255};
const Rgb Red {255, 0, 0};

} // namespace

class TestKeptLabel : public QObject
{
    Q_OBJECT
private slots:
    void textShownAgainIsPaintedAsNow_data();
    void textShownAgainIsPaintedAsNow();
    void wordsStandWhereQtPutsThem_data();
    void wordsStandWhereQtPutsThem();
    void wordsWhoseInkMeetsAreDrawnWhole_data();
    void wordsWhoseInkMeetsAreDrawnWhole();
    void screenOfAnotherRatio();
    void wordImagesStayInTheirBudget();
    void fillUnderARegionCoversItsClipOnly_data();
    void fillUnderARegionCoversItsClipOnly();
};

void TestKeptLabel::textShownAgainIsPaintedAsNow_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("text");
    const QStringList days {QStringLiteral("Monday"), QStringLiteral("Tuesday")};
    const Change nothing = [](QLabel &) {};
    // Qt draws the text at 18 pixels, the label's glyph images at 80.
    for (const int size : {18, 80}) {
        const QByteArray at = " at " + QByteArray::number(size) + " px";
        QTest::newRow("nothing: the text's own words, not the last ones" + at)
                << size << days << nothing << QStringLiteral("Monday");
        QTest::newRow("a larger font" + at) << size << days << Change([](QLabel &l) {
            QFont f = l.font();
            f.setPixelSize(f.pixelSize() + 8);
            l.setFont(f);
        }) << QStringLiteral("Monday");
        QTest::newRow("a bold font" + at) << size << days << Change([](QLabel &l) {
            QFont f = l.font();
            f.setBold(true);
            l.setFont(f);
        }) << QStringLiteral("Monday");
        QTest::newRow("a wider label" + at)
                << size << days << Change([](QLabel &l) { l.resize(l.width() + 40, l.height()); })
                << QStringLiteral("Monday");
        QTest::newRow("another text colour" + at) << size << days << Change([](QLabel &l) {
            QPalette p = l.palette();
            p.setColor(QPalette::WindowText, Qt::yellow);
            l.setPalette(p);
        }) << QStringLiteral("Monday");
        QTest::newRow("another background" + at) << size << days << Change([](QLabel &l) {
            QPalette p = l.palette();
            p.setColor(QPalette::Window, Qt::darkBlue);
            l.setPalette(p);
        }) << QStringLiteral("Monday");
        QTest::newRow("disabled" + at)
                << size << days << Change([](QLabel &l) { l.setEnabled(false); })
                << QStringLiteral("Monday");
        QTest::newRow("aligned left" + at)
                << size << QStringList {QStringLiteral("May 3, 2027")}
                << Change([](QLabel &l) { l.setAlignment(Qt::AlignLeft | Qt::AlignTop); })
                << QStringLiteral("May 3, 2027");
        QTest::newRow("one word met again among others" + at)
                << size << QStringList {QStringLiteral("2027")} << nothing
                << QStringLiteral("Monday 2027");
        QTest::newRow("words met again at other places" + at)
                << size << QStringList {QStringLiteral("March 15, 2027")} << nothing
                << QStringLiteral("Wednesday, March 15, 2027");
        QTest::newRow("words met again in another order" + at)
                << size << QStringList {QStringLiteral("15. März 2027")} << nothing
                << QStringLiteral("März 2027 15.");
        QTest::newRow("spaces doubled and at the ends" + at)
                << size << QStringList {QStringLiteral("March 15")} << nothing
                << QStringLiteral(" March  15 ");
    }
}

void TestKeptLabel::textShownAgainIsPaintedAsNow()
{
    QFETCH(int, pixelSize);
    QFETCH(QStringList, before);
    QFETCH(Change, change);
    QFETCH(QString, text);
    const QSize size(pixelSize * 14, pixelSize * 2);
    QWidget host;
    host.resize(size.width() + 100, 3 * size.height());
    LargeTextLabel label(&host);
    makeDayPanelLike(label, pixelSize);
    label.setGeometry(QRect(QPoint(10, 10), size));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    for (const QString &t : before) {
        label.setShownText(t);
        painted(label);
    }
    change(label);
    label.setShownText(text);
    const QImage shown = painted(label);

    // A label made in the state the first one ends in, that never showed
    // anything else.
    LargeTextLabel fresh(&host);
    makeDayPanelLike(fresh, pixelSize);
    fresh.setGeometry(QRect(QPoint(10, 20 + size.height()), size));
    change(fresh);
    fresh.show();
    fresh.setShownText(text);
    QCOMPARE(label.size(), fresh.size());
    QCOMPARE(shown, painted(fresh));
    // In the colours it has now.
    const QString off = offBlend(shown, label.palette().color(label.backgroundRole()),
                                 label.palette().color(label.foregroundRole()));
    QVERIFY2(off.isEmpty(), qPrintable(off));
    // And again, now that every word is one the label has met.
    for (const QString &t : before) {
        label.setShownText(t);
        painted(label);
    }
    label.setShownText(text);
    QCOMPARE(painted(label), shown);
}

void TestKeptLabel::wordsStandWhereQtPutsThem_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    for (const int size : {18, 80}) {
        const QByteArray at = " at " + QByteArray::number(size) + " px";
        const int centre = Qt::AlignCenter;
        QTest::newRow("one word" + at) << size << centre << QStringLiteral("Wednesday");
        QTest::newRow("a date in English" + at)
                << size << centre << QStringLiteral("Wednesday, March 15, 2027");
        QTest::newRow("a date in German" + at)
                << size << centre << QStringLiteral("Mittwoch, 15. März 2027");
        QTest::newRow("left and at the top" + at)
                << size << int(Qt::AlignLeft | Qt::AlignTop) << QStringLiteral("Juli 4, 2027");
        QTest::newRow("right and at the bottom" + at)
                << size << int(Qt::AlignRight | Qt::AlignBottom) << QStringLiteral("Juli 4, 2027");
    }
}

void TestKeptLabel::wordsStandWhereQtPutsThem()
{
    QFETCH(int, pixelSize);
    QFETCH(int, alignment);
    QFETCH(QString, text);
    const QSize size(pixelSize * 16, pixelSize * 2);
    QWidget host;
    host.resize(size.width() + 40, 2 * size.height() + 40);
    LargeTextLabel label(&host);
    QLabel reference(&host);
    for (QLabel *l : {static_cast<QLabel *>(&label), &reference}) {
        makeDayPanelLike(*l, pixelSize);
        l->setAlignment(Qt::Alignment(alignment));
    }
    label.setGeometry(QRect(QPoint(10, 10), size));
    reference.setGeometry(QRect(QPoint(10, 20 + size.height()), size));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    label.setShownText(text);
    reference.setText(text);

    const QImage mine = painted(label);
    const QImage qts = painted(reference);
    const QRgb ground = QColor(Qt::black).rgb();
    // Word gaps are at least a space wide; letters stand closer.
    const int gap = static_cast<int>(QFontMetricsF(label.font()).horizontalAdvance(u' ') * 0.8);
    const auto words = inkRuns(mine, ground, gap);
    const auto qtWords = inkRuns(qts, ground, gap);
    QCOMPARE(words.size(), text.split(u' ', Qt::SkipEmptyParts).size());
    QCOMPARE(words.size(), qtWords.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString where = QStringLiteral("word %1: columns %2 to %3, Qt's %4 to %5")
                                      .arg(i)
                                      .arg(words[i].first)
                                      .arg(words[i].second)
                                      .arg(qtWords[i].first)
                                      .arg(qtWords[i].second);
        QVERIFY2(std::abs(words[i].first - qtWords[i].first) <= 1, qPrintable(where));
        QVERIFY2(std::abs(words[i].second - qtWords[i].second) <= 1, qPrintable(where));
    }
    const auto rows = inkRows(mine, ground);
    const auto qtRows = inkRows(qts, ground);
    QVERIFY2(std::abs(rows.first - qtRows.first) <= 1 && std::abs(rows.second - qtRows.second) <= 1,
             qPrintable(QStringLiteral("rows %1 to %2, Qt's %3 to %4")
                                .arg(rows.first)
                                .arg(rows.second)
                                .arg(qtRows.first)
                                .arg(qtRows.second)));
}

void TestKeptLabel::wordsWhoseInkMeetsAreDrawnWhole_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    // An italic f reaches right past its advance and a j left under the
    // space; a script face's swashes reach further still.
    QTest::newRow("an italic f and j")
            << QStringLiteral("DejaVu Serif") << true << QStringLiteral("f j");
    QTest::newRow("an italic f and j, among others")
            << QStringLiteral("DejaVu Serif") << true << QStringLiteral("May f j 2027");
    QTest::newRow("a swash over the space")
            << QStringLiteral("Z003") << false << QStringLiteral("f f");
}

void TestKeptLabel::wordsWhoseInkMeetsAreDrawnWhole()
{
    // The second word's opaque image would cover the first one's ink: the
    // line is drawn as Qt's own label draws it.
    QFETCH(QString, family);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    QWidget host;
    host.resize(700, 200);
    LargeTextLabel label(&host);
    QLabel reference(&host);
    for (QLabel *l : {static_cast<QLabel *>(&label), &reference}) {
        makeDayPanelLike(*l, 40);
        QFont f = l->font();
        f.setFamilies({family});
        f.setItalic(italic);
        l->setFont(f);
    }
    if (!QFontInfo(label.font()).family().startsWith(family))
        QSKIP("the face is not installed");
    label.setGeometry(10, 10, 600, 80);
    reference.setGeometry(10, 100, 600, 80);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    label.setShownText(text);
    reference.setText(text);
    QCOMPARE(painted(label), painted(reference));
}

void TestKeptLabel::screenOfAnotherRatio()
{
    // The test runs on two screens, the second at twice the first's ratio.
    const QList<QScreen *> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[1]->devicePixelRatio(), 2 * screens[0]->devicePixelRatio());
    const QString text = QStringLiteral("Wednesday, March 15, 2027");
    QWidget host;
    host.resize(460, 120);
    LargeTextLabel label(&host);
    makeDayPanelLike(label, 18);
    label.setGeometry(10, 10, 400, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    label.setShownText(text);
    const QImage first = painted(label);

    host.windowHandle()->setScreen(screens[1]);
    QTRY_COMPARE(label.devicePixelRatioF(), screens[1]->devicePixelRatio());
    LargeTextLabel fresh(&host);
    makeDayPanelLike(fresh, 18);
    fresh.setGeometry(10, 60, 400, 40);
    fresh.show();
    fresh.setShownText(text);
    const QImage there = painted(fresh);
    QCOMPARE(there.size(), first.size() * 2);
    QCOMPARE(painted(label), there);

    host.windowHandle()->setScreen(screens[0]);
    QTRY_COMPARE(label.devicePixelRatioF(), screens[0]->devicePixelRatio());
    QCOMPARE(painted(label), first);
}

void TestKeptLabel::wordImagesStayInTheirBudget()
{
    // Words at the base font of a 4K screen, many more than the budget holds.
    QWidget host;
    host.resize(1400, 200);
    LargeTextLabel label(&host);
    makeDayPanelLike(label, 86);
    label.setGeometry(10, 10, 1300, 180);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const auto wordOf = [](int i) { return QStringLiteral("Wednesday%1").arg(i); };
    qsizetype most = 0;
    for (int i = 0; i < 120; ++i) {
        label.setShownText(wordOf(i) + QStringLiteral(" 2027"));
        painted(label);
        QVERIFY2(label.wordImageBytes() <= LargeTextLabel::WordBudgetBytes,
                 qPrintable(QString::number(label.wordImageBytes())));
        most = std::max(most, label.wordImageBytes());
    }
    // It kept as many as fit, not only the last.
    QVERIFY(most > LargeTextLabel::WordBudgetBytes * 3 / 4);
    // The most recent words are still kept, "2027" among them though met
    // first: showing them again makes no new image.
    const qsizetype kept = label.wordImageBytes();
    label.setShownText(wordOf(118) + QStringLiteral(" 2027"));
    painted(label);
    QCOMPARE(label.wordImageBytes(), kept);
    // A word that had to go is made again as it was.
    label.setShownText(wordOf(0) + QStringLiteral(" 2027"));
    const QImage again = painted(label);
    LargeTextLabel fresh(&host);
    makeDayPanelLike(fresh, 86);
    fresh.setGeometry(label.geometry());
    fresh.show();
    fresh.setShownText(wordOf(0) + QStringLiteral(" 2027"));
    QCOMPARE(again, painted(fresh));
}

void TestKeptLabel::fillUnderARegionCoversItsClipOnly_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::newRow("one rectangle across the clip's edge") << QRegion(QRect(50, 40, 200, 60));
    QTest::newRow("three rectangles, one beside the clip")
            << (QRegion(QRect(0, 0, 30, 300)) + QRegion(QRect(90, 100, 20, 20))
                + QRegion(QRect(150, 250, 300, 30)));
    QTest::newRow("rectangles meeting at the clip's corner")
            << (QRegion(QRect(80, 60, 21, 21)) + QRegion(QRect(101, 81, 40, 40)));
}

void TestKeptLabel::fillUnderARegionCoversItsClipOnly()
{
    QFETCH(QRegion, region);
    QtCanvas canvas;
    QImage target(640, 350, QImage::Format_RGB32);
    canvas.setTarget(&target, 96, 1);
    canvas.fillRect(0, 0, 639, 349, White);
    canvas.setClip(100, 80, 300, 200);
    canvas.fillRect(20, 20, 400, 300, Blue);
    canvas.clearClip();
    // Drawn after the clipped fill: must not be cut to its clip.
    canvas.fillRect(10, 250, 500, 270, Red);
    canvas.setPoint(25, 150, Red);
    canvas.flush();
    const QImage whole = canvas.render();

    QImage replayed(whole.size(), QImage::Format_RGB32);
    replayed.fill(Qt::magenta);
    {
        QPainter p(&replayed);
        canvas.replay(p, region);
    }
    const QString difference = kel::test::firstDifference(replayed, whole, region);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

int main(int argc, char *argv[])
{
    // Two screens of different ratios, for a label moved between them.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KEL_TWO_SCREENS);
    QApplication app(argc, argv);
    TestKeptLabel test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_keptlabel.moc"
