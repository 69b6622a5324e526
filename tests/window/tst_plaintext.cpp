// SPDX-License-Identifier: GPL-3.0-or-later
// Text that is not the program's own is shown as it is, never as rich text:
// printer names, descriptions and state messages in the printer list, the
// print service's words in the failure reports, file and folder names in the
// messages about saving and about the data files, the name in the file
// dialog's question about replacing a file, and the title attributes of a
// help page in its tool tips. Each is read back from the real widget (its
// text, its text format, what a tool tip renders), through a print service of
// the test's own and through a real private one. Texts longer than a box can
// show keep their beginning and end, and the box stays on the screen.
#include "kelfixture.h"
#include "viewcontrols.h"

#include "../print/fakeprintsystem.h"
#include "../print/privatecupsd.h"

#include "window/helpwindow.h"
#include "window/plaintext.h"
#include "window/plotview.h"
#include "window/printflow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

using namespace kel;
using kel::test::FakePrintSystem;
using kel::test::KelFixture;

namespace {

const QString DevZeroPicture = QStringLiteral("<img src=\"file:///dev/zero\">");
const QString HugeTable =
        QStringLiteral("<table cellspacing=2000000000><tr><td>x</td></tr></table>");
const QString Bold = QStringLiteral("<b>bold</b>");
const QString Entity = QStringLiteral("R&amp;D");

// A text far past what a box shows: many lines, one of them very long.
QString longText()
{
    return QStringLiteral("first line\n") + QStringLiteral("<b>a line</b>\n").repeated(300)
            + QString(5000, QLatin1Char('W')) + QStringLiteral("\nlast line");
}

// What a label shows of its text: with a buddy, '&' marks the shortcut key
// and "&&" shows one '&'.
QString shownBy(const QLabel *label)
{
    const QString text = label->text();
    if (!label->buddy())
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (++i < text.size())
                shown += text[i];
            continue;
        }
        shown += text[i];
    }
    return shown;
}

// What a tool tip's text renders as.
QString renderedTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument d;
    d.setHtml(tip);
    return d.toPlainText();
}

// Whether every button of a dialog is on the screen, where it can be
// pressed: Qt keeps a box as wide as the screen even when its text is wider.
bool buttonsOnTheScreen(const QWidget *dialog)
{
    const QRect screen = dialog->screen()->availableGeometry();
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (const QPushButton *b : buttons) {
        if (!b->isVisible())
            continue;
        const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (!screen.contains(at))
            return false;
    }
    return !buttons.isEmpty();
}

// Every label there is that is not plain, shown or not, with a text or not
// yet. Not Qt's own tool tip label, which guesses by design (the tips are
// checked where they are made), nor the picture labels Qt puts into its
// message boxes, nor the captions of its file dialog.
QStringList unplainLabels()
{
    QStringList found;
    for (QWidget *w : QApplication::allWidgets()) {
        const auto *l = qobject_cast<QLabel *>(w);
        if (!l || l->textFormat() == Qt::PlainText || l->inherits("QTipLabel")
            || qobject_cast<const QFileDialog *>(l->window())
            || (l->objectName().startsWith(QLatin1String("qt_")) && l->text().isEmpty()))
            continue;
        found << QStringLiteral("%1 \"%2\"").arg(l->objectName(), l->text().left(60));
    }
    return found;
}

// The real message boxes, not the test's answers: what each showed, read
// from the box; each is closed with the next button queued, else the one
// that says no (Cancel, No, or the only one, OK).
struct SeenBox
{
    QString text;
    QString details;
    QString detailsShown; // what the details' text box shows of them
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString labelText;
    bool fits = false;
};

// Looks every 10 ms at the modal dialog that is up, while it lives.
class ModalPoll : public QObject
{
public:
    ModalPoll()
    {
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, [this] { look(); });
        poll_.start();
    }
    ~ModalPoll() override { poll_.stop(); }

protected:
    virtual void look() = 0;

private:
    QTimer poll_;
};

class RealBoxes : public ModalPoll
{
public:
    // The window's message boxes are the real ones from now on.
    explicit RealBoxes(Handlers &handlers) { handlers.message = {}; }

