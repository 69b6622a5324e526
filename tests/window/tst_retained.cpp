// SPDX-License-Identifier: GPL-3.0-or-later
// The client area keeps no picture of its own: its canvas holds the drawing
// commands since the last clear and the paint event replays those that meet
// the region Qt paints. Random walks through the program (bar moves, triple
// searches, view switches, the date-error box, a child shown and hidden over
// the drawing, resizes, the window hidden and shown) must leave on the screen,
// and in the widget's grab(), exactly what replaying every command since the
// last clear in order gives, pixel for pixel, outside the child controls.
// Run at device pixel ratio 1 and, with KEL_RATIO=2, at 2; with KEL_DUMP set,
// a failing check saves the pictures in /tmp/ret_*.png.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "viewcontrols.h"

#include "drawing/chart.h"
#include "model/chartwindow.h"

#include "drawing/logicalspace.h"
#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/dateeditorpanel.h"
#include "window/plotview.h"

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

using namespace kel;
using kel::test::adjustBar;
using kel::test::dateEditor;
using kel::test::dateErrorOkButton;
using kel::test::datesOkButton;
using kel::test::informationOkButton;
using kel::test::KelFixture;
using kel::test::plotWidgets;
using kel::test::PlotWidgets;

namespace {

// Device rectangles of the client area that a visible control covers.
QRegion controls(ClientArea *area, double dpr)
{
    QRegion r;
    QWidget *top = area->window();
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (w == area || !w->isVisible() || w->isWindow() || w->isAncestorOf(area))
            continue;
        const QRect g(w->mapTo(top, QPoint(0, 0)) - area->mapTo(top, QPoint(0, 0)), w->size());
        r += QRectF(g.x() * dpr, g.y() * dpr, g.width() * dpr, g.height() * dpr)
                     .toAlignedRect()
                     .adjusted(-1, -1, 1, 1);
    }
    return r;
}

// The first pixel of `got` that differs from `want` outside `skip`, as a
// message with its logical position; empty when none does.
QString firstDifference(const QImage &got, const QImage &want, const QRegion &skip)
{
    if (got.size() != want.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
                .arg(got.width())
                .arg(got.height())
                .arg(want.width())
                .arg(want.height());
    const QImage a = got.convertToFormat(QImage::Format_RGB32);
    const QImage b = want.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (pa[x] != pb[x] && !skip.contains(QPoint(x, y)))
                return QStringLiteral("device pixel (%1, %2), logical (%3, %4): %5 instead of %6")
                        .arg(x)
                        .arg(y)
                        .arg(x / pixelsPerUnitX(a.width()), 0, 'f', 1)
                        .arg(y / pixelsPerUnitY(a.height()), 0, 'f', 1)
                        .arg(QColor(pa[x]).name(), QColor(pb[x]).name());
    }
    return QString();
}

class Walk
{
public:
    explicit Walk(quint32 seed) : rng(seed)
    {
        w = &f.start();
        w->clientArea()->qtCanvas().setKeepHistory(true);
        w->plotView()->setSearchPause(1);
        settle();
    }

