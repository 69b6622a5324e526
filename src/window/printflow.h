// SPDX-License-Identifier: GPL-3.0-or-later
// A print command from the user's side: the printer confirmation; the pages
// made into a PDF document; the choice of printer (the default one, a short
// list where there is no usable default, or a PDF file where there is no
// printer); the document handed to the print system off the window's thread
// with a bounded wait and the busy pointer, the window answering throughout;
// and a clear report, with the PDF offered instead, when the job is not taken.
#pragma once

#include "print/printsystem.h"
#include "print/textprinter.h"
#include "window/handlers.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace kel {

// The confirmation asked before every printout: true for OK.
bool printerReady(QWidget *parent, const Handlers &handlers);

using PrintJob = std::function<Result(TextPrinter &printer)>;

// How long the window waits for each answer of the print system: the
// handlers' limit where they set one.
std::chrono::milliseconds printSystemWait(const Handlers &handlers);

// The short list offered where printers are installed but none can be used as
// the default: the printers, then "Save as PDF".
struct PrinterChoice
{
    QString text;        // why the list is offered
    QStringList entries; // one per printer, then "Save as PDF"
    int preselected = 0;
};

// A printer takes jobs now: it is neither stopped nor refusing them.
bool takesJobs(const PrintQueue &queue);

// What was picked from the list last, offered first again for the next
// printout of the same window.
struct RememberedChoice
{
    QString printer;  // the queue's name; empty: none
    bool pdf = false; // "Save as PDF"
};

// What a print command does with the printers the print service listed:
// print on the default printer where it takes jobs, otherwise ask (with a
// printer that takes jobs preselected, the one picked last where it still
// does), or offer a PDF where no printer is installed. The default may name
// an instance ("queue/instance"): it prints on its queue.
struct PrinterDecision
{
    enum class Action { PrintOnDefault, Ask, NoPrinter };
    Action action = Action::NoPrinter;
    int printer = -1;     // the default's index in the list, for PrintOnDefault
    PrinterChoice choice; // for Ask: the entries are the list's printers, then "Save as PDF"
};
PrinterDecision choosePrinter(const PrinterList &list, const RememberedChoice &last);

// Runs a job after printerReady. title names the job in the print queue and
// the PDF; pdfName is the file name offered when the job is saved as a PDF.
// Returns true when the job was taken by a printer or saved. The handlers
// must outlive the call; *lastChoice, the memory of the list, belongs to the
// parent window and is left alone once the window has gone.
bool runPrintJob(QWidget *parent, const Handlers &handlers, RememberedChoice *lastChoice,
                 const QString &title, const QString &pdfName, const PrintJob &job);

} // namespace kel
