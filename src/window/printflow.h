// A print command from the user's side: the printer confirmation, the busy
// pointer, the choice of printer (or a PDF file when none is installed), and
// a clear report when the job fails.
#pragma once

#include "print/textprinter.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace kel {

// The confirmation asked before every printout: true for OK.
bool PrinterReady(QWidget* parent);

using PrintJob = std::function<bool(TextPrinter& printer)>;
using PrinterFactory = std::function<std::unique_ptr<TextPrinter>()>;

// Replaces the real printer (tests); an empty factory restores it.
void SetPrinterFactory(PrinterFactory factory);

// Runs a job after PrinterReady. pdfName is the file name offered when the
// job is saved as a PDF. Returns true when the job was printed or saved.
bool RunPrintJob(QWidget* parent, const QString& pdfName, const PrintJob& job);

}  // namespace kel