    // Lets the window serve what is asked of it. A running search is held
    // (its next pass only waits) so that no step is drawn between the
    // picture's last update and the check.
    void settle()
    {
        w->plotView()->setSearchPause(600000);
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(1);
        }
        for (int i = 0; i < 100 && w->clientArea()->paintPending(); ++i)
            QTest::qWait(2);
    }

    int pick(int n) { return static_cast<int>(rng.bounded(n)); }

    // One random step; returns what it did.
    QString step()
    {
        PlotView *p = w->plotView();
        const PlotWidgets ui = plotWidgets(*w);
        p->setSearchPause(1);
        const bool searching = p->searchPending();
        switch (w->currentView()) {
        case View::Plot: {
            const int what = pick(searching ? 4 : 10);
            if (searching) {
                if (what == 0) {
                    ui.stopSearchButton->click();
                    return QStringLiteral("stop search");
                }
                if (what == 1)
                    return resize();
                if (what == 2)
                    return cover();
                QTest::qWait(3 + pick(20));
                return QStringLiteral("search runs");
            }
            if (what < 4) {
                QScrollBar *bar = pick(4) == 0 ? ui.lifeScrollBar : ui.dayScrollBar;
                static const QAbstractSlider::SliderAction Actions[4] = {
                        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                        QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
                const int a = pick(4);
                bar->triggerAction(Actions[a]);
                return QStringLiteral("%1 bar action %2")
                        .arg(bar == ui.dayScrollBar ? "day" : "life")
                        .arg(a);
            }
            if (what == 4) {
                ui.searchButton->click();
                QTest::qWait(pick(30));
                return QStringLiteral("search");
            }
            if (what == 5) {
                ui.okButton->click();
                return QStringLiteral("leave plot");
            }
            if (what == 6)
                return resize();
            if (what == 7)
                return cover();
            if (what == 8)
                return hideShow();
            w->clientArea()->requestPaint();
            return QStringLiteral("repaint");
        }
        case View::Dates: {
            DateEditorPanel *e = dateEditor(*w);
            const int what = pick(7);
            if (e->dateErrorShown()) {
                if (what < 3) {
                    dateErrorOkButton(*w)->click();
                    return QStringLiteral("error box OK");
                }
            } else if (what == 0) {
                // Birth year after the start: the date-error box.
                e->selectField(kel::DateField::BirthYear);
                adjustBar(*w)->setValue(adjustBar(*w)->maximum());
                datesOkButton(*w)->click();
                return QStringLiteral("dates out of order");
            } else if (what == 1) {
                e->selectField(kel::test::fieldNumbered(pick(6) + 1));
                return QStringLiteral("select field");
            } else if (what == 2) {
                datesOkButton(*w)->click();
                return QStringLiteral("confirm dates");
            }
            if (what == 3)
                return cover();
            if (what == 4)
                return resize();
            if (what == 5)
                return hideShow();
            w->clientArea()->requestPaint();
            return QStringLiteral("repaint");
        }
        case View::Information: {
            const int what = pick(4);
            if (what == 0) {
                informationOkButton(*w)->click();
                return QStringLiteral("leave information");
            }
            if (what == 1)
                return cover();
            if (what == 2)
                return resize();
            return hideShow();
        }
        default: {
            const int what = pick(6);
            if (what < 3) {
                static const test::WindowCommand Opens[3] = {&MainWindow::openPlot,
                                                             &MainWindow::openDates,
                                                             &MainWindow::openInformation};
                static const char *const Names[3] = {"open plot", "open dates", "open information"};
                ((*w).*Opens[what])();
                return QLatin1String(Names[what]);
            }
            if (what == 3)
                return cover();
            if (what == 4)
                return resize();
            return hideShow();
        }
        }
    }

    QString resize()
    {
        const QSize s(640 + pick(700), 480 + pick(500));
        w->resize(s);
        return QStringLiteral("resize %1x%2").arg(s.width()).arg(s.height());
    }

    // An opaque child over the drawing, shown and hidden again.
    QString cover()
    {
        QLabel *l = new QLabel(QStringLiteral("over"), w->clientArea());
        l->setAutoFillBackground(true);
        l->setGeometry(pick(w->clientArea()->width()), pick(w->clientArea()->height()),
                       20 + pick(200), 10 + pick(120));
        l->show();
        settle();
        l->hide();
        delete l;
        return QStringLiteral("child shown and hidden");
    }

    QString hideShow()
    {
        w->hide();
        QCoreApplication::processEvents();
        w->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(w);
        return QStringLiteral("window hidden and shown");
    }

    // What the screen shows of the client area, what grab() gives and what
    // the full command list gives, against every command replayed in order.
    QString check()
    {
        ClientArea *a = w->clientArea();
        const double dpr = a->devicePixelRatioF();
        const QImage want = a->qtCanvas().renderHistory();
        const QRegion skip = controls(a, dpr);
        const QPoint at = a->mapTo(w, QPoint(0, 0));
        // The whole window, as the backing store holds it, cut to the area.
        QPaintDevice *store = w->backingStore() ? w->backingStore()->paintDevice() : nullptr;
        if (!store || store->devType() != QInternal::Image)
            return QStringLiteral("no backing store image");
        const QImage whole = *static_cast<QImage *>(store);
        const double k = whole.width() / double(w->width());
        if (std::abs(k - dpr) > 0.01)
            return QStringLiteral("window picture at ratio %1").arg(k);
        const QImage screen = whole.copy(
                QRectF(at.x() * k, at.y() * k, a->width() * k, a->height() * k).toAlignedRect());
        QString d = firstDifference(screen, want, skip);
        if (!d.isEmpty() && qEnvironmentVariableIsSet("KEL_DUMP")) {
            screen.save(QStringLiteral("/tmp/ret_screen.png"));
            want.save(QStringLiteral("/tmp/ret_want.png"));
            a->qtCanvas().render().save(QStringLiteral("/tmp/ret_list.png"));
            a->grab().toImage().save(QStringLiteral("/tmp/ret_grab.png"));
        }
        if (!d.isEmpty())
            return QStringLiteral("on the screen: ") + d;
        d = firstDifference(a->grab().toImage(), want, skip);
        if (!d.isEmpty())
            return QStringLiteral("in grab(): ") + d;
        d = firstDifference(a->qtCanvas().render(), want, QRegion());
        if (!d.isEmpty())
            return QStringLiteral("the list without the dropped commands: ") + d;
        return QString();
    }

    QRandomGenerator rng;
    KelFixture f;
    MainWindow *w = nullptr;
};

} // namespace

