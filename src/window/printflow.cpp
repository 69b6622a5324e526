#include "window/printflow.h"

#include "print/qttextprinter.h"
#include "window/messages.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

namespace kel {

namespace {
PrinterFactory& Factory()
{
    static PrinterFactory f;
    return f;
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
        destination = p->destinationName();
        printer = std::move(p);
    } else {
        const Message ask{QStringLiteral("Print"),
                          QStringLiteral("No printer is installed on this computer.\n\n"
                                         "Save the printout as a PDF file instead?"),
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
        if (why.isEmpty()) why = QStringLiteral("The printer did not accept the job.");
        ShowMessage(parent, {QStringLiteral("Print"), QStringLiteral("The printout failed.\n\n%1").arg(why),
                             MessageIcon::Critical, MessageButtons::Ok});
    }
    return ok;
}

}  // namespace kel
