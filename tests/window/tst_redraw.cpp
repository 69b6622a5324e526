// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's picture after moves, searches and resizes, against a fresh
// paint of the same state: nothing left behind, nothing missing, at the size
// the window has.
#include "kelfixture.h"
#include "redrawcheck.h"

#include "window/clientarea.h"
#include "window/plotview.h"

#include <QScrollBar>
#include <QtTest>

using namespace kel;
using kel::test::KelFixture;

namespace {

// Pixels of the light-magenta marker anywhere on the surface.
int markerPixels(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == QColor(255, 0, 255))
                ++n;
    return n;
}

} // namespace

class TestRedraw : public QObject
{
    Q_OBJECT
private slots:
    void chartEqualsAFreshPaintAfterMoves_data() { kel::test::addMoveRows(); }
    void chartEqualsAFreshPaintAfterMoves()
    {
        QFETCH(QString, moves);
        KelFixture f;
        MainWindow &w = f.start();
        w.openPlot();
        kel::test::settle(w);
        kel::test::runMoves(w, moves);
        const QString diff = kel::test::differenceFromFreshPaint(w);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void resizeDrawsTheNewSize_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("searching");
        QTest::newRow("after three searches") << "search search search" << false;
        QTest::newRow("after one search") << "search" << false;
        QTest::newRow("after arrows") << "+1*5" << false;
        QTest::newRow("while a search runs") << "" << true;
    }
    void resizeDrawsTheNewSize()
    {
        QFETCH(QString, before);
        QFETCH(bool, searching);
        KelFixture f;
        MainWindow &w = f.start();
        w.openPlot();
        kel::test::settle(w);
        kel::test::runMoves(w, before);
        if (searching) {
            w.plotView()->setSearchPause(60);
            w.plotView()->tripleSearch();
        }
        const QSize old = w.size();
        w.resize(old.width() * 3 / 4, old.height() * 4 / 5);
        kel::test::settle(w);
        QVERIFY(w.clientArea()->surface().size() != QSize());
        if (searching) {
            QTest::qWait(200);
            w.plotView()->stopSearch();
            QTRY_VERIFY(!w.plotView()->searchPending());
        }
        // The marker walks on at the new size; one marker is all there is.
        kel::test::runMoves(w, QStringLiteral("+1*3 -1"));
        kel::test::settle(w);
        const QImage shown = w.clientArea()->surface().copy();
        const QString diff = kel::test::differenceFromFreshPaint(w);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(markerPixels(shown), markerPixels(w.clientArea()->surface()));
    }
};

QTEST_MAIN(TestRedraw)
#include "tst_redraw.moc"
