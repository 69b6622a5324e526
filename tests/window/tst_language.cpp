// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the user's language. The locale is read once per process, so
// each row starts this program again as a child ("KEL_LANGUAGE_CHILD") under
// LANG and LANGUAGE of its own, with the locales made by localedef in a
// private LOCPATH, as a user's session would have them; the child builds the
// real window and reads its caption, menus, month field and drawn date-error
// box back. Its output is shown when it fails.
#include "kelfixture.h"
#include "redrawcheck.h"
#include "viewcontrols.h"

#include "../support/languagechild.h"

#include "drawing/viewlayouts.h"
#include "window/clientarea.h"
#include "window/helpwindow.h"
#include "window/language.h"
#include "window/messages.h"
#include "window/printflow.h"
#include "window/qtcanvas.h"
#include "window/screenplace.h"
#include "window/toolbar.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>
#include <array>
#include <clocale>

using namespace kel;
using kel::test::KelFixture;

Q_DECLARE_METATYPE(kel::CalendarDate)

namespace {

constexpr const char *TranslationsDir = KEL_QM_DIR;

// The help window's own texts.
struct HelpTexts
{
    const char *title;
    const char *back;
    const char *forward;
    const char *find;
    const char *notFound;
    const char *outsidePicture; // %1 the picture, %2 the help's folder
    const char *helpOption;     // --help's line for itself
};

// The printer prompt, and the printer list offered where the default
// printer ("office", described as "Office") is stopped and "lab" takes jobs.
struct PrintTexts
{
    const char *title;
    const char *prompt;
    const char *choice;
    const char *officeEntry;
    const char *pdfEntry;
};

const HelpTexts EnglishHelp {"Kelvane Help",
                             "Back",
                             "Forward",
                             "Find",
                             "Not found",
                             "The picture %1 is outside the help's folder %2; it was not loaded.",
                             "Show this help and exit."};
const HelpTexts GermanHelp {
        "Kelvane-Hilfe",
        "Zurück",
        "Vor",
        "Suchen",
        "Nicht gefunden",
        "Das Bild %1 liegt außerhalb des Ordners der Hilfe, %2; es wurde nicht geladen.",
        "Diese Hilfe anzeigen und beenden."};
const HelpTexts FrenchHelp {
        "Aide de Kelvane",
        "Reculer",
        "Avancer",
        "Rechercher",
        "Introuvable",
        "L’image %1 se trouve hors du dossier de l’aide, %2\u00a0; elle n’a pas été chargée.",
        "Affiche cette aide et quitte le programme."};

// The prompt's English is the program's since its first version, word for word.
const PrintTexts EnglishPrint {
        "Print", "Make sure printer is on-line and ready.",
        "The default printer \"office\" cannot be reached (it is stopped). Print to:",
        "Office (office), the default - stopped", "Save as PDF"};
const PrintTexts GermanPrint {
        "Drucken", "Bitte prüfen Sie, ob der Drucker eingeschaltet und bereit ist.",
        "Der Standarddrucker „office“ ist nicht erreichbar (er ist angehalten). Drucken auf:",
        "Office (office), Standard – angehalten", "Als PDF speichern"};
const PrintTexts FrenchPrint {
        "Imprimer", "Vérifiez que l’imprimante est allumée et prête.",
        "L’imprimante par défaut «\u00a0office\u00a0» est injoignable (elle est arrêtée). "
        "Imprimer sur\u00a0:",
        "Office (office), par défaut – arrêtée", "Enregistrer en PDF"};

// What the window shows in one language, with the birth date of the fixture
// (March 15, 1960) and its today (December 22, 2026).
struct Row
{
    const char *name;
    const char *lang;     // LANG
    const char *language; // LANGUAGE, or nullptr for none
    bool translated;
    const char *caption;
    const char *viewMenu;
    const char *changeDatesItem;
    const char *plotTip;
    const char *birthMonthField;
    const char *qtCancel; // a button of Qt's own dialogs
    DateViewTexts view;
    DateErrorTexts error;
    HelpTexts help;
    PrintTexts print;
};

const DateViewTexts EnglishView;
const DateErrorTexts EnglishError;

// The English and French texts, under the locale of their first row;
// inLocale() puts them under another.
const Row English = {"C",
                     "C",
                     nullptr,
                     false,
                     "Kelvane, Dates:  March 15, 1960 (Birth), December 22, 2026 (Start)",
                     "&View",
                     "&Change Dates",
                     "Plot Bio-Rhythms",
                     "Mar",
                     "Cancel",
                     EnglishView,
                     EnglishError,
                     EnglishHelp,
                     EnglishPrint};
const Row French = {"fr_FR",
                    "fr_FR.UTF-8",
                    nullptr,
                    true,
                    "Kelvane, dates\u00a0:  15 mars 1960 (naissance), 22 décembre 2026 (début)",
                    "&Affichage",
                    "&Modifier les dates",
                    "Tracer les biorythmes",
                    "mars",
                    "Annuler",
                    {"DATES", "Naissance\u00a0:", "Début\u00a0:", "Modifier\u00a0:", " "},
                    {{"La date de début", "précède la date", "de naissance."}, "Corrigez-la."},
                    FrenchHelp,
                    FrenchPrint};

Row inLocale(Row row, const char *name, const char *lang, const char *language = nullptr)
{
    row.name = name;
    row.lang = lang;
    row.language = language;
    return row;
}

const Row Rows[] = {
        English,
        inLocale(English, "en_US", "en_US.UTF-8"),
        {"de_DE",
         "de_DE.UTF-8",
         nullptr,
         true,
         "Kelvane, Daten:  15. März 1960 (Geburt), 22. Dezember 2026 (Start)",
         "&Ansicht",
         "Daten ä&ndern",
         "Biorhythmus-Diagramm",
         "Mär",
         "Abbrechen",
         {"DATEN ÄNDERN", "Geburt:", "Start:", "Ändern:", " "},
         {{"Das Startdatum", "liegt vor dem", "Geburtsdatum."}, "Bitte ändern."},
         GermanHelp,
         GermanPrint},
        French,
        // LANGUAGE names the languages in the user's order, before LANG.
        inLocale(French, "de_DE with LANGUAGE=fr:de", "de_DE.UTF-8", "fr:de"),
        // A language the program has no translation for stays English, with
        // English dates and Qt's dialogs in English too.
        inLocale(English, "es_ES without a translation", "es_ES.UTF-8"),
};

const Row &rowNamed(const QString &name)
{
    for (const Row &r : Rows)
        if (name == QLatin1String(r.name))
            return r;
    qFatal("no row %s", qPrintable(name));
}

// The drawn view in a canvas set up as the window sets up its own, to
// compare pixels with.
QImage freshPaint(const MainWindow &w, QSize size, const DateViewTexts &view,
                  const DateErrorTexts &error)
{
    QImage image(size, QImage::Format_RGB32);
    QtCanvas c;
    const QScreen *s = w.screen();
    c.setTarget(&image, usableDpi(s ? s->logicalDotsPerInchY() : 96.0), 1.0);
    c.setFontFamily(QStringLiteral("Arial"));
    c.setRowFontSize(w.baseFontSize());
    c.setFontSize(w.baseFontSize());
    c.setBackground(paletteColour(PaletteColour::White));
    c.clear();
    paintDateView(c, view);
    drawDateErrorBox(c, error);
    c.flush();
    return image;
}

// The first pixel that differs inside a rectangle, or a null point.
QString differenceIn(const QImage &a, const QImage &b, const QRect &r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2)").arg(x).arg(y);
    return {};
}

} // namespace

