// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/printflow.h"

#include "files/wholefile.h"
#include "print/cupsprintsystem.h"
#include "print/qttextprinter.h"
#include "print/recordedprintout.h"
#include "window/messages.h"
#include "window/plaintext.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

namespace kel {

namespace {
using std::chrono::milliseconds;

// Long enough for a print service on another machine; the window answers
// all the while.
constexpr milliseconds NormalWait(15000);

// The handlers' own print system comes first; without one, a single CUPS print system is made on
// the first call that needs it and kept for the rest of the program. The shared pointer lets a
// worker thread hold the system for as long as its call lasts.
std::shared_ptr<PrintSystem> currentPrintSystem(const Handlers &handlers)
{
    if (handlers.printSystem)
        return handlers.printSystem;
    static const std::shared_ptr<PrintSystem> Cups = makeCupsPrintSystem();
    return Cups;
}

// The wait pointer for the life of the object. Qt keeps override cursors on a stack, so each set
// needs exactly one restore, also on an early return; a copy would restore once too often, hence
// no copying. The callers close its scope before they show a message, so that the user does not
// answer a dialog under a wait pointer.
struct BusyPointer
{
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

// One print command at a time: while one waits for the print system, the
// window answers, and a second Print is told to wait.
bool &sending()
{
    // One flag for the whole program, handed out by reference so that SendingNow can set and clear
    // it. It is a plain bool: it is touched on the window's thread and not by the workers.
    static bool sending = false;
    return sending;
}
// Holds the flag up for one print command and lowers it on whichever return ends the command. A
// flag left up would turn away every later Print until the program ends.
struct SendingNow
{
    SendingNow() { sending() = true; }
    ~SendingNow() { sending() = false; }
    SendingNow(const SendingNow &) = delete;
    SendingNow &operator=(const SendingNow &) = delete;
};

// How answerOffThread ended. Only Answered means that the caller's result was written; after
// TimedOut or Interrupted it is as the caller left it.
enum class Waited { Answered, TimedOut, Interrupted };

// Runs `work` on a thread of its own while the window's events go on, until
// it answers or the wait runs out. A call that does not answer in time is
// told to give up and left to end by itself: it holds nothing of the window.
template<class Answer>
Waited answerOffThread(milliseconds limit, std::function<Answer(const StopWhen &)> work, Answer *out)
{
    // What the worker and the waiting side share. The result is a plain value with no lock: the
    // worker writes it before it sets done, and the waiting side reads it only after it has seen
    // done. In the other direction only cancelled is written.
    struct Shared
    {
        std::atomic<bool> cancelled {false};
        std::atomic<bool> done {false};
        Answer result;
    };
    // Two limits: the call is given the first, and the waiting ends at the second, later by the
    // same span again but by no more than a second. For a limit of 15000 ms these are 15 s and 16
    // s; for 200 ms they are 200 ms and 400 ms.
    const auto deadline = StopWhen::Clock::now() + limit;
    // The call itself keeps to the deadline; this is for one that does not.
    const auto giveUp = deadline + std::min(limit, milliseconds(1000));
    // Owned by both sides: a worker that is left behind still writes its result and reads
    // cancelled after this function has returned, so neither may live on this stack.
    auto shared = std::make_shared<Shared>();
    // Everything is captured by value, for the same reason. What the work itself captures must
    // likewise stay valid without the window, which is why the callers pass copies.
    std::thread worker([shared, work = std::move(work), deadline] {
        const StopWhen stop(deadline, &shared->cancelled);
        shared->result = work(stop);
        // The last step of the worker. The release store pairs with the acquire loads below, so
        // whoever sees done also sees the whole result.
        shared->done.store(true, std::memory_order_release);
    });

    // Tells a wait that ran out from a loop that ended for another reason; both leave exec()
    // without an answer.
    bool ranOut = false;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    // The worker does not touch the loop; the timer looks at its flag every 5 ms on the window's
    // thread. An answer is tested before the time, so one that is there at the last moment still
    // counts.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (shared->done.load(std::memory_order_acquire)) {
            loop.quit();
        } else if (StopWhen::Clock::now() >= giveUp) {
            ranOut = true;
            loop.quit();
        }
    });
    poll.start();
    loop.exec();
    poll.stop();

