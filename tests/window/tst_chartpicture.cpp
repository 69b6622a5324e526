// SPDX-License-Identifier: GPL-3.0-or-later
// The chart as a picture, on the real main window: the picture against the
// screen, the SVG and PDF texts, the clipboard, the context menu and its keys,
// and saving, also into a folder that cannot be written.
//
// The same tests run at a device pixel ratio of 2 when started with
// KEL_PICTURE_SCALE=2 (a second CTest entry).
#include "kelfixture.h"
#include "plotwidgets.h"

#include "drawing/logicalspace.h"
#include "window/chartpicture.h"
#include "window/clientarea.h"
#include "window/plotview.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <unistd.h>

using namespace kel;
using kel::test::KelFixture;
using kel::test::plotWidgets;
using kel::test::PlotWidgets;
using kel::test::readBytes;
using kel::test::settingsText;

namespace {

// The day panel's label rows and the part of the right-hand panel that holds
// the controls, in logical units.
constexpr double PanelTops[5] = {84, 98, 126, 154, 182};

QRect deviceRect(const QImage &img, double x1, double y1, double x2, double y2)
{
    const double sx = pixelsPerUnitX(img.width()), sy = pixelsPerUnitY(img.height());
    return QRect(
            QPoint(static_cast<int>(std::floor(x1 * sx)), static_cast<int>(std::floor(y1 * sy))),
            QPoint(static_cast<int>(std::ceil(x2 * sx)), static_cast<int>(std::ceil(y2 * sy))));
}

// Where the picture and the screen may differ: the controls' section (left
// out of the picture) and the day panel's rows, whose texts are labels on
// screen and drawn text in the picture.
bool excluded(const QImage &img, int x, int y)
{
    // Below the pixel row of the section's top edge, where the panel's outline closes in the picture.
    // and the panel's left edge line, as wide as the pixel ratio
    QRect section =
            deviceRect(img, ControlsSectionLeft, ControlsSectionTop, LogicalRight, LogicalBottom);
    section.setTop(section.top() + 1);
    section.setLeft(section.left() - 2);
    if (section.contains(x, y))
        return true;
    for (double top : PanelTops)
        if (deviceRect(img, 476, top, 628, top + 14).contains(x, y))
            return true;
    return false;
}

struct Ink
{
    int count = 0;
    QRect box;
};

// The text pixels (not the black of the panel) of one day-panel row.
Ink inkOf(const QImage &img, double top)
{
    Ink ink;
    const QRect r = deviceRect(img, 476, top, 628, top + 14);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) > 128) {
                ++ink.count;
                ink.box |= QRect(x, y, 1, 1);
            }
    return ink;
}