// The checks of one language, run in the child.
class InThisLanguage : public QObject
{
    Q_OBJECT
public:
    InThisLanguage() : row_(rowNamed(qEnvironmentVariable("KEL_LANGUAGE_CHILD"))) { }

private slots:
    void initTestCase()
    {
        if (QLatin1String(row_.lang) != QLatin1String("C"))
            // The locale was made and is in force, as in the user's session.
            QVERIFY2(QByteArray(setlocale(LC_MESSAGES, nullptr)).startsWith(row_.lang),
                     setlocale(LC_MESSAGES, nullptr));
        const LanguageLoaded loaded = installTranslations(QLatin1String(TranslationsDir));
        QCOMPARE(loaded.translated(), row_.translated);
        QCOMPARE(englishTexts(), !row_.translated);
        // The program's own and Qt's, or neither.
        QCOMPARE(loaded.files.size(), row_.translated ? 2 : 0);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QString::fromUtf8(row_.qtCancel));
    }

    void captionAndMenus()
    {
        KelFixture f;
        MainWindow &w = f.start();
        QCOMPARE(w.windowTitle(), QString::fromUtf8(row_.caption));
        QCOMPARE(test::menuNamed(w, "viewMenu")->title(), QString::fromUtf8(row_.viewMenu));
        QCOMPARE(test::actionNamed(w, "changeDatesAction")->text(),
                 QString::fromUtf8(row_.changeDatesItem));
        QCOMPARE(Toolbar::tipText(ToolbarButton::Plot), QString::fromUtf8(row_.plotTip));
        // A recent entry's menu text follows the language; the settings file
        // keeps numbers only.
        w.fileBirthDateInRecentList(dateText(w.dates().birth));
        QCOMPARE(test::recentDateAction(w, 0)->text(),
                 QStringLiteral("&1 ")
                         + w.windowTitle()
                                   .section(QStringLiteral(":  "), 1)
                                   .section(QStringLiteral(" ("), 0, 0));
        w.exitProgram();
        QCOMPARE(f.readFile("kel.ini"),
                 QByteArray("3,15,1960\r\n3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"));
    }

    void monthField()
    {
        KelFixture f;
        MainWindow &w = f.start();
        w.openDates();
        test::settle(w);
        ClickLabel *month = test::fieldLabel(w, 1);
        QCOMPARE(month->text(), QString::fromUtf8(row_.birthMonthField));
        // Every month's name is held by its field, which stays clear of the
        // day's and the year's fields, in whichever order they stand, and
        // inside the border of the view's panel (column 31 on).
        const int panelLeft = w.clientArea()->toWidget(QRectF(242, 0, 1, 1)).left();
        test::dateEditor(w)->selectField(kel::DateField::BirthMonth);
        for (int m = 1; m <= 12; ++m) {
            test::adjustBar(w)->setValue(m);
            QCoreApplication::processEvents();
            const double needed = QFontMetricsF(month->font()).horizontalAdvance(month->text());
            QVERIFY2(needed <= month->width() + 1,
                     qPrintable(QStringLiteral("\"%1\" needs %2 px, its field is %3 px wide")
                                        .arg(month->text())
                                        .arg(needed)
                                        .arg(month->width())));
            for (int beside : {2, 3})
                QVERIFY2(!month->geometry().intersects(test::fieldLabel(w, beside)->geometry()),
                         qPrintable(month->text()));
            QVERIFY2(month->geometry().left() >= panelLeft, qPrintable(month->text()));
        }
    }

    void dateErrorBox()
    {
        KelFixture f;
        MainWindow &w = f.start();
        w.openDates();
        test::settle(w);
        // A start year before the birth year, and OK.
        test::dateEditor(w)->selectField(kel::DateField::StartYear);
        test::adjustBar(w)->setValue(1950);
        test::datesOkButton(w)->click();
        QVERIFY(test::dateEditor(w)->dateErrorShown());
        test::settle(w);
        const QImage shown = w.clientArea()->surface().convertToFormat(QImage::Format_RGB32);

        // The view's panel with its heading and captions, and the box, inside
        // their borders, are what a fresh paint of the expected texts draws.
        const QImage want = freshPaint(w, shown.size(), row_.view, row_.error);
        const QRect viewPanel =
                w.clientArea()->toWidget(QRectF(242, 86, 148, 150)).adjusted(2, 2, -2, -2);
        const QRect errorBox =
                w.clientArea()->toWidget(QRectF(434, 100, 148, 122)).adjusted(2, 2, -2, -2);
        for (const QRect &r : {viewPanel, errorBox}) {
            const QString at = differenceIn(shown, want, r);
            if (!at.isEmpty()) {
                shown.save(QDir::temp().filePath(QStringLiteral("language-shown.png")));
                want.save(QDir::temp().filePath(QStringLiteral("language-wanted.png")));
                QFAIL(qPrintable(QStringLiteral("the window differs from the expected texts at ")
                                 + at));
            }
        }
        if (row_.translated) {
            // The comparison tells the languages apart.
            const QImage english = freshPaint(w, shown.size(), EnglishView, EnglishError);
            QVERIFY(!differenceIn(shown, english, errorBox).isEmpty());
            QVERIFY(!differenceIn(shown, english, viewPanel).isEmpty());
        }

        // Each drawn text fits inside its panel's border: the heading, centred
        // on the 19 columns from column 31, and the box's lines from x 456
        // to the box's border at 584.
        QImage scratch(shown.size(), QImage::Format_RGB32);
        QtCanvas c;
        c.setTarget(&scratch, usableDpi(w.screen()->logicalDotsPerInchY()), 1.0);
        c.setFontFamily(QStringLiteral("Arial"));
        c.setFontSize(w.baseFontSize());
        for (const std::string &line : {row_.error.message[0], row_.error.message[1],
                                        row_.error.message[2], row_.error.request})
            QVERIFY2(456 + c.textWidth(line) <= 584, line.c_str());
        for (const std::string &caption : {row_.view.birth, row_.view.start, row_.view.change})
            QVERIFY2(c.textWidth(caption) <= 152 - 8, caption.c_str());
        c.setBold(true);
        QVERIFY2(c.textWidth(row_.view.heading) <= 152 - 8, row_.view.heading.c_str());
    }

    // The help window's buttons, find bar and the note under the page, read
    // back from the window.
    void helpWindow()
    {
        KelFixture f;
        f.writeFile("kel.hlp", "<html><body><p>Help</p><img src=\"../missing.png\"></body></html>");
        MainWindow &w = f.start();
        w.showHelpContents();
        HelpWindow *help = w.help();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QString::fromUtf8(row_.help.title));
        const std::pair<const char *, const char *> buttons[] = {
                {"backButton", row_.help.back},
                {"forwardButton", row_.help.forward},
                {"findButton", row_.help.find}};
        for (const auto &[name, text] : buttons) {
            const auto *button = help->findChild<QToolButton *>(QLatin1String(name));
            QVERIFY2(button, name);
            QCOMPARE(button->text(), QString::fromUtf8(text));
            // A screen reader is told the same word.
            QCOMPARE(button->accessibleName(), QString::fromUtf8(text));
        }
        help->openFind();
        help->findChild<QLineEdit *>(QStringLiteral("findField"))
                ->setText(QStringLiteral("no such words"));
        QVERIFY(!help->findNext());
        QCOMPARE(help->findChild<QLabel *>(QStringLiteral("findStatus"))->text(),
                 QString::fromUtf8(row_.help.notFound));
        // The file name and folder stay as they are inside the sentence.
        const QString folder = QFileInfo(f.programDir()).canonicalFilePath();
        const QString picture = QDir::cleanPath(folder + QStringLiteral("/../missing.png"));
        QCOMPARE(help->refusals(),
                 QString::fromUtf8(row_.help.outsidePicture)
                         .arg(QDir::toNativeSeparators(picture), QDir::toNativeSeparators(folder)));
    }

    // The prompt before every printout as the message box is given it, and
    // the list of printers where the default one cannot print.
    void printerPrompt()
    {
        KelFixture f;
        MainWindow &w = f.start();
        Message asked;
        f.handlers.message = [&asked](const Message &m) {
            asked = m;
            return MessageAnswer::Cancel;
        };
        QVERIFY(!printerReady(&w, f.handlers));
        QCOMPARE(asked.title, QString::fromUtf8(row_.print.title));
        QCOMPARE(asked.text, QString::fromUtf8(row_.print.prompt));
        QCOMPARE(asked.buttons, MessageButtons::OkCancel);

        PrinterList list;
        list.answer = PrintAnswer::Done;
        PrintQueue office;
        office.name = QStringLiteral("office");
        office.description = QStringLiteral("Office");
        office.stopped = true;
        PrintQueue lab;
        lab.name = QStringLiteral("lab");
        list.printers = {office, lab};
        list.defaultPrinter = QStringLiteral("office");
        const PrinterDecision d = choosePrinter(list, {});
        QCOMPARE(d.action, PrinterDecision::Action::Ask);
        QCOMPARE(d.choice.text, QString::fromUtf8(row_.print.choice));
        QCOMPARE(d.choice.entries,
                 QStringList({QString::fromUtf8(row_.print.officeEntry), QStringLiteral("lab"),
                              QString::fromUtf8(row_.print.pdfEntry)}));
    }