    // Read once more, because the answer may have come after the last poll or while the loop was
    // being ended; it is then used whatever ended the loop.
    if (shared->done.load(std::memory_order_acquire)) {
        // Hardly blocks, as setting done was the worker's last act. A std::thread must be joined
        // or detached before it is destroyed, or the program is terminated; the other path
        // detaches.
        worker.join();
        *out = std::move(shared->result);
        return Waited::Answered;
    }
    // Set before the worker is let go: its StopWhen points at this flag, and its own share of the
    // data keeps the flag alive.
    shared->cancelled.store(true);
    worker.detach();
    // Not answered and not run out: the program is ending.
    return ranOut ? Waited::TimedOut : Waited::Interrupted;
}

// Whole seconds are shown without a fraction and one second has its own text: 15000 gives "15
// seconds", 1000 "1 second", 1500 "1.5 seconds".
QString duration(milliseconds limit)
{
    if (limit.count() % 1000 == 0) {
        const auto s = limit.count() / 1000;
        return s == 1 ? QCoreApplication::translate("kel::PrintFlow", "1 second")
                      : QCoreApplication::translate("kel::PrintFlow", "%1 seconds").arg(s);
    }
    return QCoreApplication::translate("kel::PrintFlow", "%1 seconds")
            .arg(double(limit.count()) / 1000.0);
}

// Trims the text and closes it with a full stop unless it has one: " out of paper " becomes "out
// of paper." and an empty text stays empty.
QString sentence(QString text)
{
    text = text.trimmed();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

// For a list whose answer is not Done. Every answer but a timeout is told as a service that cannot
// be reached, with the reported error in brackets where there is one.
QString serviceProblem(const PrinterList &list, milliseconds limit)
{
    if (list.answer == PrintAnswer::TimedOut)
        return QCoreApplication::translate(
                       "kel::PrintFlow",
                       "The print service of this computer did not answer within %1.")
                .arg(duration(limit));
    // The leading space belongs to the inserted part, so that without an error the sentence closes
    // right after "reached".
    const QString why = list.error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(list.error);
    return QCoreApplication::translate("kel::PrintFlow",
                                       "The print service of this computer cannot be reached%1.")
            .arg(why);
}

// For a job whose answer is not Done. Names and reasons go in through one arg() call with several
// arguments, which fills all places in a single pass: a "%2" inside a printer's name is left as it
// is.
QString jobProblem(const PrintQueue &queue, const JobResult &r, milliseconds limit)
{
    switch (r.answer) {
    case PrintAnswer::Refused: {
        // The reason brings its own colon and full stop: "out of paper" ends the message with "the
        // job: out of paper." and an empty error leaves just the full stop.
        const QString why =
                r.error.isEmpty() ? QString() : QStringLiteral(": ") + sentence(r.error);
        return QCoreApplication::translate("kel::PrintFlow",
                                           "The printer \"%1\" did not accept the job%2")
                .arg(queue.name, why.isEmpty() ? QStringLiteral(".") : why);
    }
    case PrintAnswer::TimedOut:
        return QCoreApplication::translate(
                       "kel::PrintFlow",
                       "The print service did not answer within %1; the job may not have "
                       "reached the printer \"%2\".")
                .arg(duration(limit), queue.name);
    // Both leave the switch for the text below. Done is listed to name every case; send() does not
    // come here with it.
    case PrintAnswer::Unreachable:
    case PrintAnswer::Done:
        break;
    }
    const QString why = r.error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(r.error);
    return QCoreApplication::translate(
                   "kel::PrintFlow",
                   "The printer \"%1\" could not be reached: the print service of this "
                   "computer cannot be reached%2.")
            .arg(queue.name, why);
}

// The description with the name in brackets, or the name alone where the description is empty or
// says the same. A queue "lp1" described as "Office", default and stopped, reads "Office (lp1),
// the default - stopped". A queue that is both stopped and not accepting jobs is shown as stopped
// only.
QString entryText(const PrintQueue &q, bool isDefault)
{
    QString text = q.description.isEmpty() || q.description == q.name
            ? q.name
            : QStringLiteral("%1 (%2)").arg(q.description, q.name);
    if (isDefault)
        text += QCoreApplication::translate("kel::PrintFlow", ", the default");
    if (q.stopped)
        text += QCoreApplication::translate("kel::PrintFlow", " - stopped");
    else if (!q.acceptingJobs)
        text += QCoreApplication::translate("kel::PrintFlow", " - not accepting jobs");
    return text;
}

// Returns the row picked, or -1 when the user cancels or no row is current. The rows follow
// choiceEntries(): printers in the order of the list, then the PDF file. A handler, where set,
// answers in place of the dialog and by the same numbering.
int askPrinterChoice(QWidget *parent, const Handlers &handlers, const PrinterChoice &choice)
{
    if (handlers.printerChoice)
        return handlers.printerChoice(choice);
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("kel::PrintFlow", "Print"));
    auto *layout = new QVBoxLayout(&dialog);
    QLabel *label = makePlainLabel(&dialog);
    label->setWordWrap(true);
    auto *list = new QListWidget(&dialog);
    list->addItems(choice.entries);
    // Keeps the row inside the list. The entries must not be empty, since the upper bound would
    // then be -1, below the lower one; choiceEntries() always adds the PDF entry.
    list->setCurrentRow(std::clamp(choice.preselected, 0, int(choice.entries.size()) - 1));
    label->setBuddy(list);
    setPlainText(label, shortenedForShowing(choice.text));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // The last row is the PDF file, by the order of the entries. The button's caption depends on
    // it: Save... there, Print on any other row.
    const int pdfRow = int(choice.entries.size()) - 1;
    const auto caption = [ok, pdfRow](int row) {
        ok->setText(row == pdfRow ? QCoreApplication::translate("kel::PrintFlow", "&Save...")
                                  : QCoreApplication::translate("kel::PrintFlow", "&Print"));
    };
    // Called by hand once, because the row was set before the signal is connected and the button
    // would otherwise keep its standard text until the first move.
    caption(list->currentRow());
    QObject::connect(list, &QListWidget::currentRowChanged, ok, caption);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // A short list: as high as its entries, up to eight.
    const int rows = std::clamp(int(choice.entries.size()), 1, 8);
    // Measured from the first row, so the entries must be in the list already. Three entries give
    // three rows; twelve give eight, and the rest is reached by scrolling.
    list->setFixedHeight(list->sizeHintForRow(0) * rows + 2 * list->frameWidth() + 4);
    dialog.setMinimumWidth(dialog.fontMetrics().averageCharWidth() * 48);
    list->setFocus();
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return -1;
    return list->currentRow();
}

