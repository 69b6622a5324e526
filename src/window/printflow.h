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

using PrintJob = std::function<bool(TextPrinter &printer)>;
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
// The index of the chosen entry, or -1 for Cancel.
using PrinterChoiceHandler = std::function<int(const PrinterChoice &)>;
// Replaces the real list dialog (tests); an empty handler restores it.
void setPrinterChoiceHandler(PrinterChoiceHandler handler);

// Runs a job after printerReady. title names the job in the print queue and
// the PDF; pdfName is the file name offered when the job is saved as a PDF.
// Returns true when the job was taken by a printer or saved.
bool runPrintJob(QWidget *parent, const QString &title, const QString &pdfName, const PrintJob &job);

} // namespace kel
