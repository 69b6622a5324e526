// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/messages.h"

#include "window/plaintext.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <algorithm>

namespace kel {

namespace {
// Shows the program's messages and asks for the name of a file to save, through Qt's dialogs or
// through the handlers that stand in for them. An application-wide event filter, installed once,
// sets message boxes and their labels to plain text, so that markup in a text is not rendered. The
// save question loops: it asks for a path, settles the file type and completes the extension, then
// asks about replacing an existing file through the same message function. A refusal there leads
// back to the file dialog.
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
        // False lets the event go on to its receiver; true would swallow the polish.
        return false;
    }
};
} // namespace

void keepEveryMessageBoxPlain()
{
    // The application owns the filter and deletes it; the QPointer then turns null, so a later
    // application object gets a filter of its own.
    static QPointer<PlainBoxes> filter;
    if (filter || !qApp)
        return;
    filter = new PlainBoxes(qApp);
    qApp->installEventFilter(filter);
}

MessageAnswer showMessage(QWidget *parent, const Message &m, const Handlers &handlers)
{
    // A handler gets the message whole, before any shortening, and no box is built.
    if (handlers.message)
        return handlers.message(m);
    QMessageBox box(parent);
    box.setWindowTitle(m.title);
    // A message names files, printers and the system's words: always plain.
    // Only the main text has a format to set; the details are plain already.
    box.setTextFormat(Qt::PlainText);
    const QString shown = shortenedForShowing(m.text);
    box.setText(shown);
    // The full text goes into the details only when shortening changed it.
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
        // Whatever is not Ok, Yes or No ends here, Cancel included; a yes/no question thus never
        // answers Cancel.
        return m.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

namespace {

QString filterOf(const SaveFileType &type)
{
    // Both values go in with one call, so a "%2" inside the name is not taken for a place to fill.
    // Name "Text" and extension "txt" give "Text (*.txt)".
    return QStringLiteral("%1 (*.%2)").arg(type.name, type.extension);
}

// The type whose extension the name has; -1 for none.
int typeOfName(const QString &path, const QList<SaveFileType> &types)
{
    // Only the name's suffix is lowered, so the types must give their extensions in lower case and
    // without the dot: "a.PNG" matches "png".
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (int i = 0; i < types.size(); ++i)
        if (!suffix.isEmpty() && suffix == types[i].extension)
            return i;
    return -1;
}

// The dialog, or the test's handler in its place.
SaveFileAnswer askOnce(QWidget *parent, const Handlers &handlers, const QString &title,
                       const QString &suggestedPath, const QList<SaveFileType> &types, int offered)
{
    if (handlers.saveFileType)
        return handlers.saveFileType(title, suggestedPath, types);
    // This handler gives a path alone, so the offered type goes with it.
    if (handlers.saveFile)
        return {handlers.saveFile(title, suggestedPath), offered};
    QStringList filters;
    for (const SaveFileType &t : types)
        filters << filterOf(t);
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Asked afterwards, about the name that is really written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    if (offered >= 0 && offered < filters.size())
        dialog.selectNameFilter(filters[offered]);
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The filters stand in the order of the types, so a filter's index is its type's; -1, when
    // none matches, is left to the caller.
    return {dialog.selectedFiles().constFirst(),
            static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

// Whether the user wants the existing file at path replaced.
bool replaceConfirmed(QWidget *parent, const Handlers &handlers, const QString &title,
                      const QString &path)
{
    const Message replace {
            title,
            //: %1 is a file's name
            QCoreApplication::translate("kel::Messages",
                                        "\"%1\" already exists.\n\nDo you want to replace it?")
                    .arg(QDir::toNativeSeparators(path)),
            MessageIcon::Warning, MessageButtons::YesNo};
    return showMessage(parent, replace, handlers) == MessageAnswer::Yes;
}

} // namespace

// Returns an empty string, with chosenType untouched, when there are no types or the user cancels.
QString askSaveFileName(QWidget *parent, const Handlers &handlers, const QString &title,
                        const QString &suggestedPath, const QList<SaveFileType> &types,
                        int *chosenType)
{
    if (types.isEmpty())
        return {};
    QString suggested = suggestedPath;
    // A suggested name without a known extension offers the first type.
    int offered = std::max(typeOfName(suggestedPath, types), 0);
    for (;;) {
        const SaveFileAnswer answer = askOnce(parent, handlers, title, suggested, types, offered);
        if (answer.path.isEmpty())
            return {};
        QString path = answer.path;
        int type = typeOfName(path, types);
        // A known extension in the name outranks the chosen filter. Otherwise the filter's type,
        // or the first if its index is out of range, adds its own: "chart.v2" with "png" becomes
        // "chart.v2.png".
        if (type < 0) {
            type = answer.type >= 0 && answer.type < types.size() ? answer.type : 0;
            path += QLatin1Char('.') + types[type].extension;
        }
        // Only an ordinary file is offered to be replaced; anything else
        // there is refused when it is saved, with the reason.
        if (QFileInfo(path).isFile() && !replaceConfirmed(parent, handlers, title, path)) {
            // The dialog opens again on the completed name and its type, so the user can alter it.
            suggested = path;
            offered = type;
            continue;
        }
        if (chosenType)
            *chosenType = type;
        return path;
    }
}

} // namespace kel
