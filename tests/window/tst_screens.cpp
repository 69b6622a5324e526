// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window on screens of many sizes and pixel ratios, on screens
// that make no sense, resized by the user and framed by a window manager.
//
// One screen per process: the platform reads its screen once. Each row starts
// this program again as a child ("KEL_SCREEN_CHILD") on a screen of its own,
// made as the program's main makes it, and the child's test function does the
// checking; its output is shown when it fails.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "redrawcheck.h"
#include "viewcontrols.h"

#include "drawing/logicalspace.h"
#include "drawing/textgrid.h"
#include "window/aboutbox.h"
#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/dateeditorpanel.h"
#include "window/plotview.h"
#include "window/screenplace.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <cstdio>

using namespace kel;
using kel::test::datesOkButton;
using kel::test::fieldLabel;
using kel::test::fieldLabels;
using kel::test::KelFixture;
using kel::test::plotWidgets;
using kel::test::PlotWidgets;

namespace {

// Ink of a text: the pixels of a logical rectangle that have the text's
// colour (antialiased edges aside), and how many pixels the rectangle has.
struct Ink
{
    int inked = 0;
    int pixels = 0;
};

// Logical units become pixels through the canvas's own scale, so the same logical box works at any
// window size. A pixel counts as ink only if red, green and blue are all close to the wanted
// colour.
Ink inkIn(const QImage &img, const QRectF &logical, const QColor &colour)
{
    const double sx = pixelsPerUnitX(img.width()), sy = pixelsPerUnitY(img.height());
    // The box is rounded outwards and then cut to the image, so pixelColor() is not asked for a
    // pixel outside it. At two pixels per unit, a box from 10.3 with width 5 covers 20.6 to 30.6
    // and is read as pixels 20 to 30. A box wholly outside the image gives no pixels and no ink.
    const QRect r =
            QRectF(logical.x() * sx, logical.y() * sy, logical.width() * sx, logical.height() * sy)
                    .toAlignedRect()
                    .intersected(img.rect());
    Ink ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            ++ink.pixels;
            // Each channel may be off by up to 47, so white needs at least 208 in all three.
            // Yellow allows a blue of at most 47, so white text is not counted as yellow, nor
            // yellow as white.
            if (std::abs(c.red() - colour.red()) < 48 && std::abs(c.green() - colour.green()) < 48
                && std::abs(c.blue() - colour.blue()) < 48)
                ++ink.inked;
        }
    return ink;
}

QString buttonCaption(const QPushButton *b)
{
    // text() returns a copy, so removing the mnemonic mark leaves the button itself unchanged. The
    // mark takes no room on the button and would make the measured width too large.
    return b->text().remove(QLatin1Char('&'));
}

// What a layout that holds shows: every text inside its label, labels beside
// each other apart, every button's caption inside its button, the canvas's
// legend and headings inside their boxes.
void checkLayoutHolds(MainWindow &w, const QString &where)
{
    const auto fits = [&](const QWidget *control, const QString &text, const QFont &font) {
        // A pixel more than the control is the rounding of its place, not a
        // cut text.
        const QFontMetricsF fm(font);
        QVERIFY2(fm.horizontalAdvance(text) <= control->width() + 1
                         && fm.height() <= control->height() + 2,
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                                    .arg(where, text)
                                    .arg(fm.horizontalAdvance(text))
                                    .arg(fm.height())
                                    .arg(control->width())
                                    .arg(control->height())));
    };

    w.openDates();
    kel::test::settle(w);
    for (int i = 0; i < 6; ++i) {
        const QLabel *l = fieldLabel(w, i + 1);
        fits(l, l->text(), l->font());
        if (i % 3 != 2)
            QVERIFY2(l->geometry().right() < fieldLabels(w)[i + 1]->geometry().left(),
                     qPrintable(QStringLiteral("%1: date fields %2 and %3 overlap")
                                        .arg(where)
                                        .arg(i)
                                        .arg(i + 1)));
    }
    fits(datesOkButton(w), buttonCaption(datesOkButton(w)), datesOkButton(w)->font());
    w.confirmDates();
    kel::test::settle(w);

    w.openPlot();
    kel::test::settle(w);
    const PlotWidgets ui = plotWidgets(w);
    for (const QLabel *l : ui.dayPanel)
        fits(l, l->text(), l->font());
    for (const QPushButton *b : {ui.searchButton, ui.printButton, ui.okButton})
        fits(b, buttonCaption(b), b->font());
    // On the canvas: the legend's names stay left of the next swatch and in
    // the legend's box, the panel's headings in the panel.
    Canvas &c = w.clientArea()->canvas();
    c.setFontSize(w.baseFontSize());
    const auto within = [&](const char *text, double left, double right) {
        QVERIFY2(c.textWidth(text) <= right - left,
                 qPrintable(QStringLiteral("%1: \"%2\" is %3 units wide, has %4")
                                    .arg(where, QLatin1String(text))
                                    .arg(c.textWidth(text))
                                    .arg(right - left)));
    };
    within("Physical", cellX(15), 194);
    within("Emotional", cellX(32), 338);
    within("Intellectual", cellX(49), 468);
    within("Intellectual Cycle", 474, 629);
    ui.okButton->click();
    kel::test::settle(w);
}

} // namespace