    std::vector<SeenBox> seen;
    std::deque<QMessageBox::StandardButton> press;
    QStringList unplain; // labels found not plain while a box was up

private:
    void look() override
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("kelSeen").toBool())
            return;
        box->setProperty("kelSeen", true);
        SeenBox s;
        s.text = box->text();
        s.details = box->detailedText();
        if (const auto *t = box->findChild<QTextEdit *>())
            s.detailsShown = t->toPlainText();
        s.format = box->textFormat();
        if (const auto *l = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            s.labelFormat = l->textFormat();
            s.labelText = l->text();
        }
        s.fits = buttonsOnTheScreen(box);
        unplain << unplainLabels();
        seen.push_back(s);
        QMessageBox::StandardButton b = QMessageBox::NoButton;
        if (!press.empty()) {
            b = press.front();
            press.pop_front();
        } else {
            for (auto no : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
                if (box->button(no)) {
                    b = no;
                    break;
                }
        }
        box->button(b)->click();
    }
};

// The real printer list: what its label and entries showed; closed with
// Escape (nothing printed).
struct SeenChoice
{
    QString label;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QStringList entries;
    bool fits = false;
    QStringList unplain;
};

class RealChoice : public ModalPoll
{
public:
    // The window's printer list is the real one from now on.
    explicit RealChoice(Handlers &handlers) { handlers.printerChoice = {}; }

    std::vector<SeenChoice> seen;

private:
    void look() override
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto *list = dialog ? dialog->findChild<QListWidget *>() : nullptr;
        auto *label = dialog ? dialog->findChild<QLabel *>() : nullptr;
        if (!list || !label || !dialog->isVisible() || dialog->property("kelSeen").toBool())
            return;
        dialog->setProperty("kelSeen", true);
        SeenChoice s;
        s.label = shownBy(label);
        s.labelFormat = label->textFormat();
        for (int i = 0; i < list->count(); ++i)
            s.entries << list->item(i)->text();
        s.fits = buttonsOnTheScreen(dialog);
        s.unplain = unplainLabels();
        seen.push_back(s);
        dialog->reject();
    }
};

// The main window with a print system of the test's, on the chart's Print.
class PrintFixture : public KelFixture
{
public:
    PrintFixture() { handlers.printSystem = system; }
    ~PrintFixture() { system->release(); }
    void print()
    {
        window->openPlot();
        QCoreApplication::processEvents();
        window->printChart();
    }
    std::shared_ptr<FakePrintSystem> system = std::make_shared<FakePrintSystem>();
};

// The two places where outside text reaches a message without a printer.
enum class FileMessage { ChartSaved, PdfSaved, SettingsRead, InfoPrinted };

} // namespace

Q_DECLARE_METATYPE(FileMessage)

class TestPlainText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void shortened_data();
    void shortened();
    void printerList_data();
    void printerList();
    void printFailure_data();
    void printFailure();
    void privatePrintService_data();
    void privatePrintService();
    void fileNamesInMessages_data();
    void fileNamesInMessages();
    void fileDialogQuestion_data();
    void fileDialogQuestion();
    void fileNamesInViews_data();
    void fileNamesInViews();
    void helpToolTips_data();
    void helpToolTips();
    void everyLabelIsPlain();
};

void TestPlainText::shortened_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    const auto lines = [](int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QStringLiteral("line %1").arg(i);
        return l.join(QLatin1Char('\n'));
    };
    QTest::newRow("characters at the limit: whole") << QString(ShownCharactersAtMost, u'x') << true;
    QTest::newRow("one character past: shortened")
            << QString(ShownCharactersAtMost + 1, u'x') << false;
    QTest::newRow("lines at the limit: whole") << lines(ShownLinesAtMost) << true;
    QTest::newRow("one line past: shortened") << lines(ShownLinesAtMost + 1) << false;
    QTest::newRow("few lines, one far too long") << QStringLiteral("a\n") + longText() << false;
    QTest::newRow("many empty lines") << QString(5000, u'\n') << false;
    // A character outside the BMP on each side of both cuts.
    QTest::newRow("the cuts fall inside characters of two code units")
            << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(ShownCharactersAtMost) << false;
}

