// SPDX-License-Identifier: GPL-3.0-or-later
// What the X server shows of the plot view after each kind of change, against
// a fresh full paint of the same state. The offscreen platform only sees the
// drawing list; a change that is drawn but never asked onto the screen (a
// moved marker whose update request is lost, the rest of an area painted
// while only a part of it was exposed) shows only here. Each ratio runs in a
// child process on a virtual X server that the test starts itself.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "redrawcheck.h"
#include "screenreading.h"
#include "scrollbarparts.h"

#include "window/clientarea.h"
#include "window/plotview.h"

#include "xsession.h"

#include "../support/languagechild.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPixmap>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using namespace kel;
using kel::test::KelFixture;

using kel::test::settledScreen;
using kel::test::XSession;

namespace {

// How two screen readings differ: empty when alike.
QString difference(const QImage &shown, const QImage &fresh)
{
    if (shown.size() != fresh.size())
        return QStringLiteral("the area changed its size");
    int count = 0;
    QRect where;
    for (int y = 0; y < fresh.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(fresh.constScanLine(y));
        for (int x = 0; x < fresh.width(); ++x)
            if (a[x] != b[x]) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
    }
    if (count == 0)
        return {};
    const double sx = pixelsPerUnitX(fresh.width());
    const double sy = pixelsPerUnitY(fresh.height());
    return QStringLiteral("%1 pixels of the %2x%3 screen differ from a fresh paint, within "
                          "logical x %4..%5, y %6..%7")
            .arg(count)
            .arg(fresh.width())
            .arg(fresh.height())
            .arg(where.left() / sx, 0, 'f', 1)
            .arg(where.right() / sx, 0, 'f', 1)
            .arg(where.top() / sy, 0, 'f', 1)
            .arg(where.bottom() / sy, 0, 'f', 1);
}

// Drags the day bar's thumb by a third of its groove, as a user would.
void dragDayBar(MainWindow &w)
{
    QScrollBar *bar = kel::test::plotWidgets(w).dayScrollBar;
    const QRect thumb = kel::test::barPart(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = kel::test::barPart(bar, QStyle::SC_ScrollBarGroove);
    const int before = bar->value();
    const QPoint from = thumb.center();
    const QPoint to = from + QPoint(groove.width() / 3, 0);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) {
        QMouseEvent move(QEvent::MouseMove, from + (to - from) * i / 4,
                         bar->mapToGlobal(from + (to - from) * i / 4), Qt::NoButton, Qt::LeftButton,
                         {});
        QCoreApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
    QVERIFY2(bar->value() > before, "the drag moved the thumb");
}

// A search stopped after a few steps, while it still holds painting back.
void stopSearchAfterSteps(MainWindow &w, int steps)
{
    QSignalSpy moved(kel::test::plotWidgets(w).dayScrollBar, &QScrollBar::valueChanged);
    w.plotView()->setSearchPause(5);
    w.plotView()->tripleSearch();
    QTRY_VERIFY_WITH_TIMEOUT(moved.count() >= steps, 30000);
    w.plotView()->stopSearch();
    QTRY_VERIFY_WITH_TIMEOUT(!w.plotView()->searchPending(), 30000);
}

// A paint of part of the area that comes while a full repaint waits: the
// paint handler draws the whole view then, and the rest of the area must
// be shown too. Returns the region the first paint had.
QRegion exposePartWhileRepaintPending(MainWindow &w)
{
    ClientArea *area = w.clientArea();
    struct FirstPaint : QObject
    {
        QRegion region;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && region.isEmpty())
                region = static_cast<QPaintEvent *>(e)->region();
            return false;
        }
    } first;
    // The information view, then back: the plot view waits for its full paint.
    w.openInformation();
    kel::test::settle(w);
    area->installEventFilter(&first);
    w.openPlot();
    area->repaint(QRect(0, 0, area->width() / 4, area->height() / 4));
    kel::test::settle(w);
    area->removeEventFilter(&first);
    return first.region;
}

// Another window over a part of the area goes away while a full repaint
// waits: the X server asks for the part it uncovers.
void uncoverPartWhileRepaintPending(MainWindow &w)
{
    ClientArea *area = w.clientArea();
    QWidget cover(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    cover.setAttribute(Qt::WA_OpaquePaintEvent);
    cover.setAutoFillBackground(true);
    cover.setGeometry(QRect(area->mapToGlobal(QPoint(area->width() / 8, area->height() / 6)),
                            QSize(area->width() / 3, area->height() / 2)));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    w.openInformation();
    kel::test::settle(w);
    w.openPlot();
    cover.hide();
    kel::test::settle(w);
}

} // namespace

