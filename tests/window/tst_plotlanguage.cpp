// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view in the user's language, on a virtual X server: the day
// panel, the legend, the panel's headings, the Start and End labels and what
// a screen reader is told, read back from the real window; every text inside
// its box as the window draws it, in the window's usual shape and in a 4:3
// one, where the font is largest for the chart's width; and the screen
// against a fresh paint of the texts expected. Each language runs in a child
// process under LANG, with its locale made by localedef in a private LOCPATH.
#include "../support/recordingcanvas.h"
#include "kelfixture.h"
#include "plotwidgets.h"
#include "redrawcheck.h"
#include "xsession.h"

#include "../support/languagechild.h"

#include "drawing/chart.h"
#include "drawing/logicalspace.h"
#include "drawing/viewlayouts.h"
#include "window/chartpicture.h"
#include "window/clientarea.h"
#include "window/language.h"
#include "window/plottexts.h"
#include "window/plotview.h"
#include "window/qtcanvas.h"
#include "window/screenplace.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <map>
#include <set>

using namespace kel;
using kel::test::KelFixture;
using kel::test::XSession;

namespace {

constexpr const char *TranslationsDir = KEL_QM_DIR;

// The fixture's birth (March 15, 1960) and today (December 22, 2026, a
// Tuesday): the chart runs from that day to February 10, 2027.
const CalendarDate Birth {3, 15, 1960};
const CalendarDate Start {12, 22, 2026};
const CalendarDate End {2, 10, 2027};

struct Row
{
    const char *name;
    const char *lang; // LANG
    bool translated;
    PlotFrameTexts frame;
    const char *startCaption;
    const char *endCaption;
    const char *startShort; // the Start label's and the marker's date
    const char *endShort;
    const char *weekday; // the current day's, as the panel shows it
    const char *date;
    // The seven states, in the model's order: High, Positive-Rising,
    // Positive-Dropping, Critical, Negative-Rising, Negative-Dropping, Low.
    std::array<const char *, 7> states;
    const char *dateRow;       // the date row's name for a screen reader, with its text
    const char *dayBar;        // the day bar's description
    const char *chartStart;    // the chart's description, up to the first cycle's state
    const char *searchStopped; // %1 weekday, %2 date
    // Words of both languages, allowed in a translated window.
    std::set<QString> shared;
};

const char *const EnglishStates[7] = {"High",     "Positive-Rising", "Positive-Dropping",
                                      "Critical", "Negative-Rising", "Negative-Dropping",
                                      "Low"};

PlotFrameTexts englishFrame()
{
    return plotFrameTexts(Birth);
}

PlotFrameTexts germanFrame()
{
    PlotFrameTexts t;
    t.legend = {"Körperlich", "Seelisch", "Geistig"};
    t.birthHeading = "Geburtsdatum:";
    t.birthWeekday = "Dienstag";
    t.birthDate = "15. März 1960";
    t.currentHeading = "Aktueller Tag:";
    t.cycleHeadings = {"Körperlicher Zyklus", "Seelischer Zyklus", "Geistiger Zyklus"};
    t.changeHeading = "Tag wählen";
    t.smallChange = {"Kleiner", "Schritt"};
    t.largeChange = {"Großer", "Schritt"};
    t.axis = {"Hoch", "Krit.", "Tief"};
    return t;
}

PlotFrameTexts frenchFrame()
{
    PlotFrameTexts t;
    t.legend = {"Physique", "Émotionnel", "Intellectuel"};
    t.birthHeading = "Naissance\u00a0:";
    t.birthWeekday = "mardi";
    t.birthDate = "15 mars 1960";
    t.currentHeading = "Jour courant\u00a0:";
    t.cycleHeadings = {"Cycle physique", "Cycle émotionnel", "Cycle intellectuel"};
    t.changeHeading = "Changer de jour";
    t.smallChange = {"Petit", "pas"};
    t.largeChange = {"Grand", "pas"};
    t.axis = {"Haut", "Crit.", "Bas"};
    return t;
}

const char *const EnglishChart = "Born March 15, 1960. Chart from December 22, 2026 (Start) to "
                                 "February 10, 2027 (End). Current day Tuesday, December 22, "
                                 "2026: physical cycle ";

const Row Rows[] = {
        {"C",
         "C",
         false,
         englishFrame(),
         "Start: ",
         "End: ",
         "Dec 22, 2026",
         "Feb 10, 2027",
         "Tuesday",
         "December 22, 2026",
         {EnglishStates[0], EnglishStates[1], EnglishStates[2], EnglishStates[3], EnglishStates[4],
          EnglishStates[5], EnglishStates[6]},
         "Current date: December 22, 2026",
         "Current day: December 22, 2026",
         EnglishChart,
         "Triple search stopped on %1, %2: Stop Search was pressed.",
         {}},
        {"en_US",
         "en_US.UTF-8",
         false,
         englishFrame(),
         "Start: ",
         "End: ",
         "Dec 22, 2026",
         "Feb 10, 2027",
         "Tuesday",
         "December 22, 2026",
         {EnglishStates[0], EnglishStates[1], EnglishStates[2], EnglishStates[3], EnglishStates[4],
          EnglishStates[5], EnglishStates[6]},
         "Current date: December 22, 2026",
         "Current day: December 22, 2026",
         EnglishChart,
         "Triple search stopped on %1, %2: Stop Search was pressed.",
         {}},
        {"de_DE",
         "de_DE.UTF-8",
         true,
         germanFrame(),
         "Start: ",
         "Ende: ",
         "22. Dez. 2026",
         "10. Feb. 2027",
         "Dienstag",
         "22. Dezember 2026",
         {"Höhepunkt", "Positiv, steigend", "Positiv, fallend", "Kritisch", "Negativ, steigend",
          "Negativ, fallend", "Tiefpunkt"},
         "Datum des aktuellen Tages: 22. Dezember 2026",
         "Aktueller Tag: 22. Dezember 2026",
         "Geboren am 15. März 1960. Diagramm vom 22. Dezember 2026 (Start) bis zum 10. Februar "
         "2027 (Ende). Aktueller Tag Dienstag, 22. Dezember 2026 – körperlicher Zyklus: ",
         "Dreifachsuche am %1, %2 beendet: „Suche anhalten“ wurde gedrückt.",
         // The German word for a chart's first day is the English one, as in
         // the caption and the date view; so are some months' names and
         // abbreviations.
         {QStringLiteral("start"), QStringLiteral("april"), QStringLiteral("august"),
          QStringLiteral("september"), QStringLiteral("november"), QStringLiteral("jan"),
          QStringLiteral("feb"), QStringLiteral("apr"), QStringLiteral("aug"),
          QStringLiteral("nov")}},
        {"fr_FR",
         "fr_FR.UTF-8",
         true,
         frenchFrame(),
         "Début\u00a0: ",
         "Fin\u00a0: ",
         "22 déc. 2026",
         "10 févr. 2027",
         "mardi",
         "22 décembre 2026",
         {"Au plus haut", "Positif en hausse", "Positif en baisse", "Critique", "Négatif en hausse",
          "Négatif en baisse", "Au plus bas"},
         "Date du jour courant\u00a0: 22 décembre 2026",
         "Jour courant\u00a0: 22 décembre 2026",
         "Naissance le 15 mars 1960. Graphique du 22 décembre 2026 (début) au 10 février 2027 "
         "(fin). Jour courant mardi 22 décembre 2026 — cycle physique\u00a0: ",
         "Recherche triple arrêtée le %1 %2\u00a0: «\u00a0Arrêter la recherche\u00a0» a été "
         "pressé.",
         {QStringLiteral("date"), QStringLiteral("cycle"), QStringLiteral("crit"),
          QStringLiteral("triple"), QStringLiteral("oct"), QStringLiteral("nov")}},
};

const Row &rowNamed(const QString &name)
{
    for (const Row &r : Rows)
        if (name == QLatin1String(r.name))
            return r;
    qFatal("no row %s", qPrintable(name));
}

QString fromUtf8(const std::string &s)
{
    return QString::fromStdString(s);
}

// The English words of the view's texts; none is left in a translated window.
const QStringList EnglishWords = [] {
    QStringList words;
    const PlotFrameTexts t = englishFrame();
    QStringList texts {QStringLiteral("Start End Born Chart Current day weekday state"),
                       QStringLiteral("Small change the current day Large change through life"),
                       QStringLiteral("Biorhythm chart Triple search found stopped Stop "
                                      "Search was pressed all three cycles are high low "
                                      "critical birth date reached last calendar Place"),
                       fromUtf8(t.birthWeekday)};
    for (const std::string *s : {&t.birthHeading, &t.currentHeading, &t.changeHeading})
        texts << fromUtf8(*s);
    for (const auto *list : {&t.legend, &t.cycleHeadings, &t.axis})
        for (const std::string &s : *list)
            texts << fromUtf8(s);
    for (const char *s : EnglishStates)
        texts << QLatin1String(s);
    for (int m = 1; m <= 12; ++m)
        texts << QLatin1String(monthName(m)) << QLatin1String(monthAbbrev(m));
    for (int d = 1; d <= 7; ++d)
        texts << QLatin1String(weekdayName(d));
    for (const QString &text : texts)
        for (const QString &word :
             text.split(QRegularExpression(QStringLiteral("[^A-Za-z]+")), Qt::SkipEmptyParts))
            if (word.size() > 2 && !words.contains(word.toLower()))
                words << word.toLower();
    return words;
}();

// The English words in text that the language does not share.
QStringList englishIn(const QString &text, const Row &row)
{
    QStringList found;
    for (const QString &word :
         text.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
        if (EnglishWords.contains(word.toLower()) && !row.shared.count(word.toLower()))
            found << word;
    return found;
}

// A canvas set up as the window sets up its own.
void setUpLikeTheWindow(QtCanvas &c, QImage *image, const MainWindow &w)
{
    const QScreen *s = w.screen();
    c.setTarget(image, usableDpi(s ? s->logicalDotsPerInchY() : 96.0), 1.0);
    c.setFontFamily(QStringLiteral("Arial"));
    c.setRowFontSize(w.baseFontSize());
    c.setFontSize(w.baseFontSize());
}

// The chart's texts of a row: its captions, and its dates for the three
// days the chart writes.
ChartTexts chartTextsOf(const Row &row)
{
    ChartTexts t;
    t.start = row.startCaption;
    t.end = row.endCaption;
    t.shortDate = [&row](const CalendarDate &d) -> std::string {
        if (d == Start)
            return row.startShort;
        if (d == End)
            return row.endShort;
        return "(a date the test has no text for)";
    };
    return t;
}

// The client area as the X server has it now, once two readings agree.
QImage onScreen(MainWindow &w)
{
    ClientArea *area = w.clientArea();
    QImage last;
    for (int round = 0; round < 50; ++round) {
        kel::test::settle(w);
        const QPoint at = area->mapTo(&w, QPoint());
        const QImage now =
                w.screen()
                        ->grabWindow(w.winId(), at.x(), at.y(), area->width(), area->height())
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32);
        if (now == last)
            return now;
        last = now;
        QTest::qWait(20);
    }
    return last;
}

// The room a drawn text of the plot view has, from its place.
std::pair<double, double> roomOf(const CanvasOp &op)
{
    if (op.x1 >= 470 && op.y1 > 250 && op.y1 < 300)
        return {474, 528}; // the bars' captions, before the bars
    if (op.x1 >= 470)
        return {474, 629}; // the right-hand panel
    if (op.y1 < 35) {
        // The legend: up to the next swatch, the last to the border.
        for (double swatch : {194.0, 338.0})
            if (op.x1 < swatch)
                return {36, swatch};
        return {36, 468};
    }
    if (op.y1 > 300)
        return {37, 467}; // the marker's date, the Start and End labels
    return {0, 35};       // the axis labels, left of the frame
}

// The first drawn text that runs out of its room, at the size it was drawn
// in, or nothing.
QString overrun(const RecordingCanvas &rec, QtCanvas &measure)
{
    for (const CanvasOp &op : rec.opsOf(CanvasOp::Text)) {
        const auto [left, right] = roomOf(op);
        measure.setFontSize(op.fontSize);
        measure.setBold(op.bold);
        const double width = measure.textWidth(op.text);
        if (op.x1 < left || op.x1 + width > right)
            return QStringLiteral("\"%1\" runs from x %2 to %3, its room is %4 to %5")
                    .arg(fromUtf8(op.text))
                    .arg(op.x1)
                    .arg(op.x1 + width)
                    .arg(left)
                    .arg(right);
    }
    return {};
}

// A recording canvas that measures as the window's canvas does.
RecordingCanvas measuredBy(QtCanvas &measure)
{
    return RecordingCanvas([&measure](const std::string &text, double points, bool bold) {
        measure.setFontSize(points);
        measure.setBold(bold);
        return measure.textWidth(text);
    });
}

QString accessibleText(QObject *o, QAccessible::Text what)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(what) : QString();
}

} // namespace