void TestPlainText::shortened()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    const QString shown = shortenedForShowing(text);
    if (whole) {
        QCOMPARE(shown, text);
        return;
    }
    QVERIFY(shown.size() <= ShownCharactersAtMost);
    QVERIFY(shown.count(u'\n') < ShownLinesAtMost);
    const qsizetype ellipsis = shown.indexOf(QStringLiteral("\n\u2026\n"));
    QVERIFY2(ellipsis >= 0, qPrintable(shown));
    const QString head = shown.left(ellipsis);
    const QString tail = shown.mid(ellipsis + 3);
    QVERIFY(!head.isEmpty() || text.startsWith(u'\n'));
    QVERIFY(text.startsWith(head));
    QVERIFY(text.endsWith(tail));
    QVERIFY(!tail.isEmpty() || text.endsWith(u'\n'));
    // What is left is still the text's characters, none cut in two.
    QVERIFY(head.isEmpty() || !head.back().isHighSurrogate());
    QVERIFY(tail.isEmpty() || !tail.front().isLowSurrogate());
    // Shown once more, it stays as it is.
    QCOMPARE(shortenedForShowing(shown), shown);
}

// The list offered when the default printer is stopped, in the real dialog.
void TestPlainText::printerList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("state");
    QTest::newRow("state message that is a picture of /dev/zero") << "desk"
                                                                  << "" << DevZeroPicture;
    QTest::newRow("state message that is a table 2 GB apart") << "desk"
                                                              << "" << HugeTable;
    QTest::newRow("name in bold tags shows the tags") << Bold << ""
                                                      << "";
    QTest::newRow("name with an entity and an '&' that is no shortcut") << Entity << "" << Entity;
    QTest::newRow("description that is a picture, state in bold")
            << "desk" << DevZeroPicture << Bold;
    QTest::newRow("state message far too long for the dialog") << "desk"
                                                               << "" << longText();
}

void TestPlainText::printerList()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, state);
    PrintFixture f;
    PrintQueue stopped = FakePrintSystem::queueNamed(name, description);
    stopped.stopped = true;
    stopped.stateMessage = state;
    f.system->setPrinters({stopped, FakePrintSystem::queueNamed(QStringLiteral("hall"))}, name);
    f.start(QDate(2019, 10, 1));
    f.answers = {MessageAnswer::Ok};
    RealChoice choice(f.handlers);
    f.print();

    QCOMPARE(choice.seen.size(), std::size_t(1));
    const SeenChoice &s = choice.seen[0];
    QCOMPARE(s.labelFormat, Qt::PlainText);
    QVERIFY2(s.unplain.isEmpty(), qPrintable(s.unplain.join(u'\n')));
    QVERIFY(s.fits);
    const QString why = state.isEmpty() ? QStringLiteral("it is stopped") : state;
    const QString said =
            QStringLiteral("The default printer \"%1\" cannot be reached (%2). Print to:")
                    .arg(name, why);
    if (said.size() <= ShownCharactersAtMost) {
        QCOMPARE(s.label, said);
    } else {
        QVERIFY2(s.label.startsWith(said.left(60)) && s.label.endsWith(said.right(30))
                         && s.label.size() <= ShownCharactersAtMost,
                 qPrintable(s.label));
    }
    const QString first = description.isEmpty() ? name : description + " (" + name + ")";
    QCOMPARE(s.entries,
             QStringList({first + QStringLiteral(", the default - stopped"), QStringLiteral("hall"),
                          QStringLiteral("Save as PDF")}));
    QVERIFY(f.system->taken().empty());
}

// The report when the print service cannot be asked or refuses the job, in
// the real message box.
void TestPlainText::printFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed"); // the service answered the list
    QTest::addColumn<QString>("error");
    QTest::newRow("refused with a picture of /dev/zero") << "desk" << true << DevZeroPicture;
    QTest::newRow("refused by a printer in bold tags, with a table") << Bold << true << HugeTable;
    QTest::newRow("refused with an entity") << Entity << true << Entity;
    QTest::newRow("service unreachable with a picture") << "" << false << DevZeroPicture;
    QTest::newRow("service unreachable, words in bold") << "" << false << Bold;
    QTest::newRow("refused with words far too long for a box") << "desk" << true << longText();
}