QString differences(const QImage &picture, const QImage &screen)
{
    if (picture.size() != screen.size())
        return QStringLiteral("sizes differ: %1x%2 and %3x%4")
                .arg(picture.width())
                .arg(picture.height())
                .arg(screen.width())
                .arg(screen.height());
    const QImage a = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = screen.convertToFormat(QImage::Format_RGB32);
    // Where two curves cross, the one drawn last lies on top. Moving the
    // marker mends the curves under its old place by drawing their pieces
    // there again, one cycle after the other, so on screen a piece of an
    // earlier curve can come to lie over its neighbour. The picture, drawn
    // in one go, has them in the order of a full redraw. Those pixels are
    // one cycle's colour on the one side and another's on the other.
    const auto isCurve = [](QRgb c) {
        for (const Cycle k : Cycles) {
            const Rgb r = paletteColour(CycleColour[k]);
            if (QColor(r.r, r.g, r.b).rgb() == (c | 0xff000000))
                return true;
        }
        return false;
    };
    // The frame's bottom line is 2 units wide and reaches into the label
    // strip under it at a pixel ratio of 2. Clearing that strip before a
    // redraw of the window takes one device row off the line on screen and
    // leaves the old pointer lines' pixels on it; the picture has the line
    // whole. A row of the band may so differ, never the whole band.
    const QRect band = deviceRect(a, 37, 328, 467, 331);
    int differing = 0, crossings = 0, inBand = 0;
    QStringList where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!excluded(a, x, y) && a.pixel(x, y) != b.pixel(x, y)) {
                if (isCurve(a.pixel(x, y)) && isCurve(b.pixel(x, y))) {
                    ++crossings;
                    continue;
                }
                if (band.contains(x, y)) {
                    ++inBand;
                    continue;
                }
                if (where.size() < 5)
                    where << QStringLiteral("%1,%2").arg(x).arg(y);
                ++differing;
            }
    if (differing)
        return QStringLiteral("%1 pixels differ, at %2")
                .arg(differing)
                .arg(where.join(QLatin1Char(' ')));
    if (crossings > a.width() / 10)
        return QStringLiteral("%1 pixels where curves cross differ").arg(crossings);
    if (inBand > band.width() + 8)
        return QStringLiteral("%1 pixels of the frame's bottom line differ").arg(inBand);
    // In the day panel the same texts, centred alike: on screen they are
    // labels in the window's font at its exact point size, in the picture
    // drawn text, whose size the drawing rounds to whole pixels as it does
    // for all its texts (some 6 % larger or smaller, so up to 15 % more or
    // less ink). A wrong or missing text, or one out of its row, falls far
    // outside that.
    const int slack = std::max(1, static_cast<int>(std::lround(pixelsPerUnitX(a.width()) / 2)));
    for (double top : PanelTops) {
        const Ink p = inkOf(a, top), s = inkOf(b, top);
        if (s.count == 0)
            return QStringLiteral("no text on screen in the row at %1").arg(top);
        const double ratio = static_cast<double>(p.count) / s.count;
        const QPoint shift = p.box.center() - s.box.center();
        if (ratio < 0.8 || ratio > 1.25 || std::abs(shift.x()) > slack
            || std::abs(shift.y()) > slack)
            return QStringLiteral("the day panel's row at %1: ink %2 against %3, moved by %4,%5")
                    .arg(top)
                    .arg(p.count)
                    .arg(s.count)
                    .arg(shift.x())
                    .arg(shift.y());
    }
    return QString();
}

// Device positions of edges that any size of the chart has: left and
// right ends of the legend's and the panel's outlines, the frame's left and
// top lines, the marker, and the left and right ends of the Start and End
// boxes, found by their colours along rows and columns of known logical
// places. -1 where one is not found.
QList<double> landmarks(const QImage &img)
{
    const double sx = pixelsPerUnitX(img.width()), sy = pixelsPerUnitY(img.height());
    const auto row = [&](double y) { return static_cast<int>(y * sy); };
    const auto col = [&](double x) { return static_cast<int>(x * sx); };
    const auto is = [&](int x, int y, QRgb c) {
        return (img.pixel(x, y) & 0xffffff) == (c & 0xffffff);
    };
    const auto firstInRow = [&](double y, double fromX, double toX, QRgb c) -> double {
        for (int x = col(fromX); x <= std::min(col(toX), img.width() - 1); ++x)
            if (is(x, row(y), c))
                return x;
        return -1;
    };
    const auto lastInRow = [&](double y, double fromX, double toX, QRgb c) -> double {
        for (int x = std::min(col(toX), img.width() - 1); x >= col(fromX); --x)
            if (is(x, row(y), c))
                return x;
        return -1;
    };
    // A box's right edge: the last pixel, from the right, that is not the
    // ground the scan starts on. (Its last pixel of the box's own colour can
    // lie a pixel or two further in, where a glyph's smoothed edge touches
    // the box's last column at one size and not at another.)
    const auto lastBeforeGround = [&](double y, double fromX, double toX) -> double {
        const int last = std::min(col(toX), img.width() - 1);
        const QRgb ground = img.pixel(last, row(y));
        for (int x = last; x >= col(fromX); --x)
            if (!is(x, row(y), ground))
                return x;
        return -1;
    };
    const auto firstInColumn = [&](double x, double fromY, double toY, QRgb c) -> double {
        for (int y = row(fromY); y <= std::min(row(toY), img.height() - 1); ++y)
            if (is(col(x), y, c))
                return y;
        return -1;
    };
    const QRgb red = qRgb(255, 0, 0), black = qRgb(0, 0, 0), darkRed = qRgb(128, 0, 0);
    double marker = -1;
    for (double y = 60; y < 70 && marker < 0; y += 0.5)
        marker = firstInRow(y, 37, 467, qRgb(255, 0, 255));
    return {firstInRow(20, 0, 100, red),
            lastInRow(20, 100, 471, red),
            firstInRow(20, 472, LogicalRight, red),
            lastInRow(20, 472, LogicalRight, red),
            firstInRow(150, 0, 100, black),
            firstInColumn(250, 40, 100, black),
            marker,
            firstInRow(340, 37, 250, darkRed),
            lastBeforeGround(340, 37, 250),
            firstInRow(340, 250, 467, darkRed),
            lastBeforeGround(340, 250, 467)};
}

