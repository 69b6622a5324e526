// SPDX-License-Identifier: GPL-3.0-or-later
// The information view's controls: the text about biorhythms in a read-only
// box, and its OK and Print buttons. The client area draws the view behind
// them. The controls are made, and the text read, when the view first opens.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace kel {

class ClientArea;

class InformationView : public QObject
{
    Q_OBJECT
public:
    explicit InformationView(ClientArea *area);

    // The font of the text: the box takes it now if it is made, and when it
    // is made otherwise. Called at start-up and whenever the window's base
    // font changes.
    void setTextFont(const QFont &font);
    // Shows the controls with the text of textFile, the box holding the
    // focus. The file is read on the first open and kept from then on; one
    // that could not be read is explained in the box and tried again.
    void open(const QString &textFile);
    // Hides the controls.
    void close();
    // Ctrl+P: presses Print when it is shown and can be pressed; true then.
    bool pressPrint();

signals:
    void leaveRequested();
    void printRequested();

private:
    bool controlsMade() const { return text_ != nullptr; }
    void makeControls();
    void loadText(const QString &textFile);

    ClientArea *area_;
    QFont textFont_;
    bool textLoaded_ = false;
    QPlainTextEdit *text_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *printButton_ = nullptr;
};

} // namespace kel
