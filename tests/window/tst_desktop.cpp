// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on a real X server, as a user meets it: placed beside a
// window manager's task bar (also when a copy of the program already runs),
// the toolbar's focus frame read back from the screen, and the toolbar's tip
// after real pointer moves out of the window.
//
// Each check runs in a child process of this program ("KEL_DESKTOP_CHILD")
// on a server of its own; the child's output is shown when it fails.
#include "kelfixture.h"
#include "xsession.h"

#include "window/toolbar.h"

#include <QApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <cstdio>

using kel::MainWindow;
using kel::test::KelFixture;
using kel::test::XSession;

namespace {

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect rectFrom(const QString &text)
{
    const QStringList n = text.split(QLatin1Char(','));
    return n.size() == 4 ? QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()) : QRect();
}

double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The tip's cases. Qt drops a pointer move to the place where it last saw
// the pointer, so each case runs in a process of its own, and a case that
// comes back onto the button comes back to a place of its own.
struct TipCase
{
    const char *name;
    bool tipUp;
    bool comeBack;
};
const TipCase TipCases[] = {
        {"tip up, pointer straight out of the window", true, false},
        {"tip still to come, pointer straight out of the window", false, false},
        {"tip up, out of the window and back onto the button", true, true},
};

// A mark that shows where the keyboard is needs 3:1 against what it borders.
constexpr double VisibleContrast = 3.0;

// The pointer moved by the X server, as a user's mouse moves it.
void movePointer(const QPoint &at)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("mousemove"), QString::number(at.x()),
                                QString::number(at.y())}),
             0);
}

// What an X tool prints about the window.
QByteArray askServer(const QString &tool, const QStringList &arguments)
{
    QProcess p;
    p.start(tool, arguments);
    return p.waitForFinished(10000) ? p.readAllStandardOutput() : QByteArray();
}

int numberAfter(const QByteArray &text, const char *label)
{
    const int at = text.indexOf(label);
    return at < 0 ? -1 : text.mid(at + int(qstrlen(label))).trimmed().split('\n').first().toInt();
}