private:
    const Row &row_;
};

class TestLanguage : public QObject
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
        const Row &r = rowNamed(row);
        const QString lang = QString::fromLatin1(r.lang);
        const QString why = locales_.make(lang);
        QVERIFY2(why.isEmpty(), qPrintable(why));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        kel::test::setLanguage(env, lang, locales_.path());
        if (r.language)
            env.insert(QStringLiteral("LANGUAGE"), QLatin1String(r.language));
        env.insert(QStringLiteral("KEL_LANGUAGE_CHILD"), row);
        const kel::test::ChildRun run = kel::test::runSelf(env, 300000);
        QVERIFY2(run.succeeded,
                 qPrintable(
                         QStringLiteral("%1 failed:\n%2").arg(row, QString::fromUtf8(run.output))));

        // --help is answered before the window's translators are installed:
        // the program itself, in the same session.
        env.remove(QStringLiteral("KEL_LANGUAGE_CHILD"));
        QProcess kelvane;
        kelvane.setProcessEnvironment(env);
        kelvane.start(
                QFileInfo(QLatin1String(TranslationsDir)).dir().filePath(QStringLiteral("kelvane")),
                {QStringLiteral("--help")});
        QVERIFY(kelvane.waitForStarted());
        QVERIFY(kelvane.waitForFinished(60000));
        const QString help = QString::fromUtf8(kelvane.readAllStandardOutput());
        QCOMPARE(kelvane.exitCode(), 0);
        QVERIFY2(help.contains(QStringLiteral("-h, --help     ")
                               + QString::fromUtf8(r.help.helpOption)),
                 qPrintable(help));
    }

    // The dates in the window's language, also those QDate has none for.
    void dateTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<CalendarDate>("date");
        QTest::addColumn<QString>("longText");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("weekday");
        using kel::test::calendarDate;
        QTest::newRow("C: the calendar's own")
                << "C" << calendarDate(1, 5, 1999) << "January 5, 1999"
                << "Jan 5, 1999"
                << "Tuesday";
        QTest::newRow("en_US: the calendar's own, not Qt's")
                << "en_US" << calendarDate(9, 30, 2200) << "September 30, 2200"
                << "Sep 30, 2200"
                << "Tuesday";
        QTest::newRow("de: day first, Sunday is weekday 1")
                << "de_DE" << calendarDate(3, 15, 1960) << "15. März 1960"
                << "15. März 1960"
                << "Dienstag";
        QTest::newRow("de: Saturday is weekday 7, the first year")
                << "de_DE" << calendarDate(1, 1, 1600) << "1. Januar 1600"
                << "1. Jan. 1600"
                << "Samstag";
        QTest::newRow("de: Sunday") << "de_DE" << calendarDate(1, 2, 2000) << "2. Januar 2000"
                                    << "2. Jan. 2000"
                                    << "Sonntag";
        // The date editor keeps February 29 when the year steps to a common
        // year: it is written as it stands.
        QTest::newRow("fr: 29 February of a common year")
                << "fr_FR" << calendarDate(2, 29, 2001) << "29 février 2001"
                << "29 févr. 2001"
                << "jeudi";
        QTest::newRow("fr: the last day")
                << "fr_FR" << calendarDate(12, 31, 2200) << "31 décembre 2200"
                << "31 déc. 2200"
                << "mercredi";
        QTest::newRow("de: an empty recent entry (month 0)") << "de_DE" << CalendarDate {} << ""
                                                             << ""
                                                             << "";
    }
    void dateTexts()
    {
        QFETCH(QString, locale);
        QFETCH(CalendarDate, date);
        const LanguageLoaded loaded =
                installTranslations(QLatin1String(TranslationsDir), QLocale(locale));
        auto back = qScopeGuard([] { removeTranslations(); });
        QCOMPARE(loaded.translated(),
                 locale.startsWith(QLatin1String("de")) || locale.startsWith(QLatin1String("fr")));
        QTEST(localDateText(date), "longText");
        QTEST(localShortDateText(date), "shortText");
        QTEST(weekdayNameText(date.month ? weekdayOf(date) : 0), "weekday");
        if (!loaded.translated())
            QCOMPARE(localDateText(date), QString::fromStdString(dateText(date)));
    }

    // The help file and the information text in the window's language, where
    // a translation of them stands beside them; English otherwise.
    void dataFilesInLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("files"); // written beside the English ones
        QTest::addColumn<QString>("shown");     // the file whose text is shown
        const QStringList both {QStringLiteral("de_DE"), QStringLiteral("de")};
        QTest::newRow("de: the language's file") << "de_DE" << QStringList {"de"} << "de";
        QTest::newRow("de: the territory's file before the language's")
                << "de_DE" << both << "de_DE";
        QTest::newRow("de: none, the English file") << "de_DE" << QStringList {} << "";
        QTest::newRow("fr: another language's file is not taken")
                << "fr_FR" << QStringList {"de"} << "";
        QTest::newRow("C: English, whatever stands beside it") << "C" << both << "";
    }
    void dataFilesInLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, files);
        QFETCH(QString, shown);
        installTranslations(QLatin1String(TranslationsDir), QLocale(locale));
        auto back = qScopeGuard([] { removeTranslations(); });
        KelFixture f;
        const auto mark = [](const QString &tag) {
            return tag.isEmpty() ? QStringLiteral("English") : QStringLiteral("text for ") + tag;
        };
        for (const QString &tag : files) {
            f.writeFile(qPrintable(QStringLiteral("info_%1.txt").arg(tag)), mark(tag).toUtf8());
            f.writeFile(
                    qPrintable(QStringLiteral("kel_%1.hlp").arg(tag)),
                    QStringLiteral("<html><body><p>%1</p></body></html>").arg(mark(tag)).toUtf8());
        }
        f.writeFile("info.txt", "English");
        f.writeFile("kel.hlp", "<html><body><p>English</p></body></html>");
        MainWindow &w = f.start();
        w.openInformation();
        QCOMPARE(test::informationText(w)->toPlainText(), mark(shown));
        w.showHelpContents();
        QVERIFY(w.help());
        QCOMPARE(w.help()->browser()->toPlainText().trimmed(), mark(shown));
    }

    // Every text of the window is translated, keeps its placeholders and
    // carries one mnemonic where the English one does: a "%2" lost would
    // drop a date, a second "&" would show on the menu.
    void translationFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << QStringLiteral(KEL_TS_DIR "/kelvane_de.ts");
        QTest::newRow("French") << QStringLiteral(KEL_TS_DIR "/kelvane_fr.ts");
    }
    void translationFiles()
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QRegularExpression placeholder(QStringLiteral("%\\d"));
        const auto placeholders = [&placeholder](const QString &s) {
            QStringList found;
            for (auto it = placeholder.globalMatch(s); it.hasNext();)
                found << it.next().captured();
            found.sort();
            return found;
        };
        const auto mnemonics = [](const QString &s) {
            return s.count(QLatin1Char('&')) - 2 * s.count(QStringLiteral("&&"));
        };
        int messages = 0;
        QString source;
        QXmlStreamReader xml(&f);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                ++messages;
                const bool marked = xml.attributes().hasAttribute(QStringLiteral("type"));
                const QString text = xml.readElementText();
                QVERIFY2(!marked && !text.isEmpty(),
                         qPrintable(QStringLiteral("not translated: ") + source));
                QVERIFY2(placeholders(text) == placeholders(source),
                         qPrintable(source + QStringLiteral(" -> ") + text));
                QVERIFY2(mnemonics(text) == mnemonics(source),
                         qPrintable(source + QStringLiteral(" -> ") + text));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 0);
    }

private:
    kel::test::PrivateLocales locales_;
};

int main(int argc, char *argv[])
{
    return kel::test::runChildOrParent<InThisLanguage, TestLanguage>(argc, argv,
                                                                     "KEL_LANGUAGE_CHILD");
}

#include "tst_language.moc"