void TestPlainText::printFailure()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);
    QFETCH(QString, error);
    PrintFixture f;
    if (listed) {
        f.system->setPrinters({FakePrintSystem::queueNamed(name)}, name);
        f.system->refusal = error;
    } else {
        f.system->list = PrinterList {PrintAnswer::Unreachable, error, {}, QString()};
    }
    f.start(QDate(2019, 10, 1));
    RealBoxes boxes(f.handlers);
    boxes.press = {QMessageBox::Ok}; // the printer is ready
    f.print();

    QCOMPARE(boxes.seen.size(), std::size_t(2)); // ready?, then the report
    QVERIFY2(boxes.unplain.isEmpty(), qPrintable(boxes.unplain.join(u'\n')));
    const SeenBox &report = boxes.seen[1];
    QCOMPARE(report.format, Qt::PlainText);
    QCOMPARE(report.labelFormat, Qt::PlainText);
    QCOMPARE(report.labelText, report.text);
    QVERIFY(report.fits);
    QVERIFY2(report.text.startsWith(QStringLiteral("The printout failed.")),
             qPrintable(report.text));
    // The question is still there to be answered.
    QVERIFY2(report.text.endsWith(QStringLiteral("Save the printout as a PDF file instead?")),
             qPrintable(report.text));
    if (error.size() < ShownCharactersAtMost / 2) {
        QVERIFY2(report.text.contains(error), qPrintable(report.text));
        if (listed)
            QVERIFY2(report.text.contains(QStringLiteral("\"%1\"").arg(name)),
                     qPrintable(report.text));
        QCOMPARE(report.details, QString());
    } else {
        // Too long to show: the beginning and end shown, the whole in the
        // details.
        QVERIFY(report.text.contains(QStringLiteral("first line")));
        QVERIFY(report.text.contains(QStringLiteral("last line")));
        QVERIFY2(report.details.contains(error), qPrintable(report.details.left(200)));
        QCOMPARE(report.detailsShown, report.details);
    }
}

// Hostile texts through a real print service of the test's own: a printer's
// description and the reason it was stopped or rejects jobs are free text;
// its name may hold '<', '>' and '&'.
void TestPlainText::privatePrintService_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("rejecting"); // else stopped
    QTest::newRow("stopped with a picture of /dev/zero, described in bold")
            << "desk" << Bold << DevZeroPicture << false;
    QTest::newRow("stopped with a table 2 GB apart, named with an entity")
            << Entity << DevZeroPicture << HugeTable << false;
    QTest::newRow("name of tags, rejecting jobs") << "<b>bold<b>"
                                                  << "" << DevZeroPicture << true;
}