// The window's outer rectangle as the X server shows it, once the window
// manager has framed it and the window has stopped moving. Read from the
// server, not from Qt: asking Qt for the frame makes it look for the frame,
// and the window would be helped to a placement it did not make itself.
QRect frameOnTheServer(const QWidget &w)
{
    const QString id = QString::number(w.winId());
    QByteArray extents;
    for (int i = 0; i < 100 && !extents.contains('='); ++i) {
        QTest::qWait(100);
        extents = askServer(QStringLiteral("xprop"),
                            {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    }
    const QList<QByteArray> m = extents.mid(extents.indexOf('=') + 1).split(',');
    if (m.size() != 4)
        return {};
    // Stable over a second of the window's own event handling.
    QRect last, now;
    for (int same = 0, i = 0; same < 10 && i < 100; ++i) {
        QTest::qWait(100);
        const QByteArray info = askServer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        now = QRect(numberAfter(info, "Absolute upper-left X:"),
                    numberAfter(info, "Absolute upper-left Y:"), numberAfter(info, "Width:"),
                    numberAfter(info, "Height:"));
        same = now == last ? same + 1 : 0;
        last = now;
    }
    // The extents are left, right, top, bottom.
    return now.adjusted(-m[0].trimmed().toInt(), -m[2].trimmed().toInt(), m[1].trimmed().toInt(),
                        m[3].trimmed().toInt());
}
} // namespace

// The checks a child makes on its own server.
class OnTheDesktop : public QObject
{
    Q_OBJECT
private slots:
    // The window at its own place, 5 % of the screen from the left and top
    // and 90 % of it, where the task bar leaves room for that; else, as
    // large as the free area allows, centred in it. A second copy in the
    // same place and size as the first.
    void placed()
    {
        const bool ownPlace = qEnvironmentVariable("KEL_OWN_PLACE") == QLatin1String("1");
        const QRect first = rectFrom(qEnvironmentVariable("KEL_FIRST_FRAME"));
        KelFixture f;
        MainWindow &w = f.start();
        const QRect frame = frameOnTheServer(w);
        const QRect screen = w.screen()->geometry(), available = w.screen()->availableGeometry();
        const QRect own(screen.x() + qRound(0.05 * screen.width()),
                        screen.y() + qRound(0.05 * screen.height()), qRound(0.9 * screen.width()),
                        qRound(0.9 * screen.height()));
        const QString where =
                QStringLiteral("screen %1, free area %2, window %3, own place %4")
                        .arg(describe(screen), describe(available), describe(frame), describe(own));
        // The row's task bar is where the row says it is.
        QVERIFY2(available != screen, qPrintable(where + QStringLiteral(": no task bar")));
        QVERIFY2(available.contains(own) == ownPlace,
                 qPrintable(where + QStringLiteral(": the task bar is not where the row says")));
        if (ownPlace) {
            QVERIFY2(frame == own, qPrintable(where));
        } else {
            QVERIFY2(available.contains(frame), qPrintable(where));
            QVERIFY2(frame.width() == own.width()
                             && frame.height() == std::min(own.height(), available.height()),
                     qPrintable(where));
            QVERIFY2(std::abs(frame.center().x() - available.center().x()) <= 1
                             && std::abs(frame.center().y() - available.center().y()) <= 1,
                     qPrintable(where));
        }
        if (!first.isNull())
            QVERIFY2(frame == first,
                     qPrintable(where + QStringLiteral(", the first copy at ") + describe(first)));
    }

    // The first copy: up and framed, it says where it is and stays until
    // the file it is given appears.
    void holdFirstCopy()
    {
        const QString until = qEnvironmentVariable("KEL_HOLD_UNTIL");
        KelFixture f;
        MainWindow &w = f.start();
        const QRect r = frameOnTheServer(w);
        std::printf("FRAME %d,%d,%d,%d\n", r.x(), r.y(), r.width(), r.height());
        std::fflush(stdout);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(until), 120000);
    }

    void focusFrameStandsOut_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("change dates, on its calendar sheet") << 0;
        QTest::newRow("plot, on its black chart") << 1;
        QTest::newRow("information, on its yellow curves") << 2;
        QTest::newRow("help, on its grey question mark") << 3;
    }
    // The focused button's frame read back from the screen: on every side
    // it stands out against the yellow bar outside it and against what it
    // borders inside the button (the picture, on the plot button).
    void focusFrameStandsOut()
    {
        QFETCH(int, button);
        KelFixture f;
        MainWindow &w = f.start();
        w.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(w.isActiveWindow(), 10000);
        QToolButton *b = kel::test::toolButton(w, button);
        QToolButton *other = kel::test::toolButton(w, (button + 1) % kel::Toolbar::ButtonCount);
        QVERIFY(b && other);
        constexpr int Margin = 4;
        const QRect onScreen(b->mapToGlobal(QPoint(0, 0)), b->size());
        const QRect around = onScreen.adjusted(-Margin, -Margin, Margin, Margin);
        const auto shot = [&] {
            QImage img =
                    w.screen()
                            ->grabWindow(0, around.x(), around.y(), around.width(), around.height())
                            .toImage();
            img.setDevicePixelRatio(1);
            return img;
        };
        const auto settled = [&] {
            QImage last;
            for (int i = 0; i < 50; ++i) {
                QTest::qWait(50);
                QImage now = shot();
                if (now == last)
                    return now;
                last = now;
            }
            return last;
        };
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        const QImage before = settled();
        b->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(b->hasFocus());
        const QImage after = settled();
        QCOMPARE(before.size(), around.size());
        QVERIFY2(before != after, "focus shows nothing on the button");

        struct Side
        {
            const char *name;
            QPoint start;
            QPoint step;
        };
        const int midX = Margin + onScreen.width() / 2, midY = Margin + onScreen.height() / 2;
        const Side sides[] = {
                {"left", QPoint(0, midY), QPoint(1, 0)},
                {"right", QPoint(around.width() - 1, midY), QPoint(-1, 0)},
                {"top", QPoint(midX, 0), QPoint(0, 1)},
                {"bottom", QPoint(midX, around.height() - 1), QPoint(0, -1)},
        };
        const int steps = Margin + std::min(onScreen.width(), onScreen.height()) / 2;
        for (const Side &s : sides) {
            // From the bar inwards: what focus changed is the frame; the
            // pixels just before and after it are what it must stand out
            // against.
            int from = -1, to = -1;
            for (int k = 0; k < steps; ++k) {
                const QPoint p = s.start + k * s.step;
                if (before.pixel(p) != after.pixel(p)) {
                    if (from < 0)
                        from = k;
                    to = k + 1;
                }
            }
            const QString side = QLatin1String(s.name);
            QVERIFY2(from > 0 && to > from && to < steps,
                     qPrintable(QStringLiteral("%1 side: no frame between the bar and the inside")
                                        .arg(side)));
            const QColor outside = after.pixelColor(s.start + (from - 1) * s.step);
            const QColor inside = after.pixelColor(s.start + to * s.step);
            double againstOutside = 1, againstInside = 1;
            for (int k = from; k < to; ++k) {
                const QColor c = after.pixelColor(s.start + k * s.step);
                againstOutside = std::max(againstOutside, contrast(c, outside));
                againstInside = std::max(againstInside, contrast(c, inside));
            }
            const QString what =
                    QStringLiteral("%1 side: frame %2 px, %3:1 against %4 outside it, %5:1 "
                                   "against %6 inside")
                            .arg(side)
                            .arg(to - from)
                            .arg(againstOutside, 0, 'f', 2)
                            .arg(outside.name())
                            .arg(againstInside, 0, 'f', 2)
                            .arg(inside.name());
            QVERIFY2(to - from >= 2, qPrintable(what));
            QVERIFY2(againstOutside >= VisibleContrast && againstInside >= VisibleContrast,
                     qPrintable(what));
        }
    }

    void tipGoesWithThePointer_data()
    {
        QTest::addColumn<bool>("tipUp");
        QTest::addColumn<bool>("comeBack");
        for (const TipCase &c : TipCases)
            QTest::newRow(c.name) << c.tipUp << c.comeBack;
    }
    // From the plot button straight out of the window, past neither the
    // bar nor the client area: the tip goes (or never comes), and comes
    // again when the pointer comes back and rests on the button.
    void tipGoesWithThePointer()
    {
        QFETCH(bool, tipUp);
        QFETCH(bool, comeBack);
        KelFixture f;
        MainWindow &w = f.start();
        kel::Toolbar *bar = kel::test::toolbarOf(w);
        QLabel *tip = kel::test::tipLabelOf(w);
        QToolButton *b = kel::test::toolButton(w, 1);
        QVERIFY(bar && tip && b);
        const QPoint onButton = b->mapToGlobal(b->rect().center());
        const QPoint outside(w.frameGeometry().left() / 2, onButton.y());
        QVERIFY2(!w.frameGeometry().contains(outside), "no room left of the window");
        movePointer(outside);
        movePointer(onButton);
        movePointer(onButton + QPoint(1, 1));
        QTRY_VERIFY_WITH_TIMEOUT(bar->tipTimer().isActive() || tip->isVisible(), 10000);
        if (tipUp)
            QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 10000);
        movePointer(outside);
        QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible() && !bar->tipTimer().isActive(), 10000);
        // Longer than the tip's second: nothing is pending that could bring
        // it up again.
        QTest::qWait(1500);
        QVERIFY2(!tip->isVisible(), "the tip came up after the pointer left the window");
        if (comeBack) {
            movePointer(onButton + QPoint(-2, -2));
            movePointer(onButton + QPoint(-3, -3));
            QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 10000);
            QCOMPARE(tip->text(), kel::Toolbar::tipText(kel::ToolbarButton::Plot));
        }
    }
};

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(scratch_.isValid()); }

    void placedBesideATaskBar_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QByteArray>("preferences");
        QTest::addColumn<bool>("secondCopy");
        QTest::addColumn<bool>("ownPlace");
        const QByteArray bottom, top("TaskBarAtTop=1\n"),
                doubleTop("TaskBarAtTop=1\nTaskBarDoubleHeight=1\n"),
                doubleBottom("TaskBarDoubleHeight=1\n");
        QTest::newRow("800x600, bar at the bottom") << "800x600" << bottom << false << true;
        QTest::newRow("800x600, bar at the top") << "800x600" << top << false << true;
        QTest::newRow("1920x1080, bar at the top") << "1920x1080" << top << false << true;
        // The double bar is 51 pixels high: as high as 5 % of 1024, a pixel
        // higher than 5 % of 1000.
        QTest::newRow("1280x1024, double bar at the top up to the window")
                << "1280x1024" << doubleTop << false << true;
        QTest::newRow("1280x1000, double bar at the top a pixel into the window")
                << "1280x1000" << doubleTop << false << false;
        QTest::newRow("800x600, double bar at the bottom into the window")
                << "800x600" << doubleBottom << false << false;
        QTest::newRow("800x600, a second copy over the first")
                << "800x600" << bottom << true << true;
        QTest::newRow("1280x1024, a second copy over the first")
                << "1280x1024" << bottom << true << true;
        QTest::newRow("800x600, a second copy beside a double bar")
                << "800x600" << doubleBottom << true << false;
    }
    void placedBesideATaskBar()
    {
        QFETCH(QString, screen);
        QFETCH(QByteArray, preferences);
        QFETCH(bool, secondCopy);
        QFETCH(bool, ownPlace);
        const QString missing = XSession::missing(
                {QStringLiteral("Xvfb"), QStringLiteral("icewm"), QStringLiteral("xprop")});
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        XSession x;
        QVERIFY2(x.start(screen), qPrintable(x.why()));
        QVERIFY2(x.startWindowManager(scratch_.filePath(QStringLiteral("home-") + screen),
                                      preferences),
                 qPrintable(x.why()));
        QProcessEnvironment env = x.environment();
        env.insert(QStringLiteral("KEL_OWN_PLACE"), ownPlace ? QStringLiteral("1") : QString());

        QProcess holder;
        const QString until = scratch_.filePath(QStringLiteral("first-copy-may-go"));
        QFile::remove(until);
        const auto release = qScopeGuard([&] {
            QFile done(until);
            [[maybe_unused]] const bool made = done.open(QIODevice::WriteOnly);
            if (holder.state() != QProcess::NotRunning && !holder.waitForFinished(30000))
                holder.kill();
        });
        if (secondCopy) {
            QProcessEnvironment holdEnv = childEnvironment(x.environment());
            holdEnv.insert(QStringLiteral("KEL_HOLD_UNTIL"), until);
            holder.setProcessEnvironment(holdEnv);
            holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("holdFirstCopy")});
            QVERIFY(holder.waitForStarted());
            QByteArray out;
            QTRY_VERIFY2_WITH_TIMEOUT((out += holder.readAllStandardOutput()).contains("FRAME ")
                                              || holder.state() == QProcess::NotRunning,
                                      out.constData(), 30000);
            const int at = out.indexOf("FRAME ");
            QVERIFY2(at >= 0, (out + holder.readAllStandardError()).constData());
            const QByteArray frame = out.mid(at + 6, out.indexOf('\n', at) - at - 6);
            env.insert(QStringLiteral("KEL_FIRST_FRAME"), QString::fromLatin1(frame));
        }
        runChild(env, QStringLiteral("placed"));
    }

    void focusFrameStandsOut() { runOnPlainServer(QStringLiteral("focusFrameStandsOut")); }
    void tipGoesWithThePointer_data()
    {
        QTest::addColumn<QString>("row");
        for (const TipCase &c : TipCases)
            QTest::newRow(c.name) << QString::fromLatin1(c.name);
    }
    void tipGoesWithThePointer()
    {
        QFETCH(QString, row);
        runOnPlainServer(QStringLiteral("tipGoesWithThePointer:") + row);
    }

