// SPDX-License-Identifier: GPL-3.0-or-later
// A result's three shapes: done, done with something to tell the user, and
// failed. A notice must never make a step count as failed (the dates were
// saved, only elsewhere), and a failure must count even with no words to it.

#include "files/result.h"

#include <QtTest>

using kel::Result;

class TestResult : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
};

void TestResult::shapes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("notice");
    const QString why = QStringLiteral("kel.ini could not be written (Disk full).");
    const QString where = QStringLiteral("The dates were saved to ~/.config/kelvane/kel.ini.");
    QTest::newRow("done") << "done" << QString() << true << QString() << QString();
    QTest::newRow("done with a notice: still done")
            << "notice" << where << true << QString() << where;
    QTest::newRow("done with an empty notice: nothing to tell")
            << "notice" << QString() << true << QString() << QString();
    QTest::newRow("failed: the sentence, no notice")
            << "failed" << why << false << why << QString();
    QTest::newRow("failed with no words: still failed")
            << "failed" << QString() << false << QString() << QString();
}

void TestResult::shapes()
{
    QFETCH(QString, shape);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, notice);
    const Result r = shape == QLatin1String("done") ? Result::done()
            : shape == QLatin1String("notice")      ? Result::doneWithNotice(text)
                                                    : Result::failed(text);
    QCOMPARE(r.ok(), ok);
    QCOMPARE(static_cast<bool>(r), ok);
    QCOMPARE(r.error(), error);
    QCOMPARE(r.notice(), notice);
}

QTEST_GUILESS_MAIN(TestResult)
#include "tst_result.moc"