void TestPlainText::privatePrintService()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, reason);
    QFETCH(bool, rejecting);
    using kel::test::PrivateCupsd;
    if (const QString why = PrivateCupsd::cannotRun(); !why.isEmpty())
        QSKIP(qPrintable(why));
    PrivateCupsd service;
    QString why;
    if (!service.start(&why))
        QSKIP(qPrintable(QStringLiteral("the private print service did not start: ") + why));
    const kel::test::ClientOfPrivateCupsd client(service);
    QVERIFY2(service.addPrinter(name, description), qPrintable(service.log()));
    QVERIFY(service.addPrinter(QStringLiteral("hall")));
    QVERIFY(service.setDefault(name));
    QVERIFY(service.run(rejecting ? "cupsreject" : "cupsdisable",
                        {QStringLiteral("-r"), reason, name}));

    KelFixture f;
    f.handlers.printSystem = {}; // the real one, pointed at the private service
    f.start(QDate(2021, 5, 17));
    f.window->openPlot();
    QCoreApplication::processEvents();
    RealChoice choice(f.handlers);
    RealBoxes boxes(f.handlers);
    boxes.press = {QMessageBox::Ok};
    f.window->printChart();
    f.handlers.printerChoice = {};

    QVERIFY2(boxes.unplain.isEmpty(), qPrintable(boxes.unplain.join(u'\n')));
    const QString first = description.isEmpty() ? name : description + " (" + name + ")";
    // Stopped or refusing jobs, the default is not printed on: the list
    // says why.
    QCOMPARE(choice.seen.size(), std::size_t(1));
    const SeenChoice &s = choice.seen[0];
    QCOMPARE(s.labelFormat, Qt::PlainText);
    QCOMPARE(s.label,
             (rejecting ? QStringLiteral("The default printer \"%1\" does not accept jobs (%2). "
                                         "Print to:")
                        : QStringLiteral("The default printer \"%1\" cannot be reached (%2). "
                                         "Print to:"))
                     .arg(name, reason));
    // In the service's order of names, then the PDF.
    QStringList entries = s.entries;
    QCOMPARE(entries.takeLast(), QStringLiteral("Save as PDF"));
    entries.sort();
    QStringList wanted {first
                                + (rejecting ? QStringLiteral(", the default - not accepting jobs")
                                             : QStringLiteral(", the default - stopped")),
                        QStringLiteral("hall")};
    wanted.sort();
    QCOMPARE(entries, wanted);
    QCOMPARE(boxes.seen.size(), std::size_t(1)); // ready? only
}

// File and folder names in the messages about saving and about the data
// files, in the real message box.
void TestPlainText::fileNamesInMessages_data()
{
    QTest::addColumn<FileMessage>("what");
    QTest::addColumn<QString>("folder");
    QTest::newRow("chart saved into a folder that is a picture")
            << FileMessage::ChartSaved << DevZeroPicture;
    QTest::newRow("chart saved into a folder of bold tags") << FileMessage::ChartSaved << Bold;
    QTest::newRow("PDF saved into a folder that is a table") << FileMessage::PdfSaved << HugeTable;
    QTest::newRow("PDF saved into a folder with an entity") << FileMessage::PdfSaved << Entity;
    QTest::newRow("kel.ini of a program folder that is a picture")
            << FileMessage::SettingsRead << DevZeroPicture;
    QTest::newRow("kel.ini of a program folder of bold tags") << FileMessage::SettingsRead << Bold;
    QTest::newRow("info.prt of a program folder that is a table")
            << FileMessage::InfoPrinted << HugeTable;
}

void TestPlainText::fileNamesInMessages()
{
    QFETCH(FileMessage, what);
    QFETCH(QString, folder);
    PrintFixture f;
    // The program folder, or a folder that is not there to save into.
    const QString place = QDir::cleanPath(f.dir.filePath(folder));
    const bool inProgramFolder =
            what == FileMessage::SettingsRead || what == FileMessage::InfoPrinted;
    if (inProgramFolder) {
        QVERIFY(QDir().mkpath(place));
        QVERIFY(kel::test::writeBytes(place + QStringLiteral("/kel.ini"), "13,45,1960\r\nnonsense"));
    }
    const QString file = place
            + (what == FileMessage::PdfSaved ? QStringLiteral("/out.pdf")
                                             : QStringLiteral("/out.png"));
    f.handlers.saveFile = [file](const QString &, const QString &) { return file; };
    RealBoxes boxes(f.handlers);
    QString shownName;
    switch (what) {
    case FileMessage::ChartSaved:
        f.start(QDate(2019, 10, 1));
        f.window->openPlot();
        QCoreApplication::processEvents();
        f.window->plotView()->saveChartAs();
        shownName = QDir::toNativeSeparators(file);
        break;
    case FileMessage::PdfSaved:
        // No printer: the PDF is offered, and the answer is Yes.
        f.start(QDate(2019, 10, 1));
        boxes.press = {QMessageBox::Ok, QMessageBox::Yes};
        f.print();
        shownName = QDir::toNativeSeparators(file);
        break;
    case FileMessage::SettingsRead:
    case FileMessage::InfoPrinted: {
        StartupOptions o;
        o.programDir = place;
        o.userConfigDir = f.userDir();
        o.today = QDate(2019, 10, 1);
        o.quitOnExit = false;
        o.handlers = &f.handlers;
        f.window = std::make_unique<MainWindow>(o);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTRY_COMPARE(boxes.seen.size(), std::size_t(1)); // the settings file's problem
        if (what == FileMessage::InfoPrinted)
            f.window->printInformation();
        shownName = QDir::toNativeSeparators(place);
        break;
    }
    }

    QVERIFY2(boxes.unplain.isEmpty(), qPrintable(boxes.unplain.join(u'\n')));
    QVERIFY(!boxes.seen.empty());
    const SeenBox &said = boxes.seen.back();
    QCOMPARE(said.format, Qt::PlainText);
    QCOMPARE(said.labelFormat, Qt::PlainText);
    QVERIFY2(said.text.contains(shownName), qPrintable(said.text));
    if (what == FileMessage::InfoPrinted)
        QVERIFY2(said.text.contains(QStringLiteral("info.prt")), qPrintable(said.text));
}

