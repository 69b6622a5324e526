// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of printer on its own, from the printers the print service
// lists: where the job goes without a question, and, where the list is
// offered, what it says and which entry Enter takes. Every state of the
// default (taking jobs, stopped, refusing jobs, both, not installed, none),
// named as a queue or as one of its instances, against the states of the
// other printers and the choice made last.
#include "window/printflow.h"

#include <QtTest>

using namespace kel;

namespace {

const char *const Names[] = {"desk", "hall", "attic"};

// One printer per letter, named desk, hall, attic in turn: a takes jobs,
// s is stopped, r refuses jobs, x is stopped and refuses them.
PrinterList printers(const QString &states, const QString &defaultPrinter)
{
    PrinterList list;
    list.answer = PrintAnswer::Done;
    list.defaultPrinter = defaultPrinter;
    for (int i = 0; i < states.size(); ++i) {
        PrintQueue q;
        q.name = QLatin1String(Names[i]);
        const QChar s = states[i];
        q.stopped = s == QLatin1Char('s') || s == QLatin1Char('x');
        q.acceptingJobs = s == QLatin1Char('a') || s == QLatin1Char('s');
        if (q.stopped)
            q.stateMessage = QStringLiteral("Paper jam");
        list.printers.push_back(q);
    }
    return list;
}

} // namespace

Q_DECLARE_METATYPE(PrinterDecision::Action)

class TestPrinterChoice : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void defaultNamedWithASlash();
    void listEntriesSayWhatEachPrinterDoes();
};

void TestPrinterChoice::choice_data()
{
    QTest::addColumn<QString>("states");
    QTest::addColumn<QString>("defaultPrinter");
    QTest::addColumn<QString>("last"); // the choice made last: a printer, "pdf", or none
    QTest::addColumn<PrinterDecision::Action>("action");
    QTest::addColumn<int>("index");   // the default printed on, or the entry preselected
    QTest::addColumn<QString>("why"); // how the list begins
    using A = PrinterDecision::Action;
    const QString stopped =
            QStringLiteral("The default printer \"desk\" cannot be reached (Paper jam).");
    const QString refusing = QStringLiteral("The default printer \"desk\" does not accept jobs.");
    const QString none = QStringLiteral("No default printer is chosen on this computer.");

    QTest::newRow("default takes jobs: printed on, no list") << "a"
                                                             << "desk"
                                                             << "" << A::PrintOnDefault << 0 << "";
    QTest::newRow("default given as an instance takes jobs: its queue")
            << "aa"
            << "desk/duplex"
            << "" << A::PrintOnDefault << 0 << "";
    QTest::newRow("default takes jobs, another was picked last: still the default")
            << "aa"
            << "desk"
            << "hall" << A::PrintOnDefault << 0 << "";

    QTest::newRow("default stopped, another takes jobs: that one preselected")
            << "sa"
            << "desk"
            << "" << A::Ask << 1 << stopped;
    QTest::newRow("default instance stopped, another takes jobs") << "sa"
                                                                  << "desk/duplex"
                                                                  << "" << A::Ask << 1 << stopped;
    QTest::newRow("default stopped, next stopped too: the third") << "ssa"
                                                                  << "desk"
                                                                  << "" << A::Ask << 2 << stopped;
    QTest::newRow("default stopped, next refuses jobs: the third") << "sra"
                                                                   << "desk"
                                                                   << "" << A::Ask << 2 << stopped;
    QTest::newRow("default stopped, the other refuses: Save as PDF")
            << "sr"
            << "desk"
            << "" << A::Ask << 2 << stopped;
    QTest::newRow("default stopped and alone: Save as PDF") << "s"
                                                            << "desk"
                                                            << "" << A::Ask << 1 << stopped;
    QTest::newRow("default stopped and refusing: said as stopped") << "xa"
                                                                   << "desk"
                                                                   << "" << A::Ask << 1 << stopped;

    QTest::newRow("default not stopped but refusing jobs: the list")
            << "ra"
            << "desk"
            << "" << A::Ask << 1 << refusing;
    QTest::newRow("default instance refusing jobs: the list") << "ra"
                                                              << "desk/duplex"
                                                              << "" << A::Ask << 1 << refusing;
    QTest::newRow("default refusing, all others stopped: Save as PDF")
            << "rss"
            << "desk"
            << "" << A::Ask << 3 << refusing;

    QTest::newRow("no default: the first that takes jobs") << "saa"
                                                           << ""
                                                           << "" << A::Ask << 1 << none;
    QTest::newRow("default not installed")
            << "aa"
            << "gone"
            << "" << A::Ask << 0
            << "The default printer \"gone\" is not installed on this computer.";
    QTest::newRow("default instance not installed: named as given")
            << "ra"
            << "gone/duplex"
            << "" << A::Ask << 1
            << "The default printer \"gone/duplex\" is not installed on this computer.";
    QTest::newRow("no printer at all") << ""
                                       << "desk"
                                       << "" << A::NoPrinter << -1 << "";

    QTest::newRow("picked last and takes jobs: offered first again")
            << "saa"
            << "desk"
            << "attic" << A::Ask << 2 << stopped;
    QTest::newRow("picked last but stopped now: the first that takes jobs")
            << "asa"
            << ""
            << "hall" << A::Ask << 0 << none;
    QTest::newRow("picked last but refusing now: the first that takes jobs")
            << "sra"
            << "desk"
            << "hall" << A::Ask << 2 << stopped;
    QTest::newRow("picked last, no longer installed: the first that takes jobs")
            << "sa"
            << "desk"
            << "cellar" << A::Ask << 1 << stopped;
    QTest::newRow("Save as PDF picked last: offered first again")
            << "sa"
            << "desk"
            << "pdf" << A::Ask << 2 << stopped;
}

