// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon's small sizes, which the window shows from its first map,
// come drawn by the build: each is what the drawing gives now, and the one
// the window and windowIconImage() hand out.
#include "window/artwork.h"
#include "window/builtpictures.h"

#include <QGuiApplication>
#include <QtTest>

class TestBuiltIcon : public QObject
{
    Q_OBJECT
private slots:
    void builtIconIsTheDrawnOne_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("built");
        QTest::newRow("15: below the smallest icon") << 15 << false;
        for (int size : {16, 32, 48, 64})
            QTest::addRow("%d", size) << size << true;
        // One past the largest the build draws: drawn when asked for.
        QTest::newRow("65") << 65 << false;
        QTest::newRow("128") << 128 << false;
    }
    void builtIconIsTheDrawnOne()
    {
        QFETCH(int, size);
        QFETCH(bool, built);
        const QImage stored = kel::builtWindowIcon(size);
        QCOMPARE(!stored.isNull(), built);
        const QImage drawn = kel::drawnWindowIconImage(size);
        const QImage handedOut = kel::windowIconImage(size);
        QCOMPARE(handedOut, drawn);
        if (drawn.isNull())
            return;
        // What the window's icon shows at that size.
        const QPixmap shown = kel::windowIcon().pixmap(QSize(size, size), 1.0);
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), drawn);
        if (!built)
            return;
        QCOMPARE(stored.size(), drawn.size());
        QCOMPARE(stored.format(), drawn.format());
        QCOMPARE(stored.devicePixelRatio(), drawn.devicePixelRatio());
        QCOMPARE(stored, drawn);
        // Handed out over the program's pixels, not drawn again.
        QCOMPARE(handedOut.constBits(), stored.constBits());
    }
};

int main(int argc, char *argv[])
{
    // Drawn into images; no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestBuiltIcon test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_builticon.moc"