// The checks a child makes on its own screen.
class OnThisScreen : public QObject
{
    Q_OBJECT
private slots:
    void plotTextHasInk()
    {
        KelFixture f;
        MainWindow &w = f.start();
        w.openPlot();
        kel::test::settle(w);
        const QImage &img = w.clientArea()->surface();
        Canvas &c = w.clientArea()->canvas();
        c.setFontSize(w.baseFontSize());
        struct Probe
        {
            const char *text;
            double left;
            QColor colour;
        };
        const double birthWidth = c.textWidth("Birth Date:");
        for (const Probe &p :
             {Probe {"Physical", cellX(15), QColor(255, 255, 255)},
              Probe {"Birth Date:", cellX(70) - birthWidth / 2, QColor(255, 255, 0)}}) {
            const QRectF box(p.left, cellY(2), c.textWidth(p.text), 14);
            const Ink ink = inkIn(img, box, p.colour);
            // Text in this font inks a fifth or so of its box; lost text none.
            QVERIFY2(ink.inked >= std::max(10, ink.pixels / 25),
                     qPrintable(QStringLiteral("\"%1\": %2 of %3 pixels in its colour, surface "
                                               "%4x%5, font %6 pt")
                                        .arg(QLatin1String(p.text))
                                        .arg(ink.inked)
                                        .arg(ink.pixels)
                                        .arg(img.width())
                                        .arg(img.height())
                                        .arg(w.baseFontSize())));
        }
    }

