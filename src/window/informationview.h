// SPDX-License-Identifier: GPL-3.0-or-later
// The information view's controls: the text about biorhythms in a read-only
// box, and its OK and Print buttons. The client area draws the view behind
// them. The controls are made, and the text read, when the view first opens.
#pragma once

#include "window/clientview.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace kel {

class ClientArea;

class InformationView : public QObject, public ClientView
{
    Q_OBJECT
public:
    // textFile names the file of the text, looked up as the view opens (a
    // translation of it may have been put beside it meanwhile).
    InformationView(ClientArea *area, std::function<QString()> textFile);

    // The label font is the text's; the view's two buttons have a font of
    // their own.
    void setFonts(const QFont &labelFont, const QFont &buttonFont) override;
    // Shows the controls with the text, the box holding the focus. The file
    // is read on the first open and kept from then on; one that could not be
    // read is explained in the box and tried again.
    void open(const DatePair &dates) override;
    void close() override;
    void paint(Canvas &canvas, const DatePair &dates, double baseFontSize) override;
    // Leaves the view, as OK.
    void escape() override;
    bool pressPrint() override;

signals:
    void leaveRequested();
    void printRequested();

private:
    bool controlsMade() const { return text_ != nullptr; }
    void makeControls();
    void loadText(const QString &textFile);

    ClientArea *area_;
    std::function<QString()> textFile_;
    QFont textFont_;
    bool textLoaded_ = false;
    QPlainTextEdit *text_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *printButton_ = nullptr;
};

} // namespace kel
