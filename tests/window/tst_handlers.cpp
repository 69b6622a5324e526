// SPDX-License-Identifier: GPL-3.0-or-later
// Two windows in one process, each with the stand-ins it was given: what one
// asks or makes fail never reaches the other.
#include "kelfixture.h"

#include <cerrno>

using namespace kel;
using namespace kel::test;

class TestHandlers : public QObject
{
    Q_OBJECT

private slots:
    void eachWindowAsksItsOwnMessageHandler();
    void aSaveFaultFailsOnlyItsWindow();
};

void TestHandlers::eachWindowAsksItsOwnMessageHandler()
{
    // Both made before either window: a handler set for the process would be
    // the one made last.
    KelFixture told("13,45,1960\r\nnonsense");
    KelFixture quiet;
    told.start();
    quiet.start();
    QTRY_COMPARE(told.messages.size(), std::size_t(1));
    QVERIFY2(told.messages[0].text.contains(QLatin1String("kel.ini")),
             qPrintable(told.messages[0].text));
    QVERIFY(quiet.messages.empty());
}

void TestHandlers::aSaveFaultFailsOnlyItsWindow()
{
    KelFixture failing;
    KelFixture saving;
    failing.handlers.settingsSaveFault = [](SettingsFile::SaveStep, const QString &) { return EIO; };
    const QByteArray before = failing.readFile("kel.ini");
    MainWindow &a = failing.start();
    MainWindow &b = saving.start();
    a.setBirthDate({7, 4, 1976});
    b.setBirthDate({7, 4, 1976});
    a.exitProgram();
    b.exitProgram();

    QCOMPARE(failing.messages.size(), std::size_t(1));
    QCOMPARE(failing.messages[0].icon, MessageIcon::Critical);
    QCOMPARE(failing.readFile("kel.ini"), before);
    QVERIFY2(saving.messages.empty(),
             qPrintable(saving.messages.empty() ? QString() : saving.messages.front().text));
    QVERIFY(saving.readFile("kel.ini").startsWith("7,4,1976\r\n"));
}

QTEST_MAIN(TestHandlers)
#include "tst_handlers.moc"
