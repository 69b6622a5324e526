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

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace kel {

// The confirmation asked before every printout: true for OK.
bool printerReady(QWidget *parent);

using PrintJob = std::function<Result(TextPrinter &printer)>;
using PrinterFactory = std::function<std::unique_ptr<TextPrinter>()>;

// Replaces the whole way to paper with one printer of the test's (no choice,
// no print system); an empty factory restores it.
void setPrinterFactory(PrinterFactory factory);

// Replaces the computer's print system (tests); an empty one restores it.
void setPrintSystem(std::shared_ptr<PrintSystem> system);

// How long the window waits for each answer of the print system. A test
// shortens it; zero or less restores the normal limit.
void setPrintSystemWait(std::chrono::milliseconds limit);
std::chrono::milliseconds printSystemWait();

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
// printout of the same run.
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

// Forgets the choice kept for the next printout (tests).
void forgetPrinterChoice();

// The index of the chosen entry, or -1 for Cancel.
using PrinterChoiceHandler = std::function<int(const PrinterChoice &)>;
// Replaces the real list dialog (tests); an empty handler restores it.
void setPrinterChoiceHandler(PrinterChoiceHandler handler);

// Runs a job after printerReady. title names the job in the print queue and
// the PDF; pdfName is the file name offered when the job is saved as a PDF.
// Returns true when the job was taken by a printer or saved.
bool runPrintJob(QWidget *parent, const QString &title, const QString &pdfName, const PrintJob &job);

} // namespace kel
