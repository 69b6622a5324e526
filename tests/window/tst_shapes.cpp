// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in windows of every shape: each stays at the same
// place in its row and its box whether the window is tall, wide or of the
// layout's own proportions, on the real screen, on the canvas and in the
// chart picture; and the axis label "High" keeps inside the window and the
// picture.
//
// The pixels are read back from a real X server (Xvfb, started here); the
// checks run in a child process on it, since the platform is chosen before
// the application object exists.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "redrawcheck.h"

#include "drawing/logicalspace.h"
#include "drawing/textgrid.h"
#include "window/chartpicture.h"
#include "window/clientarea.h"
#include "window/plotview.h"

#include "xsession.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>
#include <cmath>
#include <cstdio>

using namespace kel;
using kel::test::KelFixture;

using kel::test::XSession;

namespace {

// The screen the child's X server has: large enough for every shape.
constexpr int ScreenWidth = 3840, ScreenHeight = 2160;

// The window proportions the layout was made for, where a line of the
// window's font fills a row: the place of every text there is the one it
// must keep at other shapes.
const QSize LayoutShape(1280, 700);

// Where a text is looked for and what it must stay inside: its row (or the
// box it stands in), in logical units.
struct Probe
{
    QString name;
    QColor colour, background;
    QRectF row;       // the row the text stands in: its ink's place is measured against it
    double rowPoints; // the font size of the text, relative to the window's (1 or 0.75)
    double margin;    // how far above and below the row the text is looked for
};

// Whether a pixel is a shade between a background and a text's colour, at
// least halfway to the text's: the text's own smoothed pixels, not those of
// a neighbour in another colour.
bool isInk(const QColor &c, const QColor &colour, const QColor &background)
{
    const double d[3] = {double(colour.red() - background.red()),
                         double(colour.green() - background.green()),
                         double(colour.blue() - background.blue())};
    const double p[3] = {double(c.red() - background.red()), double(c.green() - background.green()),
                         double(c.blue() - background.blue())};
    const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double t = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / length;
    double off = 0;
    for (int k = 0; k < 3; ++k)
        off += (p[k] - t * d[k]) * (p[k] - t * d[k]);
    return t >= 0.5 && std::sqrt(off) < 48;
}

// The ink of a text: the bounding box of its pixels in a logical rectangle.
QRect inkIn(const QImage &img, const QRectF &logical, const QColor &colour, const QColor &background)
{
    const double sx = pixelsPerUnitX(img.width()), sy = pixelsPerUnitY(img.height());
    const QRect r = QRect(QPoint(static_cast<int>(std::floor(logical.left() * sx)),
                                 static_cast<int>(std::floor(logical.top() * sy))),
                          QPoint(static_cast<int>(std::ceil(logical.right() * sx)) - 1,
                                 static_cast<int>(std::ceil(logical.bottom() * sy)) - 1))
                            .intersected(img.rect());
    QRect ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (isInk(c, colour, background))
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

// The row's band in the image's pixels.
QRectF band(const QImage &img, const QRectF &logical)
{
    const double sx = pixelsPerUnitX(img.width()), sy = pixelsPerUnitY(img.height());
    return {logical.left() * sx, logical.top() * sy, logical.width() * sx, logical.height() * sy};
}

// What one picture shows of a text: its ink's middle from the row's middle,
// in lines of its font (the same at every shape where the text keeps its
// place), and whether the ink lies inside its row.
struct Placed
{
    double fromMiddle = 0;
    bool insideRow = false;
    QRect ink;
    QRectF row;
};

class Shapes
{
public:
    explicit Shapes(KelFixture &f) : w(f.start())
    {
        w.activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&w);
    }

    // The window at this size (an empty one: its smallest), at the screen's corner.
    void resize(QSize size)
    {
        w.resize(size.isEmpty() ? QSize(100, 80) : size);
        w.move(0, 0);
        QCoreApplication::processEvents();
        kel::test::settle(w);
    }

    // What the X server shows of the client area.
    QImage screen() const
    {
        ClientArea *a = w.clientArea();
        const QPoint g = a->mapToGlobal(QPoint(0, 0));
        return a->screen()->grabWindow(0, g.x(), g.y(), a->width(), a->height()).toImage();
    }
    QImage canvas() const { return w.clientArea()->surface().copy(); }
    QImage picture() const
    {
        return chartImage(w.plotView()->pictureSource(), w.clientArea()->devicePixelRatioF());
    }

    double lineHeight(double relativePoints) const
    {
        QFont f = w.clientArea()->font();
        f.setPointSizeF(w.baseFontSize() * relativePoints);
        return QFontMetricsF(f).height() * w.clientArea()->devicePixelRatioF();
    }
    // A text's width in logical units in the window's font (or a part of it).
    double width(const char *text, double relativePoints = 1) const
    {
        Canvas &c = w.clientArea()->canvas();
        c.setFontSize(w.baseFontSize() * relativePoints);
        const double units = c.textWidth(text);
        c.setFontSize(w.baseFontSize());
        return units;
    }

    Placed place(const QImage &img, const Probe &p, const QRectF &where) const
    {
        Placed out;
        out.ink = inkIn(img, where, p.colour, p.background);
        out.row = band(img, p.row);
        if (out.ink.isEmpty())
            return out;
        const double inkMiddle = (out.ink.top() + out.ink.bottom() + 1) / 2.0;
        out.fromMiddle = (inkMiddle - out.row.center().y()) / lineHeight(p.rowPoints);
        out.insideRow = out.ink.top() >= std::floor(out.row.top()) - 1
                && out.ink.bottom() <= std::ceil(out.row.bottom()) + 1;
        return out;
    }

    // Every text of the date view and the plot view, where each picture of
    // it shows it.
    QMap<QString, Placed> measure()
    {
        QMap<QString, Placed> out;
        const auto look = [&](const QString &source, const QImage &img, const Probe &p,
                              const QRectF &where) {
            out[source + QLatin1Char('/') + p.name] = place(img, p, where);
        };
        // Across a text's first letters only, none of which reaches below
        // the line: its ink's middle is then the same for any width of it.
        const auto across = [&](const Probe &p, double left, const char *letters) {
            return QRectF(left, p.row.top() - p.margin, width(letters, p.rowPoints),
                          p.row.height() + 2 * p.margin);
        };

        w.openDates();
        kel::test::settle(w);
        {
            const QImage screenImg = screen(), canvasImg = canvas();
            const double centre = 31 + 19 / 2.0;
            const QColor panel(0, 0, 128);
            const Probe heading {QStringLiteral("CHANGE DATES"),    Qt::yellow, panel,
                                 QRectF(240, cellY(7.75), 152, 14), 1,          3};
            const Probe birth {QStringLiteral("Birth:"),       Qt::cyan, panel,
                               QRectF(240, cellY(9), 152, 14), 1,        3};
            const Probe change {QStringLiteral("Change:"),         Qt::yellow, panel,
                                QRectF(240, cellY(13.5), 152, 14), 1,          3};
            const Probe comma {QStringLiteral("comma"),       Qt::white, panel,
                               QRectF(322, cellY(10), 6, 14), 1,         3};
            for (const auto &[source, img] : {std::pair {QStringLiteral("screen"), screenImg},
                                              std::pair {QStringLiteral("canvas"), canvasImg}}) {
                look(source, img, birth, across(birth, cellX(centre) - width("Birth:") / 2, "Bi"));
                look(source, img, change,
                     across(change, cellX(centre) - width("Change:") / 2, "Ch"));
                w.clientArea()->canvas().setBold(true);
                look(source, img, heading,
                     across(heading, cellX(centre) - width("CHANGE DATES") / 2, "CHA"));
                w.clientArea()->canvas().setBold(false);
                // The comma alone: the year's label begins at 328.
                look(source, img, comma, QRectF(cellX(41.5), cellY(10) - 3, 328 - cellX(41.5), 20));
            }
            // The comma against the day before it: its foot a little below
            // the digits' foot, as in "15, 1960", not halfway up them.
            const Probe day {QStringLiteral("birth day"),    Qt::white, panel,
                             QRectF(304, cellY(10), 24, 14), 1,         0};
            const Placed digits = place(screenImg, day, QRectF(304, cellY(10), 20, 14));
            Placed foot = out[QStringLiteral("screen/comma")];
            foot.fromMiddle = (foot.ink.bottom() - digits.ink.bottom()) / lineHeight(1);
            foot.insideRow = !digits.ink.isEmpty() && !foot.ink.isEmpty();
            out[QStringLiteral("screen/comma's foot against the day's")] = foot;
        }
        datesOkButton()->click();
        kel::test::settle(w);

        w.openPlot();
        kel::test::settle(w);
        const QImage screenImg = screen(), canvasImg = canvas(), pictureImg = picture();
        // Texts in boxes are looked for inside their boxes only, texts on
        // the background a little above and below their rows too.
        const QColor plotBackground(255, 255, 224), darkRed(128, 0, 0), blue(0, 0, 128);
        const Probe physical {QStringLiteral("Physical"), Qt::white, Qt::black,
                              QRectF(36, 8, 432, 27),     1,         0};
        const Probe birthDate {QStringLiteral("Birth Date:"),  Qt::yellow, Qt::black,
                               QRectF(474, cellY(2), 155, 14), 1,          3};
        const Probe start {QStringLiteral("Start:"), Qt::yellow, darkRed,
                           QRectF(61, 333, 100, 13), 1,          0};
        const Probe end {QStringLiteral("End:"),    Qt::yellow, darkRed,
                         QRectF(293, 333, 100, 13), 1,          0};
        // The current day is the window's first: its label at column 9.
        const Probe marker {QStringLiteral("marker's date"), Qt::white, blue,
                            QRectF(61, 308, 60, 13),         1,         0};
        const Probe high {QStringLiteral("High"),      Qt::black, plotBackground,
                          QRectF(0, cellY(6), 34, 14), 1,         3};
        const Probe crit {QStringLiteral("Crit"),       Qt::black, plotBackground,
                          QRectF(0, cellY(14), 34, 14), 1,         3};
        const Probe weekday {QStringLiteral("day panel's weekday"),
                             Qt::white,
                             Qt::black,
                             QRectF(476, 84, 152, 14),
                             1,
                             0};
        const Probe small {QStringLiteral("Small"),
                           Qt::cyan,
                           Qt::black,
                           QRectF(474, cellY(19.25), 54, 10.5),
                           0.75,
                           1};
        const auto plotTexts = [&](const QString &source, const QImage &img, bool labels,
                                   bool controls) {
            look(source, img, physical, across(physical, cellX(15), "Ph"));
            look(source, img, birthDate,
                 across(birthDate, cellX(70) - width("Birth Date:") / 2, "Bi"));
            look(source, img, start, across(start, cellX(9), "St"));
            look(source, img, end, across(end, cellX(38), "En"));
            look(source, img, marker, across(marker, cellX(9), "Dec"));
            const double highLeft = std::max(1.0, cellX(5) - width("High"));
            look(source, img, high, across(high, highLeft, "H"));
            look(source, img, crit, across(crit, cellX(5) - width("Crit"), "Cr"));
            if (labels) {
                // "Tuesday" for December 22, 2026: its first letters.
                const QString name = w.findChild<QLabel *>(QStringLiteral("dayPanel0"))->text();
                look(source, img, weekday,
                     across(weekday, cellX(70) - width(qPrintable(name)) / 2,
                            qPrintable(name.left(2))));
            }
            if (controls)
                look(source, img, small, across(small, cellX(61), "Sma"));
        };
        plotTexts(QStringLiteral("screen"), screenImg, true, true);
        plotTexts(QStringLiteral("canvas"), canvasImg, false, true);
        plotTexts(QStringLiteral("picture"), pictureImg, true, false);
        kel::test::plotWidgets(w).okButton->click();
        kel::test::settle(w);
        return out;
    }

    QPushButton *datesOkButton() const
    {
        return w.findChild<QPushButton *>(QStringLiteral("datesOkButton"));
    }

    MainWindow &w;
};

} // namespace

