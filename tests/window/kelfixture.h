// SPDX-License-Identifier: GPL-3.0-or-later
// A main window on a scratch program folder, with "today" fixed and every
// message box answered by the test.
#pragma once

#include "../support/testfiles.h"
#include "window/mainwindow.h"
#include "window/messages.h"
#include "window/toolbar.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <deque>
#include <memory>
#include <vector>

namespace kel::test {

// A view's name, for the messages of the tests.
inline const char *viewName(View view)
{
    switch (view) {
    case View::Idle:
        return "idle view";
    case View::Information:
        return "information view";
    case View::Dates:
        return "date view";
    case View::Plot:
        return "plot view";
    }
    return "no view";
}

} // namespace kel::test

namespace kel {

// A view by its name in the message of a failed comparison.
inline char *toString(View view)
{
    return qstrdup(test::viewName(view));
}

} // namespace kel

Q_DECLARE_METATYPE(kel::View)

namespace kel::test {

inline CalendarDate calendarDate(int m, int d, int y)
{
    return {static_cast<std::int16_t>(m), static_cast<std::int16_t>(d),
            static_cast<std::int16_t>(y)};
}

inline QString dateTextOf(const CalendarDate &d)
{
    return QString::fromStdString(dateText(d));
}

// The window's caption for these dates.
inline QString windowCaption(const CalendarDate &birth, const CalendarDate &start)
{
    return QStringLiteral("Kelvane, Dates:  %1 (Birth), %2 (Start)")
            .arg(dateTextOf(birth), dateTextOf(start));
}

// The data files the program ships, from the source tree.
inline QString sourceDataDir()
{
    return QString::fromLocal8Bit(qgetenv("KEL_DATA_DIR"));
}

// The toolbar, its buttons (0..3 from the left) and its tip, found by their
// object names.
inline Toolbar *toolbarOf(const MainWindow &w)
{
    return w.findChild<Toolbar *>(QStringLiteral("toolbar"));
}
inline QToolButton *toolButton(const MainWindow &w, int i)
{
    return w.findChild<QToolButton *>(QStringLiteral("toolButton%1").arg(i));
}
inline QLabel *tipLabelOf(const MainWindow &w)
{
    return w.findChild<QLabel *>(QStringLiteral("tipLabel"));
}

// A command of the window as a test table names it: &MainWindow::openPlot.
using WindowCommand = void (MainWindow::*)();

// The window's menus and menu items by their object names.
inline QMenu *menuNamed(const MainWindow &w, const char *name)
{
    return w.findChild<QMenu *>(QLatin1String(name));
}
inline QAction *actionNamed(const MainWindow &w, const char *name)
{
    return w.findChild<QAction *>(QLatin1String(name));
}
// The View menu's item of recent birth date i (0 the newest).
inline QAction *recentDateAction(const MainWindow &w, int i)
{
    return w.findChild<QAction *>(QStringLiteral("recentDateAction%1").arg(i));
}

class KelFixture
{
public:
    // A program folder holding copies of the shipped data files; kelIni, when
    // given, replaces kel.ini (nullptr: no kel.ini at all).
    explicit KelFixture(const char *kelIni = "3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n")
    {
        const QDir src(sourceDataDir());
        for (const char *f : {"info.txt", "info.prt", "kel.hlp"})
            QFile::copy(src.filePath(QLatin1String(f)), dir.filePath(QLatin1String(f)));
        if (kelIni)
            writeFile("kel.ini", kelIni);
        QDir().mkpath(userDir());
        handlers.message = [this](const Message &m) { return answer(m); };
    }
    ~KelFixture() { window.reset(); }

    QString programDir() const { return dir.path(); }
    QString userDir() const { return dir.path() + QStringLiteral("/user-config"); }
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    void writeFile(const char *name, const QByteArray &bytes)
    {
        QVERIFY(writeBytes(path(name), bytes));
    }
    QByteArray readFile(const char *name) const { return readBytes(path(name)); }

    // The fixture's answer to a message box: keeps the message, then gives the
    // first answer queued, else No to Yes/No, Cancel to OK/Cancel and OK to OK.
    // A test's own handler calls it to answer as the fixture does.
    MessageAnswer answer(const Message &m)
    {
        messages.push_back(m);
        if (!answers.empty()) {
            const MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return m.buttons == MessageButtons::YesNo       ? MessageAnswer::No
                : m.buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel
                                                        : MessageAnswer::Ok;
    }

    // Makes and shows the window; today defaults to December 22, 2026.
    MainWindow &start(QDate today = QDate(2026, 12, 22), std::optional<bool> writable = std::nullopt)
    {
        StartupOptions o;
        o.programDir = programDir();
        o.userConfigDir = userDir();
        o.today = today;
        o.programDirWritable = writable;
        o.quitOnExit = false;
        o.handlers = &handlers;
        window = std::make_unique<MainWindow>(o);
        window->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window.get());
        QCoreApplication::processEvents();
        return *window;
    }

    QTemporaryDir dir;
    // What answers the window's dialogs and stands in for its print system;
    // a test may change them at any time.
    Handlers handlers;
    std::unique_ptr<MainWindow> window;
    std::vector<Message> messages;     // every message box asked, in order
    std::deque<MessageAnswer> answers; // answers to give, first come first; then Cancel/No/OK
};

} // namespace kel::test

Q_DECLARE_METATYPE(kel::test::WindowCommand)
