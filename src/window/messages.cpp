// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/messages.h"

#include "window/plaintext.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace kel {

namespace {
MessageHandler &installedMessageHandler()
{
    static MessageHandler h;
    return h;
}
SaveFileHandler &fileHandler()
{
    static SaveFileHandler h;
    return h;
}
class PlainBoxes : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Polished before its layout first measures the texts.
        if (event->type() == QEvent::Polish) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                box->setTextFormat(Qt::PlainText);
                for (QLabel *label : box->findChildren<QLabel *>())
                    makePlain(label);
            }
        }
        return false;
    }
};
} // namespace

void keepEveryMessageBoxPlain()
{
    static QPointer<PlainBoxes> filter;
    if (filter || !qApp)
        return;
    filter = new PlainBoxes(qApp);
    qApp->installEventFilter(filter);
}

void setMessageHandler(MessageHandler handler)
{
    installedMessageHandler() = std::move(handler);
}
void setSaveFileHandler(SaveFileHandler handler)
{
    fileHandler() = std::move(handler);
}

MessageAnswer showMessage(QWidget *parent, const Message &m)
{
    if (installedMessageHandler())
        return installedMessageHandler()(m);
    QMessageBox box(parent);
    box.setWindowTitle(m.title);
    // A message names files, printers and the system's words: always plain.
    // Only the main text has a format to set; the details are plain already.
    box.setTextFormat(Qt::PlainText);
    const QString shown = shortenedForShowing(m.text);
    box.setText(shown);
    if (shown != m.text)
        box.setDetailedText(m.text);
    switch (m.icon) {
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (m.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return m.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

QString askSaveFileName(QWidget *parent, const QString &title, const QString &suggestedPath,
                        const QString &filter)
{
    if (fileHandler())
        return fileHandler()(title, suggestedPath);
    return QFileDialog::getSaveFileName(parent, title, suggestedPath, filter);
}

QString askSaveFileName(QWidget *parent, const QString &title, const QString &suggestedPath,
                        const QString &filter, QString *selectedFilter)
{
    if (selectedFilter)
        selectedFilter->clear();
    if (fileHandler())
        return fileHandler()(title, suggestedPath);
    return QFileDialog::getSaveFileName(parent, title, suggestedPath, filter, selectedFilter);
}

} // namespace kel
