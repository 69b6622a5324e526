#include "window/printflow.h"

#include "print/qttextprinter.h"
#include "window/messages.h"

#include <QApplication>
#include <QDir>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QStringList>

namespace kel {

namespace {
PrinterFactory& Factory()
{
    static PrinterFactory f;
    return f;
}

// A printer that makes PDF files (a virtual PDF queue) gets the job through
// PostScript; the default converter of the print system turns the face into
// drawn glyphs whose text can no longer be read, searched or copied. Asking for the
// cairo converter keeps the text. Paper printers are left as the system has
// them. The key is the CUPS engine's list of job options (name, value, ...),
// which Qt has no public name for.
void KeepTextInVirtualPdf(QtTextPrinter& printer)
{
    const QPrinterInfo info(printer.device());
    if (!info.makeAndModel().contains(QLatin1String("PDF"), Qt::CaseInsensitive)) return;
    QPrintEngine* engine = printer.device().printEngine();
    if (!engine) return;
    const auto cupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    QStringList options = engine->property(cupsOptions).toStringList();
    if (options.size() % 2 != 0) return;  // not a list of pairs: some other engine
    options << QStringLiteral("pdftops-renderer") << QStringLiteral("pdftocairo");
    engine->setProperty(cupsOptions, options);
}

struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

void SetPrinterFactory(PrinterFactory factory) { Factory() = std::move(factory); }

bool PrinterReady(QWidget* parent)
{
    const Message m{QStringLiteral("Print"), QStringLiteral("Make sure printer is on-line and ready."),
                    MessageIcon::Warning, MessageButtons::OkCancel};
    return ShowMessage(parent, m) == MessageAnswer::Ok;
}

bool RunPrintJob(QWidget* parent, const QString& pdfName, const PrintJob& job)
{
    if (!PrinterReady(parent)) return false;

    std::unique_ptr<TextPrinter> printer;
    QString destination;
    if (Factory()) {
        printer = Factory()();
    } else if (QtTextPrinter::HasDefaultPrinter()) {
        auto p = QtTextPrinter::ToDefaultPrinter();
        KeepTextInVirtualPdf(*p);
        destination = p->destinationName();
        printer = std::move(p);
    } else {
        // Printers set up without a default one are told apart from none at all.
        const QString why = QPrinterInfo::availablePrinters().isEmpty()
                                ? QStringLiteral("No printer is installed on this computer.")
                                : QStringLiteral("No default printer is chosen on this computer.");
        const Message ask{QStringLiteral("Print"), why + QStringLiteral("\n\nSave the printout as a PDF file instead?"),
                          MessageIcon::Question, MessageButtons::YesNo};
        if (ShowMessage(parent, ask) != MessageAnswer::Yes) return false;
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
        const QString path = AskSaveFileName(parent, QStringLiteral("Save Printout as PDF"),
                                             QDir(folder).filePath(pdfName), QStringLiteral("PDF files (*.pdf)"));
        if (path.isEmpty()) return false;
        auto p = QtTextPrinter::ToPdfFile(path);
        destination = path;
        printer = std::move(p);
    }

    bool ok = false;
    {
        const BusyPointer busy;
        ok = printer && job(*printer);
    }
    if (!ok) {
        QString why = printer ? QString::fromStdString(printer->error()) : QString();
        if (why.isEmpty())
            why = destination.isEmpty() ? QStringLiteral("The printer did not accept the job.")
                                        : QStringLiteral("\"%1\" did not accept the job.").arg(destination);
        ShowMessage(parent, {QStringLiteral("Print"), QStringLiteral("The printout failed.\n\n%1").arg(why),
                             MessageIcon::Critical, MessageButtons::Ok});
    }
    return ok;
}

}  // namespace kel