void reportFailure(QWidget *parent, const Handlers &handlers, const QString &why)
{
    showMessage(
            parent,
            {QCoreApplication::translate("kel::PrintFlow", "Print"),
             QCoreApplication::translate("kel::PrintFlow", "The printout failed.\n\n%1").arg(why),
             MessageIcon::Critical, MessageButtons::Ok},
            handlers);
}

// Asks where to save the document and saves it whole; false when the user
// cancels or the file cannot be written (then the user is told).
bool savePdf(QWidget *parent, const Handlers &handlers, const QString &pdfName,
             const QByteArray &pdf)
{
    // The documents folder may be unknown or not exist; the save dialog then starts in the home
    // folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString path = askSaveFileName(
            parent, handlers, QCoreApplication::translate("kel::PrintFlow", "Save Printout as PDF"),
            QDir(folder).filePath(pdfName),
            {{QCoreApplication::translate("kel::PrintFlow", "PDF files"), QStringLiteral("pdf")}});
    // An empty path is the user's cancel: nothing is written and nothing is reported.
    if (path.isEmpty())
        return false;
    // The save runs in a lambda so that the wait pointer is gone before a failure is shown.
    const Result saved = [&] {
        const BusyPointer busy;
        //: Follows "The" in "The PDF file "name" could not be written"; in languages
        //: that need one, with its article
        return saveWholeFile(path, pdf, QCoreApplication::translate("kel::PrintFlow", "PDF file"));
    }();
    if (!saved)
        reportFailure(parent, handlers, saved.error());
    return saved.ok();
}