class TestRetained : public QObject
{
    Q_OBJECT

private slots:
    void randomWalksMatchTheCommands_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 s : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(s))) << s;
    }
    void randomWalksMatchTheCommands()
    {
        QFETCH(quint32, seed);
        Walk walk(seed);
        QStringList done;
        for (int i = 0; i < 40; ++i) {
            done << walk.step();
            walk.settle();
            const QString diff = walk.check();
            QVERIFY2(diff.isEmpty(),
                     qPrintable(diff + QStringLiteral("\nafter: ")
                                + done.join(QStringLiteral(", "))));
        }
        walk.w->plotView()->stopSearch();
        walk.settle();
    }

    // Drawing straight on the canvas: what a later command covers wholly is
    // dropped, what it does not cover stays, and the list still paints what
    // every command in order paints.
    void coveredCommandsAreDropped_data()
    {
        QTest::addColumn<QString>("commands");
        QTest::addColumn<int>("kept");
        // l: a line from (10,10) to (100,60); d: the same line dotted;
        // o: an outline of (10,10)-(100,60); f: a fill over all of them;
        // g: a fill beside them; w: the same in the colour the list is drawn
        // over (white); b: a white fill over part of the line and outline;
        // c: a full clear.
        QTest::newRow("a line drawn again replaces itself") << QStringLiteral("lll") << 1;
        QTest::newRow("a dotted line does not replace a solid one") << QStringLiteral("ld") << 2;
        QTest::newRow("a line does not replace an outline") << QStringLiteral("ol") << 2;
        QTest::newRow("an outline drawn again replaces itself") << QStringLiteral("oo") << 1;
        QTest::newRow("a fill over them drops them") << QStringLiteral("lodf") << 1;
        QTest::newRow("a line after the fill covering its twin") << QStringLiteral("lfll") << 2;
        QTest::newRow("a fill beside them drops nothing") << QStringLiteral("log") << 3;
        QTest::newRow("after a clear, lines again") << QStringLiteral("llcll") << 1;
        QTest::newRow("dropped, cleared, drawn again") << QStringLiteral("lfcldld") << 2;
        QTest::newRow("a white fill on white is not kept") << QStringLiteral("w") << 0;
        QTest::newRow("a white fill over part of a line is kept") << QStringLiteral("lob") << 3;
        QTest::newRow("a white fill over all of a fill leaves nothing")
                << QStringLiteral("gw") << 0;
        QTest::newRow("a white fill beside a line is not kept") << QStringLiteral("lw") << 1;
        QTest::newRow("a line over a white fill on white") << QStringLiteral("wl") << 1;
    }
    void coveredCommandsAreDropped()
    {
        QFETCH(QString, commands);
        QFETCH(int, kept);
        QtCanvas c;
        c.setSpace(QSize(LogicalWidth, LogicalHeight), 96, 1);
        c.setKeepHistory(true);
        for (const QChar k : commands) {
            c.setLineStyle(k == u'd' ? LineStyle::Dotted : LineStyle::Solid);
            switch (k.unicode()) {
            case 'l':
            case 'd':
                c.line(10, 10, 100, 60, Rgb {0, 0, 255});
                break;
            case 'o':
                c.outlineRect(10, 10, 100, 60, Rgb {255, 0, 0});
                break;
            case 'f':
                c.fillRect(5, 5, 120, 80, Rgb {0, 128, 0});
                break;
            case 'g':
                c.fillRect(200, 5, 300, 80, Rgb {0, 128, 0});
                break;
            case 'b':
                c.fillRect(50, 5, 150, 80, Rgb {255, 255, 255});
                break;
            case 'w':
                c.fillRect(200, 5, 300, 80, Rgb {255, 255, 255});
                break;
            case 'c':
                c.clear();
                break;
            }
        }
        QCOMPARE(c.commandCount(), kept);
        QCOMPARE(c.render(), c.renderHistory());
    }

    // The marker walking to and fro over the chart, at sizes and fonts the
    // window takes: what the marker leaves behind is dropped once it is
    // erased, whatever the size of its date label (whose box, margin and
    // all, once reached past the strip that erasing the marker clears, so
    // that every label stayed in the list).
    void markerWalkKeepsTheListSmall_data()
    {
        QTest::addColumn<QSize>("device");
        QTest::addColumn<double>("points");
        for (const QSize device : {QSize(1152, 922), QSize(1728, 972), QSize(3456, 1944)})
            for (const double points : {9.0, 13.5, 16.2, 27.0, 32.4})
                QTest::addRow("%dx%d, %g pt", device.width(), device.height(), points)
                        << device << points;
    }
    void markerWalkKeepsTheListSmall()
    {
        QFETCH(QSize, device);
        QFETCH(double, points);
        QImage image(device, QImage::Format_RGB32);
        QtCanvas canvas;
        canvas.setTarget(&image, 96, 1);
        canvas.setFontFamily(QStringLiteral("Arial"));
        canvas.setFontSize(points);
        ChartWindow window;
        Chart chart(canvas);
        const DayNumber birth = dateToDayNumber(CalendarDate {3, 15, 1960});
        window.enter(birth, birth + 12000);
        canvas.clear();
        chart.drawChart(window.state());
        int direction = 1, afterFirstPass = 0;
        for (int step = 0; step < 400; ++step) {
            const int row = window.dayBarPosition();
            if (row + direction > 51 || row + direction < 1)
                direction = -direction;
            chart.draw(window.state(), window.moveDayBar(row + direction));
            if (step == 99)
                afterFirstPass = canvas.commandCount();
        }
        QVERIFY2(canvas.commandCount() <= afterFirstPass + 20,
                 qPrintable(QStringLiteral("%1 commands after 100 steps, %2 after 400")
                                    .arg(afterFirstPass)
                                    .arg(canvas.commandCount())));
        QVERIFY2(canvas.commandCount() < 700,
                 qPrintable(QStringLiteral("%1 commands").arg(canvas.commandCount())));
    }

    // A fill in the list's own colour that is not kept still reaches an
    // image target that holds other pixels there.
    void whiteFillReachesTheImage()
    {
        QImage image(LogicalWidth, LogicalHeight, QImage::Format_RGB32);
        image.fill(Qt::red);
        QtCanvas c;
        c.setTarget(&image, 96, 1);
        c.fillRect(200, 5, 300, 80, Rgb {255, 255, 255});
        QCOMPARE(c.commandCount(), 0);
        c.flush();
        QCOMPARE(image.pixelColor(250, 40), QColor(Qt::white));
        QCOMPARE(image.pixelColor(100, 40), QColor(Qt::red));
    }

    // A long walk in the plot view leaves a list of a few hundred commands
    // that does not grow with time: what later fills and lines cover is
    // dropped. Each day column the marker has visited keeps its erasing
    // line, its dotted marker and the curves' repair clipped to its cut
    // until the next full clear, so the bound is that of a window's days.
    void longWalkKeepsTheListSmall()
    {
        KelFixture f;
        MainWindow &w = f.start();
        w.openPlot();
        QTRY_VERIFY(!w.clientArea()->paintPending());
        QCoreApplication::processEvents();
        int most = 0, mostFirstHalf = 0;
        for (int i = 0; i < 1200; ++i) {
            const int k = i % 97;
            plotWidgets(w).dayScrollBar->triggerAction(
                    k < 60 ? QAbstractSlider::SliderSingleStepAdd
                           : QAbstractSlider::SliderSingleStepSub);
            if (i % 150 == 149)
                plotWidgets(w).lifeScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            most = std::max(most, w.clientArea()->qtCanvas().commandCount());
            if (i == 599)
                mostFirstHalf = most;
        }
        QVERIFY2(most <= mostFirstHalf + 20,
                 qPrintable(QStringLiteral("%1 commands after 600 steps, %2 after 1200")
                                    .arg(mostFirstHalf)
                                    .arg(most)));
        QVERIFY2(most < 700, qPrintable(QStringLiteral("%1 commands").arg(most)));
    }
};

int main(int argc, char *argv[])
{
    const QByteArray ratio = qgetenv("KEL_RATIO");
    if (!ratio.isEmpty())
        qputenv("QT_SCALE_FACTOR", ratio);
    QApplication app(argc, argv);
    TestRetained test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_retained.moc"