    void windowFitsTheScreen()
    {
        KelFixture f;
        MainWindow &w = f.start();
        QScreen *s = w.screen();
        QVERIFY(s);
        // Both rectangles are in Qt's device-independent units, so a scale factor of 2 halves
        // them. The window's frame is in the same units and can be compared directly.
        const QRect screen = s->geometry(), available = s->availableGeometry();
        const QString where = QStringLiteral("screen %1x%2, available %3x%4 at %5,%6, ratio %7")
                                      .arg(screen.width())
                                      .arg(screen.height())
                                      .arg(available.width())
                                      .arg(available.height())
                                      .arg(available.x())
                                      .arg(available.y())
                                      .arg(w.devicePixelRatioF());
        // isfinite() is needed beside the lower bound, because an infinite ratio would pass ">= 1"
        // alone.
        QVERIFY2(std::isfinite(w.devicePixelRatioF()) && w.devicePixelRatioF() >= 1,
                 qPrintable(where));
        const QRect frame = w.frameGeometry();
        // With a smallest size of 560x340, an available area of 400x300 lands here, since 564 >
        // 400. Such a window can't lie inside the area, so the checks after this branch are left
        // out for it.
        if (w.minimumWidth() + 4 > available.width() || w.minimumHeight() + 4 > available.height()) {
            // A screen too small for the layout: the smallest window, from
            // the area's corner, so that its caption and menus stay reachable.
            QCOMPARE(w.size(), w.minimumSize());
            QCOMPARE(frame.topLeft(), available.topLeft());
            return;
        }
        // The frame is compared, not the client area, so a caption or border outside the available
        // area fails too.
        QVERIFY2(available.contains(frame),
                 qPrintable(where
                            + QStringLiteral(": window at %1,%2 %3x%4")
                                      .arg(frame.x())
                                      .arg(frame.y())
                                      .arg(frame.width())
                                      .arg(frame.height())));
        // The 90 % are taken of the whole screen, not of the area left by panels: 1920x1080 gives
        // 1728x972.
        const QSize ninety(qRound(0.9 * screen.width()), qRound(0.9 * screen.height()));
        // This is the outer size, so the frame takes its share of it. Close to the smallest size
        // the window's minimum may decide instead, and the 90 % are checked only with 8 units to
        // spare across and 40 down.
        if (ninety.width() >= w.minimumWidth() + 8 && ninety.height() >= w.minimumHeight() + 40) {
            QVERIFY2(std::abs(frame.width() - ninety.width()) <= 1
                             && std::abs(frame.height() - ninety.height()) <= 1,
                     qPrintable(where
                                + QStringLiteral(": outer size %1x%2, not %3x%4")
                                          .arg(frame.width())
                                          .arg(frame.height())
                                          .arg(ninety.width())
                                          .arg(ninety.height())));
        }
        QVERIFY2(std::isfinite(w.baseFontSize()) && w.baseFontSize() > 1, qPrintable(where));
        // The surface is counted in device pixels and the widget in units: a client area of
        // 800x600 at ratio 2 needs an image of 1600x1200.
        QCOMPARE(w.clientArea()->surface().size(),
                 w.clientArea()->size() * w.clientArea()->devicePixelRatioF());
        // And the window works: the plot view is drawn.
        plotTextHasInk();
    }