// The checks, in the child on the X server.
class OnTheXServer : public QObject
{
    Q_OBJECT
private slots:
    void screenShowsAFreshPaint_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::newRow("day step") << "+1";
        QTest::newRow("day steps on and back") << "+1*5 -1*2";
        QTest::newRow("day page") << "+10";
        QTest::newRow("day thumb put on a day") << "=40";
        QTest::newRow("end of window: a step past the last day") << "=51 +1";
        QTest::newRow("end of window: a step before the first day") << "-1";
        QTest::newRow("life-bar step") << "L+1";
        QTest::newRow("life-bar page back") << "L-10";
        QTest::newRow("life bar on the birth day") << "L=1";
        QTest::newRow("drag of the day bar's thumb") << "drag";
        QTest::newRow("search stopped after a few steps") << "searchstop";
        QTest::newRow("search to its end") << "search";
        QTest::newRow("search, then day steps") << "search +1*3";
        QTest::newRow("view switch") << "view";
        QTest::newRow("view switch, then day steps") << "view +1*3";
        QTest::newRow("resize") << "resize";
        QTest::newRow("resize, then day steps") << "resize +1*3 -1";
        QTest::newRow("a part exposed while a full repaint is pending") << "expose";
        QTest::newRow("a window over a part goes away while a full repaint is pending")
                << "uncover";
    }
    void screenShowsAFreshPaint()
    {
        QFETCH(QString, moves);
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 qPrintable(QGuiApplication::platformName()));
        KelFixture f;
        MainWindow &w = f.start();
        QCOMPARE(w.devicePixelRatioF(), qEnvironmentVariable("KEL_ONSCREEN_RATIO").toDouble());
        w.openPlot();
        kel::test::settle(w);
        const auto place = [&w] {
            const PlotState &s = w.plotView()->state();
            return std::pair(s.windowStart, s.currentDay);
        };
        const auto opened = place();
        for (const QString &move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (move == QLatin1String("drag")) {
                dragDayBar(w);
            } else if (move == QLatin1String("searchstop")) {
                stopSearchAfterSteps(w, 5);
            } else if (move == QLatin1String("view")) {
                w.openInformation();
                kel::test::settle(w);
                w.openPlot();
                kel::test::settle(w);
            } else if (move == QLatin1String("resize")) {
                w.resize(w.width() * 3 / 4, w.height() * 4 / 5);
                kel::test::settle(w);
            } else if (move == QLatin1String("uncover")) {
                uncoverPartWhileRepaintPending(w);
            } else if (move == QLatin1String("expose")) {
                const QRegion first = exposePartWhileRepaintPending(w);
                QVERIFY2(first != QRegion(w.clientArea()->rect()),
                         "the first paint after the view switch covered only a part");
            } else {
                kel::test::runMoves(w, move);
            }
            if (QTest::currentTestFailed())
                return;
            QCoreApplication::processEvents();
        }
        const QImage shown = settledScreen(w);
        static const QStringList Unmoved {QStringLiteral("view"), QStringLiteral("expose"),
                                          QStringLiteral("uncover"), QStringLiteral("resize")};
        if (!Unmoved.contains(moves))
            QVERIFY2(place() != opened, "the moves moved the day or the window");

        // The fresh paint. The first request after a search only turns
        // painting back on; the block shows that the next one drew anew.
        ClientArea *area = w.clientArea();
        if (w.plotView()->searchState() == kel::Search::Finished) {
            area->requestPaint();
            kel::test::settle(w);
        }
        const QImage fresh = kel::test::freshScreen(w);
        QVERIFY2(kel::test::blotGone(fresh), "no fresh paint was made");
        const QString diff = difference(shown, fresh);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
};

// The parent: a virtual X server for each ratio, and the checks run on it.
class TestOnScreen : public QObject
{
    Q_OBJECT
private slots:
    void onAnXServer_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QString>("screen");
        QTest::newRow("ratio 1") << 1 << "1280x1024";
        // The window fits on it at this ratio: 1024x768 in its units.
        QTest::newRow("ratio 2") << 2 << "2048x1536";
    }
    void onAnXServer()
    {
        QFETCH(int, ratio);
        QFETCH(QString, screen);
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed (scripts/setup --test installs it)");
        XSession session;
        QVERIFY2(session.start(screen), qPrintable(session.why()));

        QProcessEnvironment env = kel::test::onXServer(session.environment());
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(ratio));
        env.insert(QStringLiteral("KEL_ONSCREEN_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("KEL_ONSCREEN_RATIO"), QString::number(ratio));
        QVERIFY2(kel::test::passedWhole(kel::test::runSelf(env, 500000)),
                 "the checks on the X server failed (their output is above)");
    }
};

int main(int argc, char *argv[])
{
    return kel::test::runChildOrParent<OnTheXServer, TestOnScreen>(argc, argv, "KEL_ONSCREEN_CHILD");
}

#include "tst_onscreen.moc"
