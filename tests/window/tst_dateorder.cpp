// SPDX-License-Identifier: GPL-3.0-or-later
// The date editor's fields in the order the user's language writes a date:
// where they stand, the punctuation between them, the way Tab, Shift+Tab and
// Enter go through them, a date typed in that order, and what the X server
// shows of it. The locale is read once per process, so each row runs this
// program again as a child ("KEL_DATEORDER_CHILD") under a LANG of its own,
// with the locale made by localedef in a private LOCPATH, on a virtual X
// server of its own.
#include "kelfixture.h"
#include "redrawcheck.h"
#include "screenreading.h"
#include "viewcontrols.h"
#include "xsession.h"

#include "../support/languagechild.h"

#include "drawing/logicalspace.h"
#include "window/clientarea.h"
#include "window/dateeditorpanel.h"
#include "window/language.h"

#include <QAccessible>
#include <QApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <array>

using namespace kel;
using kel::test::fieldLabel;
using kel::test::KelFixture;
using kel::test::settledScreen;
using kel::test::XSession;

namespace {

constexpr const char *TranslationsDir = KEL_QM_DIR;

struct Row
{
    const char *name;
    const char *lang;
    // The birth date's fields from left to right, by label number (1 month,
    // 2 day, 3 year); the start date's are the same three plus 3.
    std::array<int, 3> order;
    // The punctuation the user sees between the first and second and between
    // the second and third field of a date ("," of "March 15, 1960", "." of
    // "15. März 1960").
    std::array<bool, 2> marks;
    // The separator controls a translated view has beside its fields.
    std::array<const char *, 2> separatorTexts;
    // May typed by its name in the language (in English letters, "Mai" would
    // end on March).
    const char *may;
};

const Row Rows[] = {
        {"C", "C", {1, 2, 3}, {false, true}, {nullptr, nullptr}, "May"},
        {"en_US", "en_US.UTF-8", {1, 2, 3}, {false, true}, {nullptr, nullptr}, "may"},
        {"de_DE", "de_DE.UTF-8", {2, 1, 3}, {true, false}, {".", nullptr}, "Mai"},
        {"fr_FR", "fr_FR.UTF-8", {2, 1, 3}, {false, false}, {nullptr, nullptr}, "mai"},
};

const Row &rowNamed(const QString &name)
{
    for (const Row &r : Rows)
        if (name == QLatin1String(r.name))
            return r;
    qFatal("no row %s", qPrintable(name));
}

// The six fields by label number in the order the row has them on screen.
QList<int> visualOrder(const Row &r)
{
    QList<int> all;
    for (int date : {0, 3})
        for (int n : r.order)
            all << date + n;
    return all;
}

int numberOf(DateField f)
{
    return indexOf(f) + 1;
}

// Whether any pixel of the rectangle is the white the texts are drawn in.
bool whiteIn(const QImage &image, const QRect &r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                return true;
    return false;
}

} // namespace