// The document is laid out before the question is asked, so a Yes leads straight to the save
// dialog. True only when the file was written; a No, a cancelled dialog and a failed save all give
// false.
bool offerPdfInstead(QWidget *parent, const Handlers &handlers, const QString &why,
                     MessageIcon icon, const QString &pdfName, const QByteArray &pdf)
{
    const Message ask {
            QCoreApplication::translate("kel::PrintFlow", "Print"),
            why
                    + QCoreApplication::translate("kel::PrintFlow",
                                                  "\n\nSave the printout as a PDF file instead?"),
            icon, MessageButtons::YesNo};
    if (showMessage(parent, ask, handlers) != MessageAnswer::Yes)
        return false;
    return savePdf(parent, handlers, pdfName, pdf);
}

// The printout laid out on this paper as a PDF document.
Result layOut(const RecordedPrintout &printout, const QString &title, const QPageSize &paper,
              QByteArray *pdf)
{
    const BusyPointer busy;
    const auto pages = QtTextPrinter::toPdfInMemory();
    pages->setTitle(title);
    pages->setPageSize(paper);
    // The recorded pages are played onto the PDF printer after title and paper are set. The
    // caller's bytes are replaced only when this succeeds.
    Result laidOut = printout.playOnto(*pages);
    if (laidOut)
        *pdf = pages->pdf();
    return laidOut;
}

// The legacy way through one printer of the test's.
bool runOnFactoryPrinter(QWidget *parent, const Handlers &handlers, const PrintJob &job)
{
    std::unique_ptr<TextPrinter> printer = handlers.printerFactory();
    const Result printed = [&] {
        const BusyPointer busy;
        // A factory that gives no printer is treated as a failure with an empty error, which gets
        // the general text below; a printer's own error is shown as it is.
        return printer ? job(*printer) : Result::failed(QString());
    }();
    if (!printed) {
        QString why = printed.error();
        if (why.isEmpty())
            why = QCoreApplication::translate("kel::PrintFlow",
                                              "The printer did not accept the job.");
        reportFailure(parent, handlers, why);
    }
    return printed.ok();
}
} // namespace

// A wait of zero or less in the handlers means the normal one. The failure messages ask here too,
// so the time they name is the time that was waited.
milliseconds printSystemWait(const Handlers &handlers)
{
    return handlers.printSystemWait.count() > 0 ? handlers.printSystemWait : NormalWait;
}

// Anything but OK ends the print command, before a page is recorded or the print system is asked.
bool printerReady(QWidget *parent, const Handlers &handlers)
{
    const Message m {QCoreApplication::translate("kel::PrintFlow", "Print"),
                     QCoreApplication::translate("kel::PrintFlow",
                                                 "Make sure printer is on-line and ready."),
                     MessageIcon::Warning, MessageButtons::OkCancel};
    return showMessage(parent, m, handlers) == MessageAnswer::Ok;
}

namespace {

// One printout on its way through the print system, from the recorded pages
// to the job sent: each step below is one thing the user may see happen.
class PrintRun
{
public:
    // The handlers are held by reference and the remembered choice by pointer, so neither is a
    // copy. The window may be null; the remembered choice is then neither read nor written.
    PrintRun(QWidget *window, const Handlers &handlers, RememberedChoice *lastChoice, QString title,
             QString pdfName)
        : parent_(window), handlers_(handlers), lastChoice_(lastChoice), title_(std::move(title)),
          pdfName_(std::move(pdfName))
    { }

    // The printout first, from the window as it is now: it may change while
    // the print system is asked. It is laid out on paper once the paper is
    // known.
    bool record(const PrintJob &job)
    {
        if (job(printout_))
            return true;
        reportFailure(
                parent_, handlers_,
                QCoreApplication::translate("kel::PrintFlow", "The printout could not be made."));
        return false;
    }