// The checks, made in the child on the X server.
class OnTheServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void textsKeepTheirPlace_data()
    {
        QTest::addColumn<QSize>("shape");
        QTest::newRow("the smallest window") << QSize();
        QTest::newRow("the layout's own shape, 1280x700") << LayoutShape;
        QTest::newRow("a 1280x1024 screen's window, 1152x922") << QSize(1152, 922);
        QTest::newRow("half a 1920x1080 screen, 960x1040") << QSize(960, 1040);
        QTest::newRow("tall and narrow, 500x1000") << QSize(500, 1000);
        QTest::newRow("wide and low, 1920x600") << QSize(1920, 600);
        QTest::newRow("a whole 4K screen, 3840x2160") << QSize(3840, 2160);
    }
    void textsKeepTheirPlace()
    {
        QFETCH(QSize, shape);
        KelFixture f;
        Shapes s(f);
        s.resize(LayoutShape);
        const QMap<QString, Placed> there = s.measure();
        s.resize(shape);
        const QMap<QString, Placed> here = s.measure();
        const QString size = QStringLiteral("%1x%2, font %3 pt")
                                     .arg(s.w.clientArea()->width())
                                     .arg(s.w.clientArea()->height())
                                     .arg(s.w.baseFontSize());
        QStringList failed;
        for (auto it = here.cbegin(); it != here.cend(); ++it) {
            const Placed &p = it.value(), &layout = there.value(it.key());
            const QString what = QStringLiteral("%1 at %2: ink %3,%4 %5x%6 in a row %7..%8")
                                         .arg(it.key(), size)
                                         .arg(p.ink.x())
                                         .arg(p.ink.y())
                                         .arg(p.ink.width())
                                         .arg(p.ink.height())
                                         .arg(p.row.top())
                                         .arg(p.row.bottom());
            if (p.ink.isEmpty() || p.ink.height() < 2) {
                failed << what + QStringLiteral(": no ink");
                continue;
            }
            if (!p.insideRow)
                failed << what + QStringLiteral(": outside its row");
            // The same place as at the layout's shape, to a pixel or two of
            // rounding and a tenth of a line.
            const double line = s.lineHeight(it.key().endsWith(QLatin1String("Small")) ? 0.75 : 1);
            if (std::abs(p.fromMiddle - layout.fromMiddle) > 0.1 + 1.5 / line)
                failed << what
                                + QStringLiteral(": %1 lines from the row's middle, %2 at the "
                                                 "layout's shape")
                                          .arg(p.fromMiddle, 0, 'f', 3)
                                          .arg(layout.fromMiddle, 0, 'f', 3);
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    }

    void highKeepsInsideTheWindowAndThePicture_data()
    {
        QTest::addColumn<QSize>("shape");
        QTest::newRow("a 1280x1024 screen's window, 1152x922") << QSize(1152, 922);
        QTest::newRow("a 1024x768 screen's window, 922x691") << QSize(922, 691);
        QTest::newRow("a 4:3 window of 1600x1200") << QSize(1600, 1200);
        QTest::newRow("the smallest window") << QSize();
        QTest::newRow("wide, where it always fitted: 1920x600") << QSize(1920, 600);
    }
    void highKeepsInsideTheWindowAndThePicture()
    {
        QFETCH(QSize, shape);
        KelFixture f;
        Shapes s(f);
        s.resize(shape);
        s.w.openPlot();
        kel::test::settle(s.w);
        const QImage screen = s.screen(), picture = s.picture();
        QCOMPARE(picture.size(), screen.size());
        // Left of the plot frame, in the row of "High".
        const QRectF room(0, cellY(6) - 4, 34, 22);
        const QColor background(255, 255, 224);
        const QRect onScreen = inkIn(screen, room, Qt::black, background);
        const QString where = QStringLiteral("%1x%2: ink of \"High\" at %3..%4")
                                      .arg(screen.width())
                                      .arg(screen.height())
                                      .arg(onScreen.left())
                                      .arg(onScreen.right());
        QVERIFY2(!onScreen.isEmpty(), qPrintable(where));
        // Its first column of ink is inside the window, not on its edge.
        QVERIFY2(onScreen.left() >= 1, qPrintable(where));
        // And the picture holds every pixel of ink the screen shows there.
        const QRect r = onScreen.adjusted(-2, -2, 2, 2).intersected(screen.rect());
        int missing = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(screen.pixel(x, y)) < 160 && qGray(picture.pixel(x, y)) >= 160)
                    ++missing;
        QVERIFY2(missing == 0,
                 qPrintable(where
                            + QStringLiteral(": %1 of its pixels not in the picture").arg(missing)));
        QCOMPARE(inkIn(picture, room, Qt::black, background), onScreen);
    }
};

class TestShapes : public QObject
{
    Q_OBJECT
private slots:
    void onARealXServer()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed (scripts/setup --test installs it)");
        XSession session;
        QVERIFY2(session.start(QStringLiteral("%1x%2").arg(ScreenWidth).arg(ScreenHeight)),
                 qPrintable(session.why()));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_SCALE_FACTOR", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        const QProcessEnvironment onServer = session.environment();
        for (const QString &name : onServer.keys())
            env.insert(name, onServer.value(name));
        env.insert(QStringLiteral("KEL_SHAPES_CHILD"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(400000);
        if (!ended)
            child.kill();
        const QByteArray out = child.readAll();
        if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            // Whole: a failed check lists every text out of its place.
            std::fputs(out.constData(), stderr);
            QFAIL("the checks on the X server failed (their output above)");
        }
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KEL_SHAPES_CHILD")) {
        OnTheServer checks;
        return QTest::qExec(&checks, argc, argv);
    }
    TestShapes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shapes.moc"