// The checks of one language, run in the child on the X server.
class PlotInThisLanguage : public QObject
{
    Q_OBJECT
public:
    PlotInThisLanguage() : row_(rowNamed(qEnvironmentVariable("KEL_PLOTLANG_CHILD"))) { }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        if (QLatin1String(row_.lang) != QLatin1String("C"))
            QVERIFY2(QByteArray(setlocale(LC_MESSAGES, nullptr)).startsWith(row_.lang),
                     setlocale(LC_MESSAGES, nullptr));
        QCOMPARE(installTranslations(QLatin1String(TranslationsDir)).translated(), row_.translated);
        // Screen readers read the texts through the accessible interfaces.
        QAccessible::setActive(true);
    }

    // The day panel, the bars and the chart as the window shows them and a
    // screen reader is told them.
    void dayPanelAndScreenReader()
    {
        KelFixture f;
        MainWindow &w = f.start();
        w.openPlot();
        kel::test::settle(w);
        const auto c = kel::test::plotWidgets(w);
        QCOMPARE(c.dayPanel[0]->text(), QString::fromUtf8(row_.weekday));
        QCOMPARE(c.dayPanel[1]->text(), QString::fromUtf8(row_.date));
        QCOMPARE(accessibleText(c.dayPanel[1], QAccessible::Name), QString::fromUtf8(row_.dateRow));
        QCOMPARE(accessibleText(c.dayScrollBar, QAccessible::Description),
                 QString::fromUtf8(row_.dayBar));
        const QString chart = accessibleText(c.accessibleChart, QAccessible::Description);
        QVERIFY2(chart.startsWith(QString::fromUtf8(row_.chartStart)), qPrintable(chart));
        // The states in the description are those the panel shows.
        for (int i = 2; i < 5; ++i)
            QVERIFY2(chart.contains(c.dayPanel[i]->text()), qPrintable(chart));

        // A search stopped: where and why, in words of the language.
        w.plotView()->setSearchPause(0);
        w.plotView()->tripleSearch();
        w.plotView()->stopSearch();
        QTRY_VERIFY_WITH_TIMEOUT(!w.plotView()->searchPending(), 30000);
        const QString told = QString::fromUtf8(row_.searchStopped)
                                     .arg(c.dayPanel[0]->text(), c.dayPanel[1]->text());
        QCOMPARE(w.plotView()->lastSearchResult(), told);
        QCOMPARE(accessibleText(c.searchStatus, QAccessible::Name), told);

        if (row_.translated) {
            QStringList texts {chart, told};
            for (QWidget *wd : std::initializer_list<QWidget *> {
                         c.dayScrollBar, c.lifeScrollBar, c.accessibleChart, c.searchStatus,
                         c.dayPanel[0], c.dayPanel[1], c.dayPanel[2], c.dayPanel[3], c.dayPanel[4]})
                texts << accessibleText(wd, QAccessible::Name)
                      << accessibleText(wd, QAccessible::Description);
            for (const QString &t : texts)
                QVERIFY2(englishIn(t, row_).isEmpty(),
                         qPrintable(englishIn(t, row_).join(QLatin1Char(' '))
                                    + QStringLiteral(" in ") + t));
        }
    }

    // A year of days walked through on the day bar: each weekday, each
    // month's name and all seven states turn up, each fits its row, and
    // each is the language's word.
    void dayPanelFits_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::newRow("the window as it opens") << QSize();
        // The font follows the width and fills a row: it is at its largest
        // for the panel's width.
        QTest::newRow("4:3") << QSize(800, 600);
    }
    void dayPanelFits()
    {
        QFETCH(QSize, area);
        KelFixture f;
        MainWindow &w = f.start();
        if (area.isValid())
            resizeAreaTo(w, area);
        w.openPlot();
        kel::test::settle(w);
        const auto c = kel::test::plotWidgets(w);
        std::set<QString> weekdays, states;
        std::set<QString> months;
        std::map<QString, int> state;
        for (int i = 0; i < 7; ++i)
            state[QString::fromUtf8(row_.states[i])] = i;
        const QStringList weekdayNames = [this] {
            QStringList names;
            for (int d = 1; d <= 7; ++d)
                names << (row_.translated ? languageInUse().locale.dayName(d)
                                          : QLatin1String(weekdayName(d % 7 + 1)));
            return names;
        }();
        for (int day = 0; day <= 366; ++day) {
            if (day > 0)
                kel::test::runMoves(w, QStringLiteral("+1"));
            for (int i = 0; i < 5; ++i) {
                QLabel *l = c.dayPanel[i];
                const double needed = QFontMetricsF(l->font()).horizontalAdvance(l->text());
                QVERIFY2(needed <= l->contentsRect().width(),
                         qPrintable(QStringLiteral("\"%1\" needs %2 px, its row is %3 px wide")
                                            .arg(l->text())
                                            .arg(needed)
                                            .arg(l->contentsRect().width())));
                QVERIFY2(l->geometry().left()
                                         >= w.clientArea()->toWidget(QRectF(474, 0, 1, 1)).right()
                                 && l->geometry().right()
                                         <= w.clientArea()->toWidget(QRectF(629, 0, 1, 1)).left(),
                         qPrintable(l->text()));
            }
            QVERIFY2(weekdayNames.contains(c.dayPanel[0]->text()),
                     qPrintable(c.dayPanel[0]->text()));
            weekdays.insert(c.dayPanel[0]->text());
            months.insert(
                    c.dayPanel[1]->text().remove(QRegularExpression(QStringLiteral("[0-9., ]"))));
            for (int i = 2; i < 5; ++i) {
                QVERIFY2(state.count(c.dayPanel[i]->text()), qPrintable(c.dayPanel[i]->text()));
                states.insert(c.dayPanel[i]->text());
            }
            if (row_.translated)
                for (QLabel *l : c.dayPanel)
                    QVERIFY2(englishIn(l->text(), row_).isEmpty(), qPrintable(l->text()));
        }
        QCOMPARE(weekdays.size(), std::size_t(7));
        QCOMPARE(months.size(), std::size_t(12));
        QCOMPARE(states.size(), std::size_t(7));
    }

    // The frame's texts and the chart's labels, each inside its box as the
    // window draws them at its own font.
    void frameTextsFit_data() { dayPanelFits_data(); }
    void frameTextsFit()
    {
        QFETCH(QSize, area);
        KelFixture f;
        MainWindow &w = f.start();
        if (area.isValid())
            resizeAreaTo(w, area);
        w.openPlot();
        kel::test::settle(w);
        QImage scratch(w.clientArea()->size(), QImage::Format_RGB32);
        QtCanvas measure;
        setUpLikeTheWindow(measure, &scratch, w);
        RecordingCanvas rec = measuredBy(measure);
        rec.setFontSize(w.baseFontSize());
        paintPlotFrame(rec, w.baseFontSize(), localPlotFrameTexts(Birth));
        Chart chart(rec);
        chart.setTexts(localChartTexts());
        chart.drawChart(w.plotView()->state());

        QStringList drawn;
        for (const CanvasOp &op : rec.opsOf(CanvasOp::Text))
            drawn << fromUtf8(op.text);
        const QString over = overrun(rec, measure);
        QVERIFY2(over.isEmpty(), qPrintable(over));
        // The Start and End labels' red boxes stay on the strip a full
        // redraw clears.
        for (const CanvasOp &op : rec.opsOf(CanvasOp::FillRect))
            if (op.y1 == 333)
                QVERIFY2(op.x1 >= 37 && op.x2 <= 467,
                         qPrintable(
                                 QStringLiteral("a label box from %1 to %2").arg(op.x1).arg(op.x2)));

        const PlotFrameTexts &t = row_.frame;
        QStringList expected {fromUtf8(t.birthHeading),
                              fromUtf8(t.birthWeekday),
                              fromUtf8(t.birthDate),
                              fromUtf8(t.currentHeading),
                              fromUtf8(t.changeHeading),
                              QString::fromUtf8(row_.startCaption),
                              QString::fromUtf8(row_.endCaption),
                              QString::fromUtf8(row_.startShort),
                              QString::fromUtf8(row_.endShort)};
        for (const auto *list : {&t.legend, &t.cycleHeadings, &t.axis})
            for (const std::string &s : *list)
                expected << fromUtf8(s);
        for (const auto *list : {&t.smallChange, &t.largeChange})
            for (const std::string &s : *list)
                expected << fromUtf8(s);
        for (const QString &e : expected)
            QVERIFY2(drawn.contains(e),
                     qPrintable(e + QStringLiteral(" is not drawn; drawn: ")
                                + drawn.join(QStringLiteral(" | "))));
        if (row_.translated)
            for (const QString &d : drawn)
                QVERIFY2(englishIn(d, row_).isEmpty(), qPrintable(d));
    }

    // The chart as a picture (copied or saved) speaks the window's language
    // too, the day panel's texts included, each inside its room.
    void chartPicture()
    {
        KelFixture f;
        MainWindow &w = f.start();
        resizeAreaTo(w, QSize(800, 600));
        w.openPlot();
        kel::test::settle(w);
        QImage scratch(w.clientArea()->size(), QImage::Format_RGB32);
        QtCanvas measure;
        setUpLikeTheWindow(measure, &scratch, w);
        RecordingCanvas rec = measuredBy(measure);
        rec.setFontSize(w.baseFontSize());
        paintChartPicture(rec, w.plotView()->pictureSource());
        QStringList drawn;
        for (const CanvasOp &op : rec.opsOf(CanvasOp::Text))
            drawn << fromUtf8(op.text);
        const auto c = kel::test::plotWidgets(w);
        QStringList expected {fromUtf8(row_.frame.legend[0]), fromUtf8(row_.frame.birthHeading),
                              QString::fromUtf8(row_.endCaption), QString::fromUtf8(row_.endShort)};
        for (QLabel *l : c.dayPanel)
            expected << l->text();
        for (const QString &e : expected)
            QVERIFY2(drawn.contains(e),
                     qPrintable(e + QStringLiteral(" is not drawn; drawn: ")
                                + drawn.join(QStringLiteral(" | "))));
        const QString over = overrun(rec, measure);
        QVERIFY2(over.isEmpty(), qPrintable(over));
    }

    // What the X server shows of the view, outside its controls, is a fresh
    // paint of the texts expected; in a translated window it is not the
    // English one.
    void screenShowsTheTexts_data() { dayPanelFits_data(); }
    void screenShowsTheTexts()
    {
        QFETCH(QSize, area);
        KelFixture f;
        MainWindow &w = f.start();
        if (area.isValid())
            resizeAreaTo(w, area);
        w.openPlot();
        const QImage shown = onScreen(w);
        const auto paint = [&w, &shown](const PlotFrameTexts &frame, const ChartTexts &texts) {
            QImage image(shown.size(), QImage::Format_RGB32);
            QtCanvas c;
            setUpLikeTheWindow(c, &image, w);
            c.setBackground(ChartBackground);
            c.clear();
            paintPlotFrame(c, w.baseFontSize(), frame);
            Chart chart(c);
            chart.setTexts(texts);
            chart.drawChart(w.plotView()->state());
            c.flush();
            return image;
        };
        // The controls are widgets of their own; everything else is drawn.
        QRegion controls;
        for (QWidget *child : w.clientArea()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                controls += child->geometry();
        const auto firstDifference = [&controls](const QImage &a, const QImage &b) {
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y) && !controls.contains(QPoint(x, y)))
                        return QStringLiteral("(%1, %2)").arg(x).arg(y);
            return QString();
        };
        const QImage want = paint(row_.frame, chartTextsOf(row_));
        const QString at = firstDifference(shown, want);
        if (!at.isEmpty()) {
            shown.save(QDir::temp().filePath(QStringLiteral("plotlanguage-shown.png")));
            want.save(QDir::temp().filePath(QStringLiteral("plotlanguage-wanted.png")));
            QFAIL(qPrintable(QStringLiteral("the screen differs from the expected texts at ") + at));
        }
        if (row_.translated)
            QVERIFY(!firstDifference(shown, paint(englishFrame(), ChartTexts {})).isEmpty());
    }