    // The path of a printout: ask for the printers, choose one, send the job. Call record() first,
    // since every way out of here that prints or saves plays the recorded pages. True means that a
    // printer's queue took the job or a PDF file was written.
    bool run()
    {
        system_ = currentPrintSystem(handlers_);
        PrinterList list;
        const Waited waited = askPrinters(&list);
        // The program is ending, so there is no message and no offer of a PDF file.
        if (waited == Waited::Interrupted)
            return false;
        if (list.answer != PrintAnswer::Done)
            return offerPdf(QCoreApplication::translate("kel::PrintFlow", "The printout failed.\n\n")
                                    + serviceProblem(list, printSystemWait(handlers_)),
                            MessageIcon::Critical);
        // Asking for the printers let the window's events run, so the window may be gone by now
        // and its remembered choice with it. The pointer is followed only while the window is
        // there; otherwise an empty choice stands in.
        const PrinterDecision decision =
                choosePrinter(list, parent_ ? *lastChoice_ : RememberedChoice {});
        if (decision.action == PrinterDecision::Action::NoPrinter)
            return offerPdf(QCoreApplication::translate(
                                    "kel::PrintFlow", "No printer is installed on this computer."),
                            MessageIcon::Question);
        int target = decision.printer;
        if (decision.action == PrinterDecision::Action::Ask) {
            // With three printers the answers 0 to 2 are printers and 3 is the PDF file; -1 or
            // anything above 3 ends the command.
            const int chosen = askPrinterChoice(parent_, handlers_, decision.choice);
            if (chosen < 0 || chosen > int(list.printers.size()))
                return false;
            if (chosen == int(list.printers.size())) {
                remember({QString(), true});
                return savePdfNow();
            }
            target = chosen;
            // Remembered before the job is sent, so the pick is kept even if sending fails.
            // Printing on the default printer, which asks nothing, leaves the remembered choice
            // alone.
            remember({list.printers[size_t(chosen)].name, false});
        }
        return send(list.printers[size_t(target)]);
    }

private:
    // The choice is the window's, and goes with it.
    void remember(const RememberedChoice &choice)
    {
        // The null test guards the write: the choice lives in the window, which may have been
        // destroyed while a dialog or a wait ran.
        if (parent_)
            *lastChoice_ = choice;
    }

    Waited askPrinters(PrinterList *list)
    {
        Waited waited = Waited::Answered;
        {
            const BusyPointer busy;
            // The worker gets its own share of the print system, so the system outlasts this
            // object if the call has to be left behind.
            waited = answerOffThread<PrinterList>(
                    printSystemWait(handlers_),
                    [system = system_](const StopWhen &stop) { return system->printers(stop); },
                    list);
        }
        // Nothing was written to the list, so the timeout is put in as its answer; run() then
        // treats it like any other failure of the service.
        if (waited == Waited::TimedOut)
            *list = PrinterList {PrintAnswer::TimedOut, QString(), {}, QString()};
        return waited;
    }

    // Lays the pages out for this queue, hands them over and tells the user about any failure. A
    // job that was not taken is offered as a PDF file, laid out anew on the locale's paper instead
    // of the printer's.
    bool send(const PrintQueue &queue)
    {
        // The printer's own paper where the pages fit on it as they are; the
        // lines and page breaks stay those of the printout.
        QByteArray pdf;
        if (const Result laidOut =
                    layOut(printout_, title_, paperFor(printout_, queue.defaultMedia), &pdf);
            !laidOut) {
            reportFailure(parent_, handlers_, laidOut.error());
            return false;
        }
        JobResult result;
        Waited waited = Waited::Answered;
        {
            const BusyPointer busy;
            // Queue, title and document are copied into the work: a call that runs on after the
            // wait must not refer to this function's variables.
            waited = answerOffThread<JobResult>(
                    printSystemWait(handlers_),
                    [system = system_, queue, title = title_, pdf](const StopWhen &stop) {
                        return system->submit(queue, title, pdf, stop);
                    },
                    &result);
        }
        if (waited == Waited::Interrupted)
            return false;
        if (waited == Waited::TimedOut)
            result = JobResult {PrintAnswer::TimedOut, 0, QString()};
        if (result.answer != PrintAnswer::Done)
            return offerPdf(QCoreApplication::translate("kel::PrintFlow", "The printout failed.\n\n")
                                    + jobProblem(queue, result, printSystemWait(handlers_)),
                            MessageIcon::Critical);
        // The queue took the job, so this still counts as printed; the user is only told why no
        // paper comes. Such a queue is reached through the list, as a stopped default is not
        // printed on unasked.
        if (queue.stopped)
            tellWaitingInStoppedQueue(queue);
        return true;
    }