// The texts of an SVG document's text elements, in order.
QStringList svgTexts(const QByteArray &svg, QString *error)
{
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    if (xml.hasError())
        *error = xml.errorString();
    return texts;
}

class Session
{
public:
    Session(const QDate &birth = QDate(1960, 3, 15), const QDate &today = QDate(2026, 12, 22))
        : ini_(settingsText(birth)), f(ini_.constData())
    {
        w = &f.start(today);
        w->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(w);
        p = w->plotView();
        ui = plotWidgets(*w);
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTRY_VERIFY(!w->clientArea()->paintPending());
        }
    }
    void enter()
    {
        w->openPlot();
        settle();
    }
    QImage screen() const { return w->clientArea()->grab().toImage(); }
    QImage picture() const
    {
        return chartImage(p->pictureSource(), w->clientArea()->devicePixelRatioF());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWindow *target = QGuiApplication::focusWindow();
        QVERIFY(target);
        QTest::keyClick(target, k, mods);
        QCoreApplication::processEvents();
    }
    // A right click at a logical point of the client area, as the window
    // system delivers it.
    void rightClick(double x, double y)
    {
        const QPoint at = w->clientArea()->toWidget(QRectF(x, y, 1, 1)).topLeft();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->clientArea()->mapToGlobal(at));
        QWidget *target =
                w->clientArea()->childAt(at) ? w->clientArea()->childAt(at) : w->clientArea();
        QContextMenuEvent mapped(QContextMenuEvent::Mouse, target->mapFrom(w->clientArea(), at),
                                 e.globalPos());
        QApplication::sendEvent(target, &mapped);
    }

private:
    QByteArray ini_;

public:
    KelFixture f;
    MainWindow *w = nullptr;
    PlotView *p = nullptr;
    PlotWidgets ui;
};

// Saving answers the file question with this path.
void answerSaveWith(KelFixture &f, const QString &path, QString *proposed = nullptr)
{
    f.handlers.saveFile = [path, proposed](const QString &, const QString &suggested) {
        if (proposed)
            *proposed = suggested;
        return path;
    };
}

bool critical(const KelFixture &f, const QString &part)
{
    for (const Message &m : f.messages)
        if (m.icon == MessageIcon::Critical && m.text.contains(part))
            return true;
    return false;
}

} // namespace

class TestChartPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // ------------------------------------------------- picture and screen

    void pictureMatchesTheScreen_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QString>("moves");
        QTest::newRow("the start day") << QDate(1960, 3, 15) << QString();
        QTest::newRow("marker moved 37 days: label left of it")
                << QDate(1960, 3, 15) << QStringLiteral("day+37");
        QTest::newRow("after a life-bar step: new window")
                << QDate(1960, 3, 15) << QStringLiteral("life+1");
        QTest::newRow("window moved by the day bar, long dates")
                << QDate(1985, 9, 25) << QStringLiteral("day+60");
    }
    void pictureMatchesTheScreen()
    {
        QFETCH(QDate, birth);
        QFETCH(QString, moves);
        Session s(birth);
        s.enter();
        if (moves.startsWith(QLatin1String("day+"))) {
            for (int i = 0, n = moves.mid(4).toInt(); i < n; ++i)
                s.ui.dayScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        } else if (moves == QLatin1String("life+1")) {
            s.ui.lifeScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
        s.settle();
        const QImage screen = s.screen();
        const QImage picture = s.picture();
        // The same drawing at the same size gives the same pixels; only the
        // day panel's texts are compared by their ink (see Differences).
        const QString diff = differences(picture, screen);
        if (!diff.isEmpty()) {
            picture.save(QDir::temp().filePath(QStringLiteral("kel-picture.png")));
            screen.save(QDir::temp().filePath(QStringLiteral("kel-screen.png")));
        }
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void pictureOfAnotherSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("half the screen's size") << 0.5;
        QTest::newRow("one and a half") << 1.5;
    }
    void pictureOfAnotherSize()
    {
        // At another size the picture is drawn anew, not scaled: its lines
        // stay one pixel wide and sharp where the screen scaled to that size
        // has them blurred over two, so the two are not compared pixel by
        // pixel. What must agree is where everything stands: the edges of
        // the legend, the frame, the panel, the marker and the two date
        // boxes lie where the screen's lie times the scale, within 2 pixels
        // (each edge is rounded to a whole pixel at both sizes). Averaged
        // over blocks of 8 by 8 pixels the colours agree too: a missing
        // curve, a text of the wrong size or a blank part would not.
        QFETCH(double, scale);
        Session s;
        s.enter();
        const QImage screen = s.screen().convertToFormat(QImage::Format_RGB32);
        const QSize size(static_cast<int>(std::lround(screen.width() * scale)),
                         static_cast<int>(std::lround(screen.height() * scale)));
        QImage picture = chartImageOfSize(s.p->pictureSource(), size);
        QCOMPARE(picture.size(), size);

        const QList<double> onScreen = landmarks(screen), inPicture = landmarks(picture);
        QCOMPARE(inPicture.size(), onScreen.size());
        for (qsizetype i = 0; i < onScreen.size(); ++i) {
            QVERIFY2(onScreen[i] >= 0 && inPicture[i] >= 0,
                     qPrintable(QStringLiteral("landmark %1 not found").arg(i)));
            QVERIFY2(std::abs(inPicture[i] - onScreen[i] * scale) <= 2,
                     qPrintable(QStringLiteral("landmark %1 at %2, the screen's times %3 is %4")
                                        .arg(i)
                                        .arg(inPicture[i])
                                        .arg(scale)
                                        .arg(onScreen[i] * scale)));
        }

        // The controls' section, which the picture leaves out, is blanked in both.
        QImage scaled = screen.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (QImage *img : {&picture, &scaled})
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (excluded(*img, x, y))
                        img->setPixel(x, y, qRgb(0, 0, 0));
        const QSize blocks(size.width() / 8, size.height() / 8);
        const QImage a = picture.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b = scaled.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double sum = 0;
        for (int y = 0; y < blocks.height(); ++y)
            for (int x = 0; x < blocks.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                sum += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
            }
        const double mean = sum / (blocks.width() * blocks.height());
        QVERIFY2(mean < 10,
                 qPrintable(QStringLiteral("mean difference of the blocks %1").arg(mean)));
    }

    // ----------------------------------------------------- SVG and PDF

    void svgKeepsTheTextsAsText()
    {
        Session s; // born March 15, 1960, start December 22, 2026
        s.enter();
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(writeChartPicture(s.p->pictureSource(), PictureFormat::Svg, &buffer));
        QString error;
        const QStringList texts = svgTexts(buffer.data(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString all = texts.join(QLatin1Char('|'));
        for (const char *t :
             {"Physical", "Emotional", "Intellectual", "High", "Crit", "Low",
              "Birth Date:", "March 15, 1960", "Current Date:", "Tuesday", "December 22, 2026",
              "Physical Cycle", "Emotional Cycle", "Intellectual Cycle", "Start: ", "Dec 22, 2026",
              "End: ", "Feb 10, 2027"})
            QVERIFY2(texts.contains(QLatin1String(t)),
                     qPrintable(QStringLiteral("\"%1\" missing from %2").arg(t, all)));
        // The day panel's three states, as the labels on screen show them.
        for (int i = 2; i < 5; ++i)
            QVERIFY2(texts.contains(s.ui.dayPanel[i]->text()), qPrintable(all));
        // The controls' section is left out, its captions too.
        for (const char *t : {"Change Date", "Small", "Large", "Change"})
            QVERIFY2(!texts.contains(QLatin1String(t)),
                     qPrintable(QStringLiteral("\"%1\" drawn").arg(t)));
        // Lines stay lines: the curves are paths or lines, not an image.
        QVERIFY(!buffer.data().contains("<image"));
        QVERIFY(buffer.data().contains("<title>Kelvane chart, March 15, 1960</title>"));
    }

    void pdfKeepsTheTextsAsText()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Session s;
        s.enter();
        const QString path = s.f.dir.filePath(QStringLiteral("chart.pdf"));
        const Result saved = saveChartPicture(s.p->pictureSource(), path);
        QVERIFY2(saved, qPrintable(saved.error()));
        QVERIFY(readBytes(path).startsWith("%PDF"));
        QProcess p;
        p.start(pdftotext, {path, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *t : {"Physical", "Emotional", "Intellectual", "March 15, 1960",
                              "December 22, 2026", "Start: Dec 22, 2026", "End: Feb 10, 2027"})
            QVERIFY2(text.contains(QLatin1String(t)),
                     qPrintable(QStringLiteral("\"%1\" missing from:\n%2").arg(t, text)));
    }

    // ----------------------------------------------- clipboard and menu

    void ctrlCPutsTheChartOnTheClipboard()
    {
        Session s;
        s.enter();
        QGuiApplication::clipboard()->clear();
        s.key(Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY2(!copied.isNull(), "nothing on the clipboard");
        // The screen's chart, in the screen's device pixels.
        const QString diff = differences(copied, s.screen());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void chartMenu_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right click on the plot") << QStringLiteral("click 250,150") << true;
        QTest::newRow("right click on the legend") << QStringLiteral("click 120,20") << true;
        QTest::newRow("right click on a day-panel label")
                << QStringLiteral("click 552,130") << true;
        QTest::newRow("right click on the Print button: no chart menu")
                << QStringLiteral("click 590,320") << false;
        QTest::newRow("Menu key") << QStringLiteral("key menu") << true;
        QTest::newRow("Shift+F10") << QStringLiteral("key shift+f10") << true;
    }
    void chartMenu()
    {
        QFETCH(QString, how);
        QFETCH(bool, opens);
        Session s;
        s.enter();
        if (how.startsWith(QLatin1String("click"))) {
            const QStringList xy = how.mid(6).split(QLatin1Char(','));
            s.rightClick(xy[0].toDouble(), xy[1].toDouble());
        } else if (how == QLatin1String("key menu")) {
            s.key(Qt::Key_Menu);
        } else {
            s.key(Qt::Key_F10, Qt::ShiftModifier);
        }
        if (!opens) {
            QTest::qWait(50);
            QVERIFY(!s.ui.chartMenu->isVisible());
            return;
        }
        QTRY_VERIFY(s.ui.chartMenu->isVisible());
        const QList<QAction *> items = s.ui.chartMenu->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("&Copy chart"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(items[1]->text(), QStringLiteral("&Save chart as..."));
        QCOMPARE(items[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        // The menu's own letter takes its item: C copies.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(s.ui.chartMenu, Qt::Key_C);
        QTRY_VERIFY(!s.ui.chartMenu->isVisible());
        QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());
    }

    void pictureCommandsOnlyWhereTheChartIs_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("idle view") << QStringLiteral("idle");
        QTest::newRow("information view") << QStringLiteral("information");
        QTest::newRow("during a triple search") << QStringLiteral("search");
        QTest::newRow("after leaving the plot view") << QStringLiteral("left");
    }
    void pictureCommandsOnlyWhereTheChartIs()
    {
        QFETCH(QString, where);
        Session s;
        if (where == QLatin1String("information"))
            s.w->openInformation();
        if (where == QLatin1String("search")) {
            s.enter();
            s.p->setSearchPause(5000);
            s.ui.searchButton->click();
            QCOMPARE(s.p->searchState(), kel::Search::Running);
        }
        if (where == QLatin1String("left")) {
            s.enter();
            s.ui.okButton->click();
        }
        s.settle();
        QString asked;
        answerSaveWith(s.f, s.f.dir.filePath(QStringLiteral("x.png")), &asked);
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        s.key(Qt::Key_C, Qt::ControlModifier);
        s.key(Qt::Key_S, Qt::ControlModifier);
        s.key(Qt::Key_Menu);
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        QVERIFY(asked.isEmpty());
        QVERIFY(!QFile::exists(s.f.dir.filePath(QStringLiteral("x.png"))));
        QVERIFY(!s.ui.chartMenu->isVisible());
        if (where == QLatin1String("search")) {
            // Once the search is over, the commands are back.
            s.ui.stopSearchButton->click();
            QTRY_VERIFY(s.ui.copyChartAction->isEnabled());
        }
    }

    // ------------------------------------------------------------ saving

    void saveAs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("PNG") << QStringLiteral("mine.png") << QByteArray("\x89PNG");
        QTest::newRow("SVG") << QStringLiteral("mine.svg") << QByteArray("<?xml");
        QTest::newRow("PDF") << QStringLiteral("mine.pdf") << QByteArray("%PDF");
        QTest::newRow("upper-case ending") << QStringLiteral("MINE.PDF") << QByteArray("%PDF");
        QTest::newRow("no ending: PNG is added") << QStringLiteral("mine") << QByteArray("\x89PNG");
    }
    void saveAs()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        Session s;
        s.enter();
        const QString path = s.f.dir.filePath(name);
        QString proposed;
        answerSaveWith(s.f, path, &proposed);
        s.key(Qt::Key_S, Qt::ControlModifier);
        // Born March 15, 1960; the chart starts on December 22, 2026.
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("chart-1960-03-15-2026-12-22.png"));
        const QString written =
                QFileInfo(name).suffix().isEmpty() ? path + QStringLiteral(".png") : path;
        QVERIFY2(readBytes(written).startsWith(magic), qPrintable(written));
        QVERIFY(s.f.messages.empty());
        if (magic.startsWith("\x89PNG")) {
            // At the screen's own pixels, also on a screen of pixel ratio 2.
            QImage saved(written);
            QCOMPARE(saved.size(), s.screen().size());
        }
        // Nothing is left beside it: the temporary file became the file.
        const QStringList left =
                QDir(s.f.dir.path())
                        .entryList({QStringLiteral("*mine*"), QStringLiteral("*MINE*")},
                                   QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 1);
    }

    void proposedNameFollowsTheChart()
    {
        Session s(QDate(1601, 1, 2), QDate(1700, 7, 4));
        s.enter();
        QString proposed;
        answerSaveWith(s.f, QString(), &proposed); // the user cancels
        s.ui.lifeScrollBar->triggerAction(
                QAbstractSlider::SliderPageStepAdd); // the window moves 365 days on
        s.settle();
        s.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("chart-1601-01-02-1701-07-04.png"));
        QVERIFY(s.f.messages.empty());
        QCOMPARE(proposedChartFileName({12, 31, 2200}, {1, 5, 1999}),
                 QStringLiteral("chart-2200-12-31-1999-01-05.png"));
    }

    void saveOverAnExistingFile()
    {
        Session s;
        s.enter();
        const QString path = s.f.dir.filePath(QStringLiteral("chart.png"));
        s.f.writeFile("chart.png", "old");
        answerSaveWith(s.f, path);
        s.f.answers = {MessageAnswer::Yes}; // to "replace it?"
        s.key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(readBytes(path).startsWith("\x89PNG"));
        QCOMPARE(s.f.messages.size(), std::size_t(1));
        QCOMPARE(s.f.messages[0].buttons, MessageButtons::YesNo);
        QVERIFY2(s.f.messages[0].text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(s.f.messages[0].text));
    }

    void saveIntoAFolderThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only folder, file there") << QStringLiteral("read-only");
        QTest::newRow("read-only folder, no file yet") << QStringLiteral("read-only new");
        QTest::newRow("folder that does not exist") << QStringLiteral("missing");
    }
    void saveIntoAFolderThatCannotBeWritten()
    {
        QFETCH(QString, how);
        if (how.startsWith(QLatin1String("read-only")) && ::geteuid() == 0) {
            // Root writes into read-only folders: the check runs again as a
            // normal user, in a process of its own.
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("setpriv is missing; as root a read-only folder proves nothing");
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), QDir::tempPath());
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(setpriv,
                        {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                         QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                         QStringLiteral("saveIntoAFolderThatCannotBeWritten:")
                                 + QString::fromLatin1(QTest::currentDataTag())});
            QVERIFY(child.waitForFinished(120000));
            const QByteArray out = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     out.constData());
            QVERIFY2(out.contains("PASS   : TestChartPicture::saveIntoAFolderThatCannotBeWritten"),
                     out.constData());
            return;
        }
        Session s;
        s.enter();
        const QString folder = s.f.dir.filePath(QStringLiteral("pictures"));
        const QString path = folder + QStringLiteral("/chart.png");
        if (how.startsWith(QLatin1String("read-only"))) {
            QVERIFY(QDir().mkpath(folder));
            if (how == QLatin1String("read-only")) {
                QFile old(path);
                QVERIFY(old.open(QIODevice::WriteOnly));
                old.write("old picture");
            }
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        answerSaveWith(s.f, path);
        s.f.answers = {MessageAnswer::Yes}; // to "replace it?", where the file is there
        s.key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(critical(s.f, QStringLiteral("could not be saved")), "no message");
        QVERIFY(critical(s.f, QDir::toNativeSeparators(path)));
        QVERIFY(critical(s.f,
                         how == QLatin1String("read-only")
                                 ? QStringLiteral("unchanged")
                                 : QStringLiteral("Nothing was written")));
        if (how == QLatin1String("read-only"))
            QCOMPARE(readBytes(path), QByteArray("old picture"));
        if (QDir(folder).exists()) {
            const QStringList left =
                    QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
            QCOMPARE(left,
                     how == QLatin1String("read-only") ? QStringList {QStringLiteral("chart.png")}
                                                       : QStringList {});
            QFile::setPermissions(folder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
        }
        // The program goes on: the view is still up and the chart can be saved elsewhere.
        QCOMPARE(s.w->currentView(), kel::View::Plot);
        answerSaveWith(s.f, s.f.dir.filePath(QStringLiteral("elsewhere.png")));
        s.key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(readBytes(s.f.dir.filePath(QStringLiteral("elsewhere.png"))).startsWith("\x89PNG"));
    }
};

int main(int argc, char *argv[])
{
    const QByteArray scale = qgetenv("KEL_PICTURE_SCALE");
    if (!scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale);
    QApplication app(argc, argv);
    TestChartPicture t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_chartpicture.moc"