private:
    // The window resized so that its client area has this size.
    static void resizeAreaTo(MainWindow &w, QSize area)
    {
        w.resize(w.size() + area - w.clientArea()->size());
        kel::test::settle(w);
        QTRY_COMPARE_WITH_TIMEOUT(w.clientArea()->size(), area, 10000);
    }

    const Row &row_;
};

class TestPlotLanguage : public QObject
{
    Q_OBJECT
private slots:
    // A word longer than any translation has yet, in every place of the
    // frame: each is drawn smaller, inside its room, and the font is back at
    // the base size afterwards.
    void longWordsAreMadeToFit()
    {
        QImage scratch(640, 350, QImage::Format_RGB32);
        QtCanvas measure;
        measure.setTarget(&scratch, 96, 1.0);
        measure.setFontFamily(QStringLiteral("Arial"));
        measure.setRowFontSize(9);
        measure.setFontSize(9);
        RecordingCanvas rec = measuredBy(measure);
        rec.setFontSize(9);
        const std::string longWord(30, 'W');
        PlotFrameTexts t;
        t.legend = {longWord, longWord, longWord};
        t.birthHeading = t.birthWeekday = t.birthDate = t.currentHeading = longWord;
        t.cycleHeadings = {longWord, longWord, longWord};
        t.changeHeading = longWord;
        t.smallChange = t.largeChange = {longWord, longWord};
        t.axis = {longWord, longWord, longWord};
        paintPlotFrame(rec, 9, t);
        QCOMPARE(rec.opsOf(CanvasOp::Text).size(), std::size_t(18));
        const QString over = overrun(rec, measure);
        QVERIFY2(over.isEmpty(), qPrintable(over));
        QCOMPARE(rec.fontSize(), 9.0);
    }