    void tellWaitingInStoppedQueue(const PrintQueue &queue)
    {
        showMessage(parent_,
                    {QCoreApplication::translate("kel::PrintFlow", "Print"),
                     QCoreApplication::translate("kel::PrintFlow",
                                                 "The printer \"%1\" is stopped (%2): the "
                                                 "printout waits in its queue until the printer "
                                                 "is started again.")
                             .arg(queue.name,
                                  queue.stateMessage.isEmpty() ? QCoreApplication::translate(
                                          "kel::PrintFlow", "no reason given")
                                                               : queue.stateMessage),
                     MessageIcon::Information, MessageButtons::Ok},
                    handlers_);
    }

    // The printout on the locale's paper, for a PDF file.
    bool layOutOnLocalePaper(QByteArray *pdf)
    {
        // The layout comes before any question or save dialog in both callers. If it fails, the
        // user is told once and && keeps the next step from running.
        if (const Result laidOut = layOut(printout_, title_, localePaper(), pdf); !laidOut) {
            reportFailure(parent_, handlers_, laidOut.error());
            return false;
        }
        return true;
    }

    bool offerPdf(const QString &why, MessageIcon icon)
    {
        QByteArray pdf;
        return layOutOnLocalePaper(&pdf)
                && offerPdfInstead(parent_, handlers_, why, icon, pdfName_, pdf);
    }

    bool savePdfNow()
    {
        QByteArray pdf;
        return layOutOnLocalePaper(&pdf) && savePdf(parent_, handlers_, pdfName_, pdf);
    }

    // The window may go while the print system is asked; messages then stand alone.
    const QPointer<QWidget> parent_;
    const Handlers &handlers_;
    RememberedChoice *const lastChoice_;
    const QString title_;
    const QString pdfName_;
    std::shared_ptr<PrintSystem> system_;
    RecordedPrintout printout_;
};

} // namespace

// The flag is tested before anything else, since the window still answers during a wait and can
// bring a second Print here. It is raised only after the user has confirmed, and stays up through
// the choice of printer, the sending and any save dialog.
bool runPrintJob(QWidget *window, const Handlers &handlers, RememberedChoice *lastChoice,
                 const QString &title, const QString &pdfName, const PrintJob &job)
{
    if (sending()) {
        showMessage(window,
                    {QCoreApplication::translate("kel::PrintFlow", "Print"),
                     QCoreApplication::translate(
                             "kel::PrintFlow",
                             "The last printout is still being handed to the printer. "
                             "Print again when it is done."),
                     MessageIcon::Information, MessageButtons::Ok},
                    handlers);
        return false;
    }
    if (!printerReady(window, handlers))
        return false;
    const SendingNow sending;
    // A printer factory in the handlers bypasses the print system altogether: no list, no choice,
    // no offer of a PDF file.
    if (handlers.printerFactory)
        return runOnFactoryPrinter(window, handlers, job);
    PrintRun run(window, handlers, lastChoice, title, pdfName);
    // Recording comes first, and && skips the print system when it fails; record() has told the
    // user by then.
    return run.record(job) && run.run();
}

// Both conditions are needed: a stopped queue may still accept jobs, but they would only wait in
// it. It can be picked by hand, but is not used or preselected unasked.
bool takesJobs(const PrintQueue &queue)
{
    return !queue.stopped && queue.acceptingJobs;
}

