// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark desktop theme every text stays readable: where the program
// fixes a background it fixes the text colour on it, and where it leaves
// both to the theme the theme's own pair is used.
#include "kelfixture.h"
#include "redrawcheck.h"

#include "window/aboutbox.h"
#include "window/clientarea.h"
#include "window/helpwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>

using kel::MainWindow;
using kel::test::KelFixture;

namespace {

double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast any text may have. The window's own pairs (white on
// the selected date field's red, 4:1) are its design and stay; a theme's
// colour on a colour of the program's (light text on the About box's grey,
// 1.6:1) is well below.
constexpr double ReadableContrast = 3.0;

// A dark theme as desktops give it: light text on dark grounds in every role.
QPalette darkPalette()
{
    QPalette p;
    const QColor ground(53, 53, 53), field(35, 35, 35), text(235, 235, 235);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, ground);
        p.setColor(g, QPalette::WindowText, g == QPalette::Disabled ? QColor(128, 128, 128) : text);
        p.setColor(g, QPalette::Base, field);
        p.setColor(g, QPalette::AlternateBase, ground);
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Button, ground);
        p.setColor(g, QPalette::ButtonText, g == QPalette::Disabled ? QColor(128, 128, 128) : text);
        p.setColor(g, QPalette::ToolTipBase, field);
        p.setColor(g, QPalette::ToolTipText, text);
        p.setColor(g, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(g, QPalette::HighlightedText, Qt::black);
        p.setColor(g, QPalette::Link, QColor(120, 170, 255));
        p.setColor(g, QPalette::Light, ground.lighter(150));
        p.setColor(g, QPalette::Dark, ground.darker(150));
        p.setColor(g, QPalette::Mid, ground.darker(120));
        p.setColor(g, QPalette::Shadow, Qt::black);
    }
    return p;
}

// The colour a widget's text stands on: its own fill, else that of the
// nearest filled widget it lies on, else the client area's drawn ground.
QColor groundUnder(const QWidget *w, const kel::ClientArea *area)
{
    for (const QWidget *at = w; at; at = at->parentWidget()) {
        if (at == area) {
            const QPoint centre = w->mapTo(area, w->rect().center());
            const QImage &surface = area->surface();
            return surface.pixelColor(centre * surface.devicePixelRatio());
        }
        if (at->autoFillBackground() || at->isWindow())
            return at->palette().color(at->backgroundRole());
    }
    return QApplication::palette().color(QPalette::Window);
}

// Every text of the window or dialog, visible or not (views share controls),
// against the ground it is drawn on. A disabled control's text is meant to
// stand back.
void checkTextsReadable(QWidget *top, const kel::ClientArea *area, const QString &where)
{
    QList<QWidget *> all = top->findChildren<QWidget *>();
    all.prepend(top);
    for (QWidget *w : all) {
        if (!w->isEnabled())
            continue;
        QColor text, ground;
        QString what;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->text().isEmpty())
                continue;
            text = b->palette().color(QPalette::ButtonText);
            ground = b->palette().color(QPalette::Button);
            what = b->text();
        } else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w)
                   || qobject_cast<QPlainTextEdit *>(w)) {
            text = w->palette().color(QPalette::Text);
            ground = w->palette().color(QPalette::Base);
            what = w->objectName();
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->text().isEmpty())
                continue;
            text = l->palette().color(l->foregroundRole());
            ground = groundUnder(l, area);
            what = l->text().left(40);
        } else {
            continue;
        }
        QVERIFY2(contrast(text, ground) >= ReadableContrast,
                 qPrintable(QStringLiteral("%1: \"%2\" (%3) is %4 on %5, contrast %6:1")
                                    .arg(where, what, w->objectName(), text.name(), ground.name())
                                    .arg(contrast(text, ground), 0, 'f', 2)));
    }
}

} // namespace

class TestDarkTheme : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }

    void mainWindowTextsReadable()
    {
        KelFixture f;
        MainWindow &w = f.start();
        // With the toolbar's tip up.
        QTest::mouseMove(kel::test::toolButton(w, 1));
        QTRY_VERIFY_WITH_TIMEOUT(kel::test::tipLabelOf(w)->isVisible(), 10000);
        checkTextsReadable(&w, w.clientArea(), QStringLiteral("idle view"));
        w.openDates();
        kel::test::settle(w);
        checkTextsReadable(&w, w.clientArea(), QStringLiteral("date view"));
        w.confirmDates();
        w.openInformation();
        kel::test::settle(w);
        checkTextsReadable(&w, w.clientArea(), QStringLiteral("information view"));
        w.openPlot();
        kel::test::settle(w);
        checkTextsReadable(&w, w.clientArea(), QStringLiteral("plot view"));
    }

    // The version and licence lines stand on the box's own grey: read back
    // from the box as it is drawn.
    void aboutBoxReadable()
    {
        KelFixture f;
        MainWindow &w = f.start();
        QImage shot;
        QRect lines;
        QTimer inLoop;
        inLoop.setSingleShot(true);
        connect(&inLoop, &QTimer::timeout, &w, [&] {
            kel::AboutBox *about = w.about();
            if (!about)
                return;
            [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(about);
            checkTextsReadable(about, nullptr, QStringLiteral("About box"));
            shot = about->grab().toImage();
            const auto *label = about->findChild<QLabel *>(QStringLiteral("versionLabel"));
            if (label)
                lines = QRect(label->mapTo(about, QPoint(0, 0)), label->size());
            about->done(QDialog::Accepted);
        });
        inLoop.start(0);
        w.showAbout();
        QVERIFY(!shot.isNull() && !lines.isEmpty());
        const double ratio = shot.devicePixelRatio();
        const QRect px(lines.topLeft() * ratio, lines.size() * ratio);
        // The ground is the box's grey, the text whatever stands out most.
        const QColor ground = shot.pixelColor(px.topLeft());
        double best = 1;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                best = std::max(best, contrast(shot.pixelColor(x, y), ground));
        QVERIFY2(best >= ReadableContrast,
                 qPrintable(QStringLiteral("the version lines reach %1:1 on %2")
                                    .arg(best, 0, 'f', 2)
                                    .arg(ground.name())));
    }

    // The find field's "not found" colours go again with the next match.
    void helpWindowReadable()
    {
        KelFixture f;
        MainWindow &w = f.start();
        w.showHelpContents();
        kel::HelpWindow *help = w.help();
        QVERIFY(help);
        checkTextsReadable(help, nullptr, QStringLiteral("help window"));
        help->openFind();
        auto *field = help->findChild<QLineEdit *>(QStringLiteral("findField"));
        QVERIFY(field);
        field->setText(QStringLiteral("no such text anywhere"));
        QVERIFY(!help->findNext());
        checkTextsReadable(help, nullptr, QStringLiteral("help window, not found"));
        field->setText(QStringLiteral("Kelvane"));
        QVERIFY(help->findNext());
        checkTextsReadable(help, nullptr, QStringLiteral("help window, found again"));
        help->close();
    }
};

QTEST_MAIN(TestDarkTheme)
#include "tst_darktheme.moc"