private:
    void runOnPlainServer(const QString &function)
    {
        const QString missing =
                XSession::missing({QStringLiteral("Xvfb"), QStringLiteral("xdotool")});
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        XSession x;
        QVERIFY2(x.start(QStringLiteral("1280x1024")), qPrintable(x.why()));
        runChild(x.environment(), function);
    }

    static QProcessEnvironment childEnvironment(const QProcessEnvironment &extra)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        for (const QString &k : extra.keys())
            env.insert(k, extra.value(k));
        env.insert(QStringLiteral("KEL_DESKTOP_CHILD"), QStringLiteral("1"));
        return env;
    }

    static void runChild(const QProcessEnvironment &extra, const QString &function)
    {
        QProcess p;
        p.setProcessEnvironment(childEnvironment(extra));
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {function});
        QVERIFY(p.waitForStarted());
        const bool ended = p.waitForFinished(300000);
        if (!ended)
            p.kill();
        const QString out = QString::fromLocal8Bit(p.readAll());
        QVERIFY2(ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 qPrintable(QStringLiteral("%1 failed:\n%2").arg(function, out)));
    }

    QTemporaryDir scratch_;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KEL_DESKTOP_CHILD")) {
        OnTheDesktop checks;
        return QTest::qExec(&checks, argc, argv);
    }
    TestDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
