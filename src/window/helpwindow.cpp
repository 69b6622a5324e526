#include "window/helpwindow.h"

#include "print/eightbittext.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kel {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Kelvane Help"));
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
}

void HelpWindow::ShowContents(const QString& path)
{
    QFile file(path);
    const QFileInfo info(path);
    QString problem;
    QByteArray bytes;
    if (!info.exists()) {
        problem = QStringLiteral("does not exist");
    } else if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot be read");
    } else {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            problem = QStringLiteral("cannot be read");
        else if (bytes.trimmed().isEmpty())
            problem = QStringLiteral("is empty");
        else if (bytes.contains('\0'))
            // A help file of an older kind is binary: shown as text it would be
            // a screenful of noise.
            problem = QStringLiteral("is not a help document that Kelvane can show");
    }

    if (problem.isEmpty()) {
        const QString html = DecodeEightBitText(bytes);
        browser_->setSearchPaths({info.absolutePath()});
        browser_->setHtml(html);
        browser_->moveCursor(QTextCursor::Start);
    } else {
        browser_->setHtml(QStringLiteral("<h1>Help is not available</h1>"
                                         "<p>The help file <b>%1</b> %2.</p>"
                                         "<p>Reinstall Kelvane to get the help file back. "
                                         "Everything else in the program works without it.</p>")
                              .arg(path.toHtmlEscaped(), problem));
    }
    show();
    raise();
    activateWindow();
}

}  // namespace kel