    void fontsFollowResizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("700x500") << QSize(700, 500);
        QTest::newRow("half-screen tile") << QSize(960, 1040);
        QTest::newRow("wide and low") << QSize(1800, 420);
        QTest::newRow("back to large") << QSize(1700, 950);
    }
    void fontsFollowResizes()
    {
        QFETCH(QSize, size);
        KelFixture f;
        MainWindow &w = f.start();
        // First small, so that growing back is checked too.
        w.resize(640, 480);
        QCoreApplication::processEvents();
        w.resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), size);
        // The same rule as at start-up, worked out for the new size.
        QCOMPARE(w.baseFontSize(), w.baseFontFor(size));
        QCOMPARE(w.clientArea()->font().pointSizeF(), w.baseFontSize());
        checkLayoutHolds(w, QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        // The chart, drawn at the new size, is what moves then draw on.
        w.openPlot();
        kel::test::settle(w);
        kel::test::runMoves(w, QStringLiteral("+1*3 L+1"));
        const QString diff = kel::test::differenceFromFreshPaint(w);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void windowHasASmallestSize()
    {
        KelFixture f;
        MainWindow &w = f.start();
        const QSize least = w.minimumSize();
        // A window without a minimum reports 0x0. The bound of 320x240 catches that, and also
        // ensures that the resize to 100x80 below undercuts the minimum in both directions.
        QVERIFY2(least.width() >= 320 && least.height() >= 240,
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
        w.resize(100, 80);
        QCoreApplication::processEvents();
        // The request is raised to exactly the minimum, and the layout then has to hold at the
        // tightest size a user can reach.
        QCOMPARE(w.size(), least);
        checkLayoutHolds(
                w,
                QStringLiteral("at the smallest size %1x%2").arg(least.width()).arg(least.height()));
    }

    // Under a window manager that frames windows after they are shown.
    void placedByOuterSize()
    {
        KelFixture f;
        MainWindow &w = f.start();
        // Under X11 the window manager adds the frame after the window is shown. Until then the
        // margins are null and frameGeometry() is only the client area, so any check of the outer
        // size would be premature.
        QTRY_VERIFY_WITH_TIMEOUT(!w.windowHandle()->frameMargins().isNull(), 10000);
        QScreen *s = w.screen();
        const QRect screen = s->geometry(), available = s->availableGeometry();
        const QSize ninety(qRound(0.9 * screen.width()), qRound(0.9 * screen.height()));
        const auto describe = [&](const char *what, const QRect &r) {
            return QStringLiteral("%1 at %2,%3 %4x%5; screen %6x%7, available %8,%9 %10x%11")
                    .arg(QLatin1String(what))
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(screen.width())
                    .arg(screen.height())
                    .arg(available.x())
                    .arg(available.y())
                    .arg(available.width())
                    .arg(available.height());
        };
        // Retried for up to five seconds, because frame and size arrive as events. The height is
        // also bounded by the available area: on 1280x1024 the 90 % are 922, which hold as long as
        // the task bar takes no more than 102.
        QTRY_VERIFY2_WITH_TIMEOUT(
                std::abs(w.frameGeometry().width() - ninety.width()) <= 1
                        && std::abs(w.frameGeometry().height()
                                    - std::min(ninety.height(), available.height()))
                                <= 1,
                qPrintable(describe("window", w.frameGeometry())), 5000);
        QVERIFY2(available.contains(w.frameGeometry()),
                 qPrintable(describe("window", w.frameGeometry())));

        // Filled by the timer's callback while the About box is open and read after it has closed.
        QRect box;
        QMargins margins;
        QTimer inLoop;
        inLoop.setSingleShot(true);
        // The timer is started before showAbout(), so its callback runs in the event loop that
        // serves the open box. That is where the box can be measured and closed.
        connect(&inLoop, &QTimer::timeout, &w, [&] {
            // Without a box there is nothing to measure, and the margins stay null.
            AboutBox *about = w.about();
            if (!about)
                return;
            // The result is deliberately not checked here: a box that got no frame is reported by
            // the check of the margins after showAbout().
            [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(about);
            // Being exposed does not mean being framed. The wait leaves the window manager time to
            // add the frame and the box time to reach its final place.
            QTest::qWait(300);
            box = about->frameGeometry();
            margins = about->windowHandle()->frameMargins();
            // Closing comes last, after both measurements have been copied out of the box.
            about->done(QDialog::Accepted);
        });
        inLoop.start(0);
        w.showAbout();
        QVERIFY2(!margins.isNull(), "the About box got no frame");
        // The box is centred in the available area, not on the screen, so a task bar shifts the
        // expected centre. One unit either way allows for odd sizes.
        QVERIFY2(std::abs(box.center().x() - available.center().x()) <= 1
                         && std::abs(box.center().y() - available.center().y()) <= 1,
                 qPrintable(describe("About box", box)));
    }
};

class TestScreens : public QObject
{
    Q_OBJECT
private slots:
    // When initTestCase() fails, Qt Test runs none of the test functions, so they can rely on the
    // scratch directory.
    void initTestCase() { QVERIFY(scratch_.isValid()); }

    void textHasInkOnEveryScreen_data()
    {
        addScreenColumns();
        QTest::newRow("3840x2160 at ratio 1") << "3840x2160" << 1 << "";
        // This row and the next reach a doubled ratio in two ways: through Qt's own scaling, and
        // through a screen that reports ratio 2 itself.
        QTest::newRow("3840x2160 at QT_SCALE_FACTOR=2") << "3840x2160" << 1 << "2";
        QTest::newRow("3840x2160 pixels, a screen of ratio 2") << "1920x1080" << 2 << "";
        QTest::newRow("2560x1440") << "2560x1440" << 1 << "";
        QTest::newRow("640x480") << "640x480" << 1 << "";
    }
    // The child's function is named by a string, so renaming it there means changing it here. Qt
    // Test ends with an error for a name it doesn't know, which fails the row.
    void textHasInkOnEveryScreen() { runChild("plotTextHasInk"); }

    void windowFitsEveryScreen_data()
    {
        addScreenColumns();
        QTest::newRow("1280x1024") << "1280x1024" << 1 << "";
        QTest::newRow("1920x1080") << "1920x1080" << 1 << "";
        QTest::newRow("3840x2160") << "3840x2160" << 1 << "";
        QTest::newRow("3840x2160 at QT_SCALE_FACTOR=2") << "3840x2160" << 1 << "2";
        QTest::newRow("640x480") << "640x480" << 1 << "";
        QTest::newRow("400x300: smaller than the layout holds") << "400x300" << 1 << "";
        // Unusable factors on an ordinary screen: the window still has to come out with a finite
        // ratio and in its place. "1e9" is tested only here, not among the messages further down.
        for (const char *factor : {"0", "nan", "inf", "-2", "1e-9", "1e9"})
            QTest::newRow(qPrintable(QStringLiteral("QT_SCALE_FACTOR=%1").arg(QLatin1String(factor))))
                    << "1920x1080" << 1 << factor;
    }
    void windowFitsEveryScreen() { runChild("windowFitsTheScreen"); }

    void resizedWindowKeepsItsLayout_data()
    {
        addScreenColumns();
        QTest::newRow("started on 1920x1080") << "1920x1080" << 1 << "";
        QTest::newRow("started on 3840x2160 at QT_SCALE_FACTOR=2") << "3840x2160" << 1 << "2";
    }
    void resizedWindowKeepsItsLayout()
    {
        // Two children, one after the other. A failure in the first returns only from the helper,
        // so the second still runs and reports.
        runChild("fontsFollowResizes");
        runChild("windowHasASmallestSize");
    }

    void unusableScaleFactorIsSaidAndIgnored_data()
    {
        QTest::addColumn<QString>("factor");
        QTest::addColumn<bool>("said");
        for (const char *factor : {"0", "nan", "inf", "-2", "1e-9"})
            QTest::newRow(factor) << factor << true;
        QTest::newRow("2 is a factor like any other") << "2" << false;
        QTest::newRow("no number at all: Qt ignores it too") << "big" << false;
    }
    void unusableScaleFactorIsSaidAndIgnored()
    {
        // The real program, from a copy of the build's, started and closed.
        QFETCH(QString, factor);
        QFETCH(bool, said);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QStringLiteral(KEL_PROGRAM), dir.filePath(QStringLiteral("kelvane"))));
        QFile::setPermissions(dir.filePath(QStringLiteral("kelvane")),
                              QFile::ReadOwner | QFile::ExeOwner);
        for (const char *name : {"info.txt", "info.prt", "kel.hlp", "kel.ini"})
            QFile::copy(kel::test::sourceDataDir() + QLatin1Char('/') + QLatin1String(name),
                        dir.filePath(QLatin1String(name)));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
        env.insert(QStringLiteral("KEL_QUIT_AFTER_START_MS"), QStringLiteral("200"));
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(dir.filePath(QStringLiteral("kelvane")), {});
        QVERIFY(p.waitForStarted());
        const bool ended = p.waitForFinished(30000);
        if (!ended)
            p.kill();
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(ended, "the program kept running without closing its window");
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(err));
        QCOMPARE(err.contains(QStringLiteral("QT_SCALE_FACTOR is \"%1\"").arg(factor)), said);
        if (said)
            QVERIFY2(err.contains(QLatin1String("runs unscaled")), qPrintable(err));
        QVERIFY2(!err.contains(QLatin1String("runtime error")), qPrintable(err));
    }

    void screenRectanglesThatMakeNoSense_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        // A panel that leaves the window its place keeps it there; one that
        // reaches into it moves the window, centred, into the free area.
        QTest::newRow("1920x1080 with a panel at the bottom")
                << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1040) << QRect(96, 54, 1728, 972);
        QTest::newRow("a panel at the bottom up to the window's edge")
                << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 973) << QRect(64, 51, 1152, 922);
        QTest::newRow("a panel at the bottom a pixel into the window")
                << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 972) << QRect(64, 25, 1152, 922);
        QTest::newRow("a panel on the left up to the window's edge")
                << QRect(0, 0, 1280, 1024) << QRect(64, 0, 1216, 1024) << QRect(64, 51, 1152, 922);
        QTest::newRow("a panel on the left a pixel into the window")
                << QRect(0, 0, 1280, 1024) << QRect(65, 0, 1215, 1024)
                << QRect(65 + 31, 51, 1152, 922);
        QTest::newRow("a panel at the top a pixel into the window")
                << QRect(0, 0, 1280, 1024) << QRect(0, 52, 1280, 972)
                << QRect(64, 52 + 25, 1152, 922);
        QTest::newRow("panels leave less than 90 %: as large as the free area")
                << QRect(0, 0, 1280, 1024) << QRect(0, 100, 1280, 824) << QRect(64, 100, 1152, 824);
        QTest::newRow("second screen right of the first")
                << QRect(1920, 0, 1280, 1024) << QRect(1920, 0, 1280, 1024)
                << QRect(1920 + 64, 51, 1152, 922);
        QTest::newRow("smaller than the layout")
                << QRect(0, 0, 400, 300) << QRect(0, 0, 400, 300) << QRect(0, 0, 560, 340);
        // As the platform reports them for QT_SCALE_FACTOR 1e-9, 0 or -2, 1e9:
        // a size that overflowed, none, a negative one, one far too large.
        const QRect overflowed(QPoint(0, 0), QPoint(INT_MAX, INT_MAX));
        QTest::newRow("overflowed size") << overflowed << overflowed << QRect(51, 38, 922, 691);
        QTest::newRow("empty screen") << QRect(0, 0, 0, 0) << QRect() << QRect(51, 38, 922, 691);
        const QRect negative(QPoint(0, 0), QPoint(-401, -401));
        QTest::newRow("negative size") << negative << negative << QRect(51, 38, 922, 691);
        const QRect huge(QPoint(0, 0), QPoint(999999999, 999999999));
        QTest::newRow("huge screen") << huge << huge << QRect(51, 38, 922, 691);
        const QRect far(QPoint(INT_MIN, INT_MIN), QPoint(INT_MIN + 1000, INT_MIN + 800));
        QTest::newRow("placed where no screen can be") << far << far << QRect(51, 38, 922, 691);
        QTest::newRow("available area elsewhere")
                << QRect(0, 0, 1280, 1024) << QRect(5000, 5000, 100, 100)
                << QRect(64, 51, 1152, 922);
    }
    void screenRectanglesThatMakeNoSense()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(mainWindowFrame(screen, available, QSize(560, 340)), expected);
    }

    void underAWindowManager()
    {
        // A virtual X server with a window manager that frames windows once
        // they are shown and keeps a task bar at the bottom.
        for (const char *tool : {"Xvfb", "icewm"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(
                        QStringLiteral("%1 is not installed (scripts/setup --test installs it)")
                                .arg(QLatin1String(tool))));
        // The server picks a free display number itself and writes it to its
        // standard output, so a lock file left by a server that was killed
        // earlier can never make the test fail.
        QProcess xvfb, wm;
        // Ended, not killed, also when a check fails on the way, so that the
        // server removes its lock file and socket.
        const auto stop = qScopeGuard([&] {
            // The window manager is a client of the server and is stopped first. The guard is
            // declared after both processes and so runs before their destructors, which would kill
            // whatever is still running.
            for (QProcess *p : {&wm, &xvfb}) {
                if (p->state() == QProcess::NotRunning)
                    continue;
                p->terminate();
                if (!p->waitForFinished(5000)) {
                    p->kill();
                    p->waitForFinished();
                }
            }
        });
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(xvfb.waitForStarted());
        QByteArray number;
        // Each try appends what has arrived since the last one, so a number delivered in pieces is
        // put together. The newline shows that it is complete.
        QTRY_VERIFY_WITH_TIMEOUT((number += xvfb.readAllStandardOutput()).contains('\n'), 10000);
        bool numbered = false;
        // "99" and a newline become 99 and then the display name ":99". Text that is no number is
        // caught by the flag, not taken for display 0.
        const int display = number.trimmed().toInt(&numbered);
        QVERIFY2(numbered, number.constData());
        const QString name = QStringLiteral(":%1").arg(display);
        QProcessEnvironment wmEnv = QProcessEnvironment::systemEnvironment();
        wmEnv.insert(QStringLiteral("DISPLAY"), name);
        // With the scratch directory as its home, the window manager doesn't pick up the user's
        // own configuration from there.
        wmEnv.insert(QStringLiteral("HOME"), scratch_.path());
        wm.setProcessEnvironment(wmEnv);
        wm.start(QStringLiteral("icewm"), {});
        QVERIFY(wm.waitForStarted());
        // The manager needs a moment to take the screen and put up its bar.
        QTest::qWait(1500);
        // Holds only the additions; runChildIn() lays them over the system's environment.
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), name);
        // Under the sanitizer build: the X libraries keep allocations of their
        // own to the end, and the X keyboard library reads names bounded by
        // their length, not ended by a zero, through strndup, which strict
        // string checks take for an overflow.
        if (qEnvironmentVariableIsSet("ASAN_OPTIONS"))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       qEnvironmentVariable("ASAN_OPTIONS")
                               + QStringLiteral(":detect_leaks=0:strict_string_checks=0"));
        runChildIn(env, "placedByOuterSize");
    }