void TestPrinterChoice::choice()
{
    QFETCH(QString, states);
    QFETCH(QString, defaultPrinter);
    QFETCH(QString, last);
    QFETCH(PrinterDecision::Action, action);
    QFETCH(int, index);
    QFETCH(QString, why);
    RememberedChoice remembered;
    if (last == QLatin1String("pdf"))
        remembered.pdf = true;
    else
        remembered.printer = last;
    const PrinterList list = printers(states, defaultPrinter);
    const PrinterDecision d = choosePrinter(list, remembered);
    QCOMPARE(int(d.action), int(action));
    if (action == PrinterDecision::Action::PrintOnDefault) {
        QCOMPARE(d.printer, index);
        return;
    }
    if (action == PrinterDecision::Action::NoPrinter)
        return;
    QVERIFY2(d.choice.text.startsWith(why), qPrintable(d.choice.text));
    QVERIFY2(d.choice.text.endsWith(QStringLiteral(" Print to:")), qPrintable(d.choice.text));
    QCOMPARE(d.choice.entries.size(), states.size() + 1);
    QCOMPARE(d.choice.entries.back(), QStringLiteral("Save as PDF"));
    QCOMPARE(d.choice.preselected, index);
    // What Enter takes is a printer that takes jobs, or the PDF file.
    if (index < states.size())
        QVERIFY(takesJobs(list.printers[size_t(index)]));
}

// A queue listed under a name with "/" in it is the default when named so
// whole (a service of the tests' own may list one).
void TestPrinterChoice::defaultNamedWithASlash()
{
    PrinterList list = printers(QStringLiteral("sa"), QStringLiteral("a/b"));
    list.printers[0].name = QStringLiteral("a");
    list.printers[1].name = QStringLiteral("a/b");
    const PrinterDecision d = choosePrinter(list, {});
    QCOMPARE(int(d.action), int(PrinterDecision::Action::PrintOnDefault));
    QCOMPARE(d.printer, 1);
}

// Each entry names the printer, marks the default (also when it is given as
// an instance) and says when it is stopped or refuses jobs.
void TestPrinterChoice::listEntriesSayWhatEachPrinterDoes()
{
    PrinterList list = printers(QStringLiteral("sra"), QStringLiteral("desk/duplex"));
    list.printers[2].description = QStringLiteral("Attic printer");
    const PrinterDecision d = choosePrinter(list, {});
    QCOMPARE(d.choice.entries,
             QStringList({QStringLiteral("desk, the default - stopped"),
                          QStringLiteral("hall - not accepting jobs"),
                          QStringLiteral("Attic printer (attic)"), QStringLiteral("Save as PDF")}));
}

QTEST_GUILESS_MAIN(TestPrinterChoice)
#include "tst_printerchoice.moc"