    // The axis is one scale: where one label is made smaller to end before
    // the frame's line, the other two are drawn at its size; where all fit,
    // all keep the base size.
    void axisLabelsShareOneSize_data()
    {
        QTest::addColumn<int>("longAt"); // the label too wide for its room; -1: none
        QTest::newRow("all fit") << -1;
        QTest::newRow("top label too wide") << 0;
        QTest::newRow("middle label too wide") << 1;
        QTest::newRow("bottom label too wide") << 2;
    }
    void axisLabelsShareOneSize()
    {
        QFETCH(int, longAt);
        QImage scratch(640, 350, QImage::Format_RGB32);
        QtCanvas measure;
        measure.setTarget(&scratch, 96, 1.0);
        measure.setFontFamily(QStringLiteral("Arial"));
        measure.setRowFontSize(9);
        measure.setFontSize(9);
        RecordingCanvas rec = measuredBy(measure);
        rec.setFontSize(9);
        PlotFrameTexts t;
        t.axis = {"Hi", "Mid", "Lo"};
        if (longAt >= 0)
            t.axis[static_cast<std::size_t>(longAt)] = std::string(12, 'W');
        paintPlotFrame(rec, 9, t);
        std::vector<double> sizes;
        for (const CanvasOp &op : rec.opsOf(CanvasOp::Text))
            if (std::find(t.axis.begin(), t.axis.end(), op.text) != t.axis.end())
                sizes.push_back(op.fontSize);
        QCOMPARE(sizes.size(), std::size_t(3));
        for (double size : sizes)
            QCOMPARE(size, sizes.front());
        if (longAt < 0)
            QCOMPARE(sizes.front(), 9.0);
        else
            QVERIFY2(sizes.front() < 9.0, qPrintable(QString::number(sizes.front())));
        const QString over = overrun(rec, measure);
        QVERIFY2(over.isEmpty(), qPrintable(over));
        QCOMPARE(rec.fontSize(), 9.0);
    }