private:
    // The columns that runChild() fetches by name. They have to be added before the first row, and
    // every row has to stream its values in this order and with these types. An empty factor means
    // that none is set.
    static void addScreenColumns()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QString>("factor");
    }

    // The child on the offscreen platform with the row's screen.
    void runChild(const char *function)
    {
        // QFETCH looks the values up in the current row, so this helper works only in tests whose
        // data function called addScreenColumns().
        QFETCH(QString, screen);
        QFETCH(int, ratio);
        QFETCH(QString, factor);
        const QStringList wh = screen.split(QLatin1Char('x'));
        // The factor is not part of the name. Rows that differ only in it write the same content
        // to the same file, one after the other.
        const QString config =
                scratch_.filePath(QStringLiteral("screen-%1-%2.json").arg(screen).arg(ratio));
        QFile f(config);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral(
                        R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,
"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
                        .arg(wh[0], wh[1])
                        .arg(ratio)
                        .toUtf8());
        // Closed before the child starts, so that the whole description has reached the file when
        // the child reads it.
        f.close();
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") + config);
        // With no factor in the row the variable stays unset, as runChildIn() also drops one
        // inherited from the user's session.
        if (!factor.isEmpty())
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
        runChildIn(env, function);
    }

    void runChildIn(const QProcessEnvironment &extra, const char *function)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removed before the additions go in: the platform, scaling and display of the session
        // that runs the tests must not decide what the child sees, while the row's own values must
        // survive.
        for (const char *name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        for (const QString &k : extra.keys())
            env.insert(k, extra.value(k));
        // Makes main() take the child's branch. Without it the new process would look for the
        // function in TestScreens and not find it.
        env.insert(QStringLiteral("KEL_SCREEN_CHILD"), QStringLiteral("1"));
        QProcess p;
        p.setProcessEnvironment(env);
        // Qt Test's report and anything printed to standard error end up in one text, in the order
        // they arrive, for the failure message.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QLatin1String(function)});
        QVERIFY(p.waitForStarted());
        // A child may take up to five minutes. One that runs longer is killed, and what it printed
        // until then is still shown.
        const bool ended = p.waitForFinished(300000);
        if (!ended)
            p.kill();
        const QString out = QString::fromLocal8Bit(p.readAll());
        QVERIFY2(ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 qPrintable(QStringLiteral("%1 failed:\n%2").arg(QLatin1String(function), out)));
    }

    // Holds the screen descriptions and serves as the window manager's home. It is removed with
    // its contents when the test object is destroyed at the end of main().
    QTemporaryDir scratch_;
};

int main(int argc, char *argv[])
{
    // Decided before any application object exists, because parent and child need different
    // preparations and a process can have only one such object.
    if (qEnvironmentVariableIsSet("KEL_SCREEN_CHILD")) {
        // As the program's main does before its application object.
        const QString said = kel::dropUnusableScaleFactor();
        // Goes to standard error, which the parent collects, so the message is seen when the child
        // fails.
        if (!said.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(said));
        // Qt reads the scale factor while this object is made, so an unusable one has to be dealt
        // with before this line.
        QApplication app(argc, argv);
        OnThisScreen checks;
        return QTest::qExec(&checks, argc, argv);
    }
    QApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