// The question about replacing a file the user picked in the file dialog:
// Qt's dialog asks it in a message box of its own.
void TestPlainText::fileDialogQuestion_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a picture named in bold tags") << "<b>bold<b>.png";
    QTest::newRow("a picture named as a table 2 GB apart") << "<table cellspacing=2000000000>.png";
    QTest::newRow("a picture named with an entity") << "R&amp;D.png";
}

void TestPlainText::fileDialogQuestion()
{
    QFETCH(QString, name);
    KelFixture f;
    QTemporaryDir out;
    const QString existing = out.filePath(name);
    QVERIFY(kel::test::writeBytes(existing, "the user's own"));
    f.start(QDate(2019, 10, 1));
    f.window->openPlot();
    QCoreApplication::processEvents();
    f.handlers.saveFile = {};    // the real file dialog
    RealBoxes boxes(f.handlers); // No: the file is not replaced
    int dialogs = 0;
    int steady = 0;
    QPointer<QFileDialog> driven;
    QTimer drive;
    drive.setInterval(10);
    connect(&drive, &QTimer::timeout, this, [&] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        if (d != driven) {
            driven = d;
            ++dialogs;
            steady = 0;
        }
        // Once the question is answered, or in any later dialog: Cancel.
        if (dialogs > 1 || !boxes.seen.empty()) {
            d->reject();
            return;
        }
        // The name is typed as a user would, in the dialog's folder. The
        // dialog may still set its own proposal while it reads the folder,
        // so the name is typed again until it stays.
        auto *edit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (d->directory().absolutePath() != QDir(out.path()).absolutePath()) {
            d->setDirectory(out.path());
            steady = 0;
        } else if (edit && edit->text() != name) {
            edit->setText(name);
            steady = 0;
        } else if (edit && ++steady == 5) {
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        }
    });
    drive.start();
    f.window->plotView()->saveChartAs();
    drive.stop();

    QVERIFY(dialogs >= 1);
    QCOMPARE(boxes.seen.size(), std::size_t(1));
    const SeenBox &asked = boxes.seen[0];
    QCOMPARE(asked.format, Qt::PlainText);
    QCOMPARE(asked.labelFormat, Qt::PlainText);
    QVERIFY2(asked.text.contains(name), qPrintable(asked.text));
    QVERIFY2(boxes.unplain.isEmpty(), qPrintable(boxes.unplain.join(u'\n')));
    QCOMPARE(kel::test::readBytes(existing), QByteArray("the user's own"));
}

// A missing data file in a folder whose name is markup, where the window
// shows the reason in a view instead of a box.
void TestPlainText::fileNamesInViews_data()
{
    QTest::addColumn<bool>("help"); // else the information view
    QTest::addColumn<QString>("folder");
    QTest::newRow("info.txt in a folder that is a picture") << false << DevZeroPicture;
    QTest::newRow("info.txt in a folder of bold tags") << false << Bold;
    QTest::newRow("kel.hlp in a folder that is a table") << true << HugeTable;
    QTest::newRow("kel.hlp in a folder of bold tags") << true << Bold;
}

