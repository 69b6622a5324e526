// SPDX-License-Identifier: GPL-3.0-or-later
// The window's first geometry, its smallest size and its fonts. The buttons'
// font that sets the smallest size and the client font are measured only
// once the idle view has first painted, unless the smallest size could decide
// where the window goes: then before it is shown. Either way the window comes
// up where and as large as its smallest size says, and never moves or grows
// afterwards.
//
// One screen per process, as in tst_screens: each row runs this program
// again as a child ("KEL_SCREEN_CHILD") on an offscreen screen of its own.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "redrawcheck.h"
#include "xsession.h"

#include "window/clientarea.h"
#include "window/screenplace.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <cstdio>

using namespace kel;
using kel::test::KelFixture;

namespace {

// The window's sizes from its show on, and whether its client area painted.
class SizeLog : public QObject
{
public:
    SizeLog(QWidget *window, QWidget *client) : window_(window), client_(client)
    {
        window->installEventFilter(this);
        client->installEventFilter(this);
    }
    bool painted = false;
    QList<QSize> sizesAfterShow;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Show)
            shown_ = true;
        if (watched == window_ && event->type() == QEvent::Resize && shown_)
            sizesAfterShow << static_cast<QResizeEvent *>(event)->size();
        if (watched == client_ && event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window_;
    QWidget *client_;
    bool shown_ = false;
};

std::unique_ptr<MainWindow> makeWindow(KelFixture &f)
{
    StartupOptions o;
    o.programDir = f.programDir();
    o.userConfigDir = f.userDir();
    o.today = QDate(2026, 12, 22);
    o.quitOnExit = false;
    o.handlers = &f.handlers;
    return std::make_unique<MainWindow>(o);
}

// Until the first paint and what the window queued after it have run.
void waitPastFirstPaint(MainWindow &w, const SizeLog &log)
{
    QTRY_VERIFY(log.painted);
    kel::test::settle(w);
}

QString sizeText(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

} // namespace

// The checks a child makes on its own screen.
class OnThisScreen : public QObject
{
    Q_OBJECT
private slots:
    void reportSmallest()
    {
        KelFixture f;
        std::unique_ptr<MainWindow> w = makeWindow(f);
        SizeLog log(w.get(), w->clientArea());
        w->show();
        waitPastFirstPaint(*w, log);
        const QMargins m = w->windowHandle()->frameMargins();
        std::printf("smallest %s framed %s\n", qPrintable(sizeText(w->minimumSize())),
                    qPrintable(sizeText(w->minimumSize()
                                        + QSize(m.left() + m.right(), m.top() + m.bottom()))));
    }

    void comesUpAtItsFinalGeometry()
    {
        const QStringList smallest = qEnvironmentVariable("KEL_SMALLEST").split(QLatin1Char('x'));
        QCOMPARE(smallest.size(), 2);
        const QSize layoutSmallest(smallest[0].toInt(), smallest[1].toInt());
        KelFixture f;
        std::unique_ptr<MainWindow> w = makeWindow(f);
        SizeLog log(w.get(), w->clientArea());
        const QSize placed = w->size();
        w->show();
        waitPastFirstPaint(*w, log);
        // An X server's answer to a resize the late fit might ask for comes
        // on a later round of the events.
        QTest::qWait(300);
        QScreen *s = w->screen();
        const QString where = QStringLiteral("screen %1, window %2, placed at %3, smallest %4")
                                      .arg(sizeText(s->geometry().size()), sizeText(w->size()),
                                           sizeText(placed), sizeText(w->minimumSize()));
        // Once up, the smallest size is the layout's, on every screen.
        QCOMPARE(w->minimumSize(), layoutSmallest);
        // It was known where it decides the geometry: the window came up at
        // the size it has now, at least the smallest, and never jumped.
        QVERIFY2(log.sizesAfterShow.isEmpty() || log.sizesAfterShow == QList<QSize> {placed},
                 qPrintable(where));
        QCOMPARE(w->size(), placed);
        QVERIFY2(w->width() >= layoutSmallest.width() && w->height() >= layoutSmallest.height(),
                 qPrintable(where));
        const QMargins m = w->windowHandle()->frameMargins();
        QCOMPARE(w->frameGeometry(),
                 mainWindowFrame(s->geometry(), s->availableGeometry(),
                                 layoutSmallest
                                         + QSize(m.left() + m.right(), m.top() + m.bottom())));
        // The fonts are those of the window's size.
        QCOMPARE(w->baseFontSize(), w->baseFontFor(w->size()));
        QCOMPARE(w->clientArea()->font().pointSizeF(), w->baseFontSize());
    }

    void viewOpenedBeforeTheFirstPaint()
    {
        // A command that comes before the window has painted (queued, or a
        // test's) opens its view with the fonts it would have had after.
        KelFixture early, late;
        std::unique_ptr<MainWindow> first = makeWindow(early);
        first->openPlot();
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.get()));
        kel::test::settle(*first);
        std::unique_ptr<MainWindow> second = makeWindow(late);
        SizeLog log(second.get(), second->clientArea());
        second->show();
        waitPastFirstPaint(*second, log);
        second->openPlot();
        kel::test::settle(*second);
        QCOMPARE(first->size(), second->size());
        QCOMPARE(first->minimumSize(), second->minimumSize());
        QCOMPARE(first->baseFontSize(), second->baseFontSize());
        QCOMPARE(first->clientArea()->font(), second->clientArea()->font());
        const kel::test::PlotWidgets a = kel::test::plotWidgets(*first);
        const kel::test::PlotWidgets b = kel::test::plotWidgets(*second);
        for (std::size_t i = 0; i < a.dayPanel.size(); ++i)
            QCOMPARE(a.dayPanel[i]->font(), b.dayPanel[i]->font());
        QCOMPARE(a.searchButton->font(), b.searchButton->font());
        QCOMPARE(a.okButton->font(), b.okButton->font());
        // And what it drew first is drawn in them.
        QVERIFY(first->clientArea()->surface() == second->clientArea()->surface());
    }
};

