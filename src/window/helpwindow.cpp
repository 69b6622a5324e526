#include "window/helpwindow.h"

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
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray html = file.readAll();
        browser_->setSearchPaths({info.absolutePath()});
        browser_->setHtml(QString::fromUtf8(html));
        browser_->moveCursor(QTextCursor::Start);
    } else {
        const QString why = !info.exists() ? QStringLiteral("does not exist") : QStringLiteral("cannot be read");
        browser_->setHtml(QStringLiteral("<h1>Help is not available</h1>"
                                         "<p>The help file <b>%1</b> %2.</p>"
                                         "<p>Reinstall Kelvane to get the help file back. "
                                         "Everything else in the program works without it.</p>")
                              .arg(path.toHtmlEscaped(), why));
    }
    show();
    raise();
    activateWindow();
}

}  // namespace kel
