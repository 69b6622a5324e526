// SPDX-License-Identifier: GPL-3.0-or-later
// A resize of the main window by the window manager, as a drag makes them,
// paints the client area once. A second paint of the whole area after each
// drawn frame doubles the cost of every resize step at a large size and
// shows on the screen as a second frame, with nothing new in it. The window
// runs in a child process on a virtual X server with a window manager, both
// started by the test.
#include "kelfixture.h"
#include "redrawcheck.h"

#include "window/clientarea.h"

#include "xsession.h"

#include "../support/languagechild.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace kel;
using kel::test::KelFixture;
using kel::test::XSession;

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent *>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs the events until nothing waits to be painted, and on for a moment, so
// that a paint asked for by the paint before it has its chance to come.
void runQuiet(MainWindow &w)
{
    kel::test::settle(w);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 250)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

// The checks, in the child on the X server.
class ResizeOnTheXServer : public QObject
{
    Q_OBJECT
private slots:
    void oneFramePerResize_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<int>("step");
        // The idle view has the toolbar over the area: an opaque child that
        // every paint of the area leaves out.
        QTest::newRow("idle view, smaller") << View::Idle << -8;
        QTest::newRow("idle view, larger") << View::Idle << 8;
        QTest::newRow("plot view, smaller") << View::Plot << -8;
        QTest::newRow("plot view, larger") << View::Plot << 8;
        QTest::newRow("information view, smaller") << View::Information << -8;
        QTest::newRow("date view, larger") << View::Dates << 8;
    }
    void oneFramePerResize()
    {
        QFETCH(View, view);
        QFETCH(int, step);
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 qPrintable(QGuiApplication::platformName()));
        KelFixture f;
        MainWindow &w = f.start();
        if (view == View::Plot)
            w.openPlot();
        else if (view == View::Information)
            w.openInformation();
        else if (view == View::Dates)
            w.openDates();
        QCOMPARE(w.currentView(), view);
        runQuiet(w);

        PaintCounter counter;
        w.clientArea()->installEventFilter(&counter);
        for (int i = 0; i < 3; ++i) {
            counter.paints = 0;
            counter.painted = QRegion();
            const QSize before = w.clientArea()->size();
            w.resize(w.width() + step, w.height() + step);
            QTRY_VERIFY(w.clientArea()->size() != before);
            runQuiet(w);
            QVERIFY2(counter.paints >= 1, "the new size was never painted");
            QCOMPARE(counter.paints, 1);
            // The one paint covered all of the area that no control covers.
            QRegion own(w.clientArea()->rect());
            for (QWidget *child :
                 w.clientArea()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (child->isVisible())
                    own -= child->geometry();
            QCOMPARE(counter.painted & own, own);
        }
    }
};

// The parent: the X server and the window manager, and the checks run on them.
class TestResizeFrames : public QObject
{
    Q_OBJECT
private slots:
    void onAnXServerWithAWindowManager()
    {
        const QString missing = XSession::missing(
                {QStringLiteral("Xvfb"), QStringLiteral("icewm"), QStringLiteral("xprop")});
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        XSession session;
        QVERIFY2(session.start(QStringLiteral("1920x1080")), qPrintable(session.why()));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY2(session.startWindowManager(home.path(), "ShowTaskBar=1\n"),
                 qPrintable(session.why()));

        QProcessEnvironment env = kel::test::onXServer(session.environment());
        env.insert(QStringLiteral("KEL_RESIZEFRAMES_CHILD"), QStringLiteral("1"));
        QVERIFY2(kel::test::passedWhole(kel::test::runSelf(env, 300000)),
                 "the checks on the X server failed (their output is above)");
    }
};

int main(int argc, char *argv[])
{
    return kel::test::runChildOrParent<ResizeOnTheXServer, TestResizeFrames>(
            argc, argv, "KEL_RESIZEFRAMES_CHILD");
}

#include "tst_resizeframes.moc"