namespace {

// The first queue of exactly this name, or -1. Callers must test for -1 before they index the
// list.
int queueIndex(const PrinterList &list, const QString &name)
{
    for (int i = 0; i < int(list.printers.size()); ++i)
        if (list.printers[size_t(i)].name == name)
            return i;
    return -1;
}

// A queue's name holds no "/": one in the default names an instance,
// unless a queue of that very name is listed.
QString defaultQueueOf(const PrinterList &list)
{
    QString defaultQueue = list.defaultPrinter;
    // With a default of "lp1/draft" and no queue of that name, the queue looked for is "lp1". A
    // name without "/" comes back whole, and an empty one stays empty.
    if (queueIndex(list, defaultQueue) < 0)
        defaultQueue = defaultQueue.section(QLatin1Char('/'), 0, 0);
    return defaultQueue;
}

// Why the list is offered: the default printer is missing, not installed, or
// does not take jobs now.
QString whyNoDefault(const PrinterList &list, const QString &defaultQueue, int byDefault)
{
    if (defaultQueue.isEmpty())
        return QCoreApplication::translate("kel::PrintFlow",
                                           "No default printer is chosen on this computer.");
    // Names the default as the print system gave it, with its instance, and not the shortened
    // queue name.
    if (byDefault < 0)
        return QCoreApplication::translate(
                       "kel::PrintFlow",
                       "The default printer \"%1\" is not installed on this computer.")
                .arg(list.defaultPrinter);
    const PrintQueue &q = list.printers[size_t(byDefault)];
    if (q.stopped)
        return QCoreApplication::translate("kel::PrintFlow",
                                           "The default printer \"%1\" cannot be reached (%2).")
                .arg(q.name,
                     q.stateMessage.isEmpty()
                             ? QCoreApplication::translate("kel::PrintFlow", "it is stopped")
                             : q.stateMessage);
    // What is left is a queue that runs but refuses jobs, because choosePrinter() has already
    // returned for a default that takes them.
    return QCoreApplication::translate("kel::PrintFlow",
                                       "The default printer \"%1\" does not accept jobs%2.")
            .arg(q.name,
                 q.stateMessage.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(q.stateMessage));
}

// Entry i is printer i of the list, and the PDF file comes last. PrintRun::run(), the dialog and
// preselectedEntry() all count on this order; an entry put in elsewhere would send the job to the
// wrong printer.
QStringList choiceEntries(const PrinterList &list, const QString &defaultQueue)
{
    QStringList entries;
    for (const PrintQueue &q : list.printers)
        entries << entryText(q, q.name == defaultQueue);
    entries << QCoreApplication::translate("kel::PrintFlow", "Save as PDF");
    return entries;
}

// Enter prints where a job will print: the one picked last where it still
// takes jobs, else the first that does, else a PDF file.
int preselectedEntry(const PrinterList &list, const RememberedChoice &last)
{
    // With three printers of which the first is stopped, a remembered third gives row 2, nothing
    // remembered gives row 1, and a remembered PDF file gives row 3. A remembered printer that is
    // gone or takes no jobs counts as none.
    const int pdfEntry = int(list.printers.size());
    if (last.pdf)
        return pdfEntry;
    if (const int i = last.printer.isEmpty() ? -1 : queueIndex(list, last.printer);
        i >= 0 && takesJobs(list.printers[size_t(i)]))
        return i;
    for (int i = 0; i < pdfEntry; ++i)
        if (takesJobs(list.printers[size_t(i)]))
            return i;
    return pdfEntry;
}

} // namespace

// Decides from the list alone and shows nothing. A default that takes jobs is used without a
// question, even if another printer was picked last; the remembered choice only moves the
// preselected row.
PrinterDecision choosePrinter(const PrinterList &list, const RememberedChoice &last)
{
    PrinterDecision d;
    // Without printers the decision goes back as it was constructed; the text and the entries are
    // filled in only for a question.
    if (list.printers.empty())
        return d;
    const QString defaultQueue = defaultQueueOf(list);
    const int byDefault = defaultQueue.isEmpty() ? -1 : queueIndex(list, defaultQueue);
    if (byDefault >= 0 && takesJobs(list.printers[size_t(byDefault)])) {
        d.action = PrinterDecision::Action::PrintOnDefault;
        d.printer = byDefault;
        return d;
    }
    // No default to print to: the user picks a printer or a PDF file.
    d.action = PrinterDecision::Action::Ask;
    d.choice.text = whyNoDefault(list, defaultQueue, byDefault)
            + QCoreApplication::translate("kel::PrintFlow", " Print to:");
    d.choice.entries = choiceEntries(list, defaultQueue);
    d.choice.preselected = preselectedEntry(list, last);
    return d;
}

} // namespace kel