    void inEachLanguage_data()
    {
        QTest::addColumn<QString>("row");
        for (const Row &r : Rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name);
    }
    void inEachLanguage()
    {
        QFETCH(QString, row);
        const QString missing = XSession::missing({QStringLiteral("Xvfb")});
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        if (!locales_.canMake())
            QSKIP(kel::test::PrivateLocales::CannotMake);
        const Row &r = rowNamed(row);
        const QString lang = QString::fromLatin1(r.lang);
        const QString why = locales_.make(lang);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        XSession session;
        QVERIFY2(session.start(QStringLiteral("1280x1024")), qPrintable(session.why()));

        QProcessEnvironment env = kel::test::onXServer(session.environment());
        kel::test::setLanguage(env, lang, locales_.path());
        env.insert(QStringLiteral("KEL_PLOTLANG_CHILD"), row);
        QVERIFY2(kel::test::passedWhole(kel::test::runSelf(env, 500000)),
                 "the checks in the language failed (their output is above)");
    }

private:
    kel::test::PrivateLocales locales_;
};

int main(int argc, char *argv[])
{
    return kel::test::runChildOrParent<PlotInThisLanguage, TestPlotLanguage>(argc, argv,
                                                                             "KEL_PLOTLANG_CHILD");
}

#include "tst_plotlanguage.moc"