// The checks of one language, run in the child on its X server.
class InThisLanguage : public QObject
{
    Q_OBJECT
public:
    InThisLanguage() : row_(rowNamed(qEnvironmentVariable("KEL_DATEORDER_CHILD"))) { }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        installTranslations(QLatin1String(TranslationsDir));
    }

    // The fields stand in the language's order with room between them, each
    // holds the widest text it can show, and the row stays inside the view's
    // panel; at the window's first size and at its smallest, where the
    // labels' fixed point size takes the most of the panel.
    void fieldsInTheLanguagesOrder_data()
    {
        QTest::addColumn<bool>("smallest");
        QTest::newRow("first size") << false;
        QTest::newRow("smallest size") << true;
    }
    void fieldsInTheLanguagesOrder()
    {
        QFETCH(bool, smallest);
        KelFixture f;
        MainWindow &w = f.start();
        if (smallest) {
            w.resize(w.minimumSize());
            QTRY_COMPARE(w.size(), w.minimumSize());
        }
        w.openDates();
        kel::test::settle(w);
        const QRect panel = w.clientArea()->toWidget(QRectF(242, 86, 148, 150));
        const QList<int> expected = visualOrder(row_);
        for (int date : {0, 1}) {
            QList<int> fields = expected.mid(date * 3, 3);
            QList<int> byX = fields;
            std::sort(byX.begin(), byX.end(),
                      [&w](int a, int b) { return fieldLabel(w, a)->x() < fieldLabel(w, b)->x(); });
            QCOMPARE(byX, fields);
            for (int k = 0; k < 3; ++k) {
                const QRect r = fieldLabel(w, fields[k])->geometry();
                QVERIFY2(panel.contains(r), qPrintable(QString::number(fields[k])));
                if (k > 0)
                    QVERIFY2(fieldLabel(w, fields[k - 1])->geometry().right() < r.left(),
                             qPrintable(QStringLiteral("fields %1 and %2 touch")
                                                .arg(fields[k - 1])
                                                .arg(fields[k])));
            }
        }
        // The widest texts of each kind, in the fields of the start date.
        const std::pair<int, QStringList> widest[] = {
                {4, DateEditorPanel::monthFieldSamples()},
                {5, {QStringLiteral("28"), QStringLiteral("31")}},
                {6, {QStringLiteral("1600"), QStringLiteral("2200")}}};
        for (const auto &[number, texts] : widest) {
            ClickLabel *label = fieldLabel(w, number);
            for (const QString &text : texts) {
                const double needed = QFontMetricsF(label->font()).horizontalAdvance(text);
                QVERIFY2(needed <= label->width() + 1,
                         qPrintable(QStringLiteral("\"%1\" needs %2 px, field %3 is %4 px wide")
                                            .arg(text)
                                            .arg(needed)
                                            .arg(number)
                                            .arg(label->width())));
            }
        }
    }

    // The punctuation as the user sees it: white marks on the screen in the
    // gaps between the fields where the language writes them, and plain panel
    // where it writes a blank. A translated view has its punctuation as
    // controls beside the fields, which must not reach into them.
    void punctuationBetweenTheFields()
    {
        KelFixture f;
        MainWindow &w = f.start();
        w.openDates();
        const QImage shown = settledScreen(w);
        const QList<int> fields = visualOrder(row_);
        for (int date : {0, 1}) {
            for (int gap = 0; gap < 2; ++gap) {
                const QRect left = fieldLabel(w, fields[date * 3 + gap])->geometry();
                const QRect right = fieldLabel(w, fields[date * 3 + gap + 1])->geometry();
                const QRect between(QPoint(left.right() + 1, left.top()),
                                    QPoint(right.left() - 1, left.bottom()));
                QVERIFY2(between.isValid(), "the fields touch");
                QVERIFY2(whiteIn(shown, between) == row_.marks[gap],
                         qPrintable(QStringLiteral("date %1, between fields %2 and %3")
                                            .arg(date + 1)
                                            .arg(fields[date * 3 + gap])
                                            .arg(fields[date * 3 + gap + 1])));
                const auto *separator = w.findChild<QLabel *>(
                        QStringLiteral("dateSeparator%1").arg(date * 2 + gap + 1));
                const char *text = row_.separatorTexts[gap];
                QCOMPARE(separator != nullptr, text != nullptr);
                if (!separator)
                    continue;
                QCOMPARE(separator->text(), QString::fromUtf8(text));
                QCOMPARE(separator->textFormat(), Qt::PlainText);
                QVERIFY(separator->isVisible());
                QVERIFY2(between.contains(separator->geometry()),
                         qPrintable(QStringLiteral("separator %1 reaches into a field")
                                            .arg(date * 2 + gap + 1)));
            }
        }
        // Gone with the view.
        QTest::mouseClick(kel::test::datesOkButton(w), Qt::LeftButton);
        kel::test::settle(w);
        for (auto *separator : w.findChildren<QLabel *>(QRegularExpression("^dateSeparator")))
            QVERIFY(!separator->isVisible());
    }

    // A screen reader going through the view's controls meets the fields in
    // the order they stand.
    void screenReaderMeetsTheFieldsAsTheyStand()
    {
        KelFixture f;
        MainWindow &w = f.start();
        w.openDates();
        kel::test::settle(w);
        QAccessibleInterface *area = QAccessible::queryAccessibleInterface(w.clientArea());
        QVERIFY(area);
        QList<int> met;
        for (int i = 0; i < area->childCount(); ++i) {
            const QObject *o = area->child(i)->object();
            const QString name = o ? o->objectName() : QString();
            if (name.startsWith(QLatin1String("dateFieldLabel")))
                met << name.mid(int(qstrlen("dateFieldLabel"))).toInt();
        }
        QCOMPARE(met, visualOrder(row_));
    }

    // Tab and Enter go to the field on the right, on to the other date and
    // round; Shift+Tab goes back the same way; the bar always adjusts the
    // field selected. The view opens on the start date's first field.
    void tabGoesThroughTheFieldsAsTheyStand_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("step");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 1;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << -1;
    }
    void tabGoesThroughTheFieldsAsTheyStand()
    {
        QFETCH(int, key);
        QFETCH(int, step);
        KelFixture f;
        MainWindow &w = f.start();
        w.openDates();
        kel::test::settle(w);
        const QList<int> order = visualOrder(row_);
        int at = 3; // the start date's first field
        QCOMPARE(numberOf(kel::test::dateEditor(w)->currentField()), order[at]);
        AdjustBar *bar = kel::test::adjustBar(w);
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(bar, Qt::Key(key),
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            at = (at + step + 6) % 6;
            const DateField now = kel::test::dateEditor(w)->currentField();
            QCOMPARE(numberOf(now), order[at]);
            QCOMPARE(bar->value(), fieldValue(w.dates(), now));
            QCOMPARE(bar->maximum(), adjustBarRangeFor(w.dates(), now).maximum);
            QCOMPARE(bar->accessibleDescription(), fieldLabel(w, now)->accessibleName());
        }
        QCOMPARE(at, 3);
    }

    // A birth date typed field by field in the language's order, from the
    // field the view opens on: Tab to the birth date's first field, its
    // number or the month's name, Tab, and so on. OK confirms it; the settings file has it as
    // month, day, year in numbers whatever the language. What the X server
    // then shows of the view is what a fresh paint of it shows.
    void dateTypedInTheLanguagesOrder()
    {
        KelFixture f;
        MainWindow &w = f.start();
        w.openDates();
        kel::test::settle(w);
        DateEditorPanel *editor = kel::test::dateEditor(w);
        editor->setTypingClock([] { return std::int64_t(0); });
        AdjustBar *bar = kel::test::adjustBar(w);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(bar, Qt::Key_Tab);
        const QString typed[] = {QString::fromLatin1(row_.may), QStringLiteral("24"),
                                 QStringLiteral("1975")}; // month, day, year
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(numberOf(editor->currentField()), row_.order[k]);
            QTest::keyClicks(bar, typed[row_.order[k] - 1]);
            QTest::keyClick(bar, Qt::Key_Tab);
        }
        QCOMPARE(w.dates().birth, kel::test::calendarDate(5, 24, 1975));
        QCOMPARE(fieldLabel(w, 2)->text(), QStringLiteral("24"));
        QCOMPARE(fieldLabel(w, 3)->text(), QStringLiteral("1975"));
        QCOMPARE(fieldLabel(w, 1)->text(), monthAbbrevText(5));

        const QImage shown = settledScreen(w);
        const QImage fresh = kel::test::freshScreen(w);
        QVERIFY2(kel::test::blotGone(fresh), "no fresh paint was made");
        ClientArea *area = w.clientArea();
        const QRect panel = area->toWidget(QRectF(242, 86, 148, 150));
        QCOMPARE(shown.copy(panel), fresh.copy(panel));

        QTest::mouseClick(kel::test::datesOkButton(w), Qt::LeftButton);
        QVERIFY(!editor->dateErrorShown());
        QCOMPARE(w.dates().birth, kel::test::calendarDate(5, 24, 1975));
        w.exitProgram();
        QCOMPARE(f.readFile("kel.ini"),
                 QByteArray("5,24,1975\r\n5,24,1975\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"));
    }