void TestPlainText::fileNamesInViews()
{
    QFETCH(bool, help);
    QFETCH(QString, folder);
    KelFixture f;
    const QString place = QDir::cleanPath(f.dir.filePath(folder));
    QVERIFY(QDir().mkpath(place));
    QVERIFY(kel::test::writeBytes(place + QStringLiteral("/kel.ini"),
                                  "3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"));
    StartupOptions o;
    o.programDir = place;
    o.userConfigDir = f.userDir();
    o.today = QDate(2019, 10, 1);
    o.quitOnExit = false;
    o.handlers = &f.handlers;
    f.window = std::make_unique<MainWindow>(o);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QString shown;
    if (help) {
        f.window->showHelpContents();
        auto *page = f.window->findChild<QTextBrowser *>(QStringLiteral("helpPage"));
        QVERIFY(page);
        shown = page->toPlainText();
    } else {
        f.window->openInformation();
        shown = kel::test::informationText(*f.window)->toPlainText();
    }
    QVERIFY2(shown.contains(place
                            + (help ? QStringLiteral("/kel.hlp") : QStringLiteral("/info.txt"))),
             qPrintable(shown));
    QVERIFY2(unplainLabels().isEmpty(), qPrintable(unplainLabels().join(u'\n')));
}

// A help page's title attributes are its own words, shown as tool tips.
void TestPlainText::helpToolTips_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("bold tags show as tags") << Bold;
    QTest::newRow("a picture of /dev/zero") << DevZeroPicture;
    QTest::newRow("a table 2 GB apart") << HugeTable;
    QTest::newRow("an entity") << Entity;
    QTest::newRow("words far too long for a tip") << longText();
}

void TestPlainText::helpToolTips()
{
    QFETCH(QString, title);
    QTemporaryDir dir;
    const QString page =
            QStringLiteral("<html><body><p><span title=\"%1\">%2</span></p></body></html>")
                    .arg(title.toHtmlEscaped(), QStringLiteral("Hover here. ").repeated(20));
    QVERIFY(kel::test::writeBytes(dir.filePath(QStringLiteral("kel.hlp")), page.toUtf8()));
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    auto *help = new HelpWindow(&owner);
    help->showContents(dir.filePath(QStringLiteral("kel.hlp")));
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTextBrowser *browser = help->browser();
    QTextCursor start(browser->document());
    start.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 3);
    const QPoint at = browser->cursorRect(start).center();
    QHelpEvent event(QEvent::ToolTip, at, browser->viewport()->mapToGlobal(at));
    QApplication::sendEvent(browser->viewport(), &event);

    QTRY_VERIFY(QToolTip::isVisible());
    const QString shown = renderedTip(QToolTip::text());
    if (title.size() <= ShownCharactersAtMost) {
        QCOMPARE(shown, title);
    } else {
        QVERIFY2(shown.startsWith(QStringLiteral("first line")), qPrintable(shown.left(100)));
        QVERIFY2(shown.endsWith(QStringLiteral("last line")), qPrintable(shown.right(100)));
    }
    QToolTip::hideText();
}

// Every label the program shows in any view, the About box, the help window
// with its find bar and note, and the message boxes is plain: a label made
// another way would read the next outside text given to it as rich text.
void TestPlainText::everyLabelIsPlain()
{
    KelFixture f;
    MainWindow &w = f.start(QDate(2019, 10, 1));
    QStringList found;
    const auto look = [&found](const char *where) {
        for (const QString &l : unplainLabels())
            found << QStringLiteral("%1: %2").arg(QLatin1String(where), l);
    };
    look("idle view");
    w.openDates();
    look("date view");
    w.openInformation();
    look("information view");
    w.openPlot();
    QCoreApplication::processEvents();
    look("plot view");
    w.showHelpContents();
    if (auto *find = w.findChild<QWidget *>(QStringLiteral("findBar")))
        find->show();
    look("help window");
    QTimer::singleShot(0, &w, [&] {
        look("About box");
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->accept();
    });
    w.showAbout();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestPlainText)
#include "tst_plaintext.moc"