class TestFirstGeometry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(scratch_.isValid());
        // The layout's smallest size at 96 dpi, from a window on a screen
        // that holds it with room to spare.
        const QString out = runChild(QSize(1920, 1080), "reportSmallest", {});
        const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("smallest (\\d+)x(\\d+) framed (\\d+)x(\\d+)"))
                        .match(out);
        QVERIFY2(m.hasMatch(), qPrintable(out));
        smallest_ = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        framed_ = QSize(m.captured(3).toInt(), m.captured(4).toInt());
        QVERIFY2(smallest_.width() > 100 && smallest_.height() > 100, qPrintable(out));
    }

    void comesUpAtItsFinalGeometry_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("3840x2160") << QSize(3840, 2160);
        QTest::newRow("640x480") << QSize(640, 480);
        QTest::newRow("400x300: smaller than the layout") << QSize(400, 300);
        // Where 90 % of the screen meets the smallest size, frame included, in
        // each direction alone: at it, the smallest size does not change the
        // geometry; one pixel below, it does.
        const int tall = 2160, wide = 3840;
        QTest::newRow("90 % as wide as the smallest size")
                << QSize(screenFor(framed_.width()), tall);
        QTest::newRow("90 % a pixel narrower than the smallest size")
                << QSize(screenFor(framed_.width() - 1), tall);
        QTest::newRow("90 % as high as the smallest size")
                << QSize(wide, screenFor(framed_.height()));
        QTest::newRow("90 % a pixel lower than the smallest size")
                << QSize(wide, screenFor(framed_.height() - 1));
    }
    void comesUpAtItsFinalGeometry()
    {
        QFETCH(QSize, screen);
        runChild(screen, "comesUpAtItsFinalGeometry",
                 {{QStringLiteral("KEL_SMALLEST"), sizeText(smallest_)}});
    }

    // The same on an X server, as a user's window comes up: where the fonts
    // wait for the first paint and where the smallest size is measured first.
    void comesUpAtItsFinalGeometryOnX_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1280x1024: fonts after the first paint") << QSize(1280, 1024);
        // With no window manager the window has no frame.
        QTest::newRow("90 % as wide as the smallest size")
                << QSize(screenFor(smallest_.width()), 1024);
        QTest::newRow("90 % a pixel narrower: smallest size measured before the show")
                << QSize(screenFor(smallest_.width() - 1), 1024);
    }
    void comesUpAtItsFinalGeometryOnX()
    {
        QFETCH(QSize, screen);
        if (const QString missing = kel::test::XSession::missing({QStringLiteral("Xvfb")});
            !missing.isEmpty())
            QSKIP(qPrintable(missing));
        kel::test::XSession x;
        QVERIFY2(x.start(sizeText(screen)), qPrintable(x.why()));
        const QProcessEnvironment platform = x.environment();
        runChild(screen, "comesUpAtItsFinalGeometry",
                 {{QStringLiteral("KEL_SMALLEST"), sizeText(smallest_)}}, &platform);
    }

    void viewOpenedBeforeTheFirstPaint_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("640x480: smallest size known before the show") << QSize(640, 480);
    }
    void viewOpenedBeforeTheFirstPaint()
    {
        QFETCH(QSize, screen);
        runChild(screen, "viewOpenedBeforeTheFirstPaint", {});
    }

private:
    // The screen side whose 90 % is this many pixels, or the largest one
    // below it where rounding skips it.
    static int screenFor(int ninety)
    {
        int side = static_cast<int>(std::ceil(ninety / 0.9)) + 2;
        while (std::lround(0.9 * side) > ninety)
            --side;
        return side;
    }

    // On the offscreen platform with a screen of that size, or on the
    // platform `x` gives.
    QString runChild(QSize screen, const char *function,
                     const QList<std::pair<QString, QString>> &extra,
                     const QProcessEnvironment *x = nullptr)
    {
        const QString config =
                scratch_.filePath(QStringLiteral("screen-%1.json").arg(sizeText(screen)));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QTest::qFail("cannot write the screen's file", __FILE__, __LINE__);
            return {};
        }
        f.write(QStringLiteral(
                        R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,
"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                        .arg(screen.width())
                        .arg(screen.height())
                        .toUtf8());
        f.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") + config);
        if (x) {
            for (const QString &name : x->keys())
                env.insert(name, x->value(name));
        }
        env.insert(QStringLiteral("KEL_SCREEN_CHILD"), QStringLiteral("1"));
        for (const auto &[name, value] : extra)
            env.insert(name, value);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QLatin1String(function)});
        if (!p.waitForStarted()) {
            QTest::qFail("the child did not start", __FILE__, __LINE__);
            return {};
        }
        const bool ended = p.waitForFinished(300000);
        if (!ended)
            p.kill();
        const QString out = QString::fromLocal8Bit(p.readAll());
        if (!ended || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            QTest::qFail(qPrintable(QStringLiteral("%1 on %2 failed:\n%3")
                                            .arg(QLatin1String(function), sizeText(screen), out)),
                         __FILE__, __LINE__);
        return out;
    }

    QTemporaryDir scratch_;
    QSize smallest_;
    QSize framed_; // with the window's frame
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KEL_SCREEN_CHILD")) {
        OnThisScreen checks;
        return QTest::qExec(&checks, argc, argv);
    }
    TestFirstGeometry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firstgeometry.moc"