private:
    const Row &row_;
};

class TestDateOrder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(locales_.isValid()); }

    void window_data()
    {
        QTest::addColumn<QString>("row");
        for (const Row &r : Rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name);
    }
    void window()
    {
        QFETCH(QString, row);
        if (!locales_.canMake())
            QSKIP(kel::test::PrivateLocales::CannotMake);
        const QString missing = XSession::missing({QStringLiteral("Xvfb")});
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        const Row &r = rowNamed(row);
        const QString lang = QString::fromLatin1(r.lang);
        const QString why = locales_.make(lang);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        XSession session;
        QVERIFY2(session.start(QStringLiteral("1280x1024")), qPrintable(session.why()));

        QProcessEnvironment env = kel::test::onXServer(session.environment());
        kel::test::setLanguage(env, lang, locales_.path());
        env.insert(QStringLiteral("KEL_DATEORDER_CHILD"), row);
        const kel::test::ChildRun run = kel::test::runSelf(env, 300000);
        QVERIFY2(run.succeeded,
                 qPrintable(
                         QStringLiteral("%1 failed:\n%2").arg(row, QString::fromUtf8(run.output))));
    }

private:
    kel::test::PrivateLocales locales_;
};

int main(int argc, char *argv[])
{
    return kel::test::runChildOrParent<InThisLanguage, TestDateOrder>(argc, argv,
                                                                      "KEL_DATEORDER_CHILD");
}

#include "tst_dateorder.moc"
