// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: a modal window with the program's logo, its name, a few
// words about it and how to reach its makers. It is made once, on first use,
// and afterwards only hidden and shown again, so it keeps its place.
#pragma once

#include <QDialog>
#include <QRect>
#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace kel {

class FramePlacement;

class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *owner);

    // Shows the box modally. The first time it is centred on the screen;
    // afterwards it comes back where the user left it.
    void showModal();
    bool centred() const { return centred_; }

    // Design sizes in twips (1/1440 of a logical inch).
    static constexpr int ClientWidthTwips = 7035;
    static constexpr int ClientHeightTwips = 4995;
    // A rectangle in twips as pixels of this box's screen.
    QRect twipsToPixels(int left, int top, int width, int height) const;

    // "Kelvane 1.0.0"
    static QString versionText();
    static QString licenceText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The steps of making the box; the first gives it its design size in
    // pixels of the owner's screen.
    void sizeForScreenOf(QWidget *owner);
    void paintGrey();
    void makeLogo();
    // The program's name, and what it does, on raised panels.
    void makePanels();
    void makeContactText();
    void makeOkButton();
    void makeVersionLabel();

    void centreOnScreen();
    void showLogo();

    // The controls; tests find them by their object names: logoLabel,
    // panel0 and panel1 with panelCaption0 and panelCaption1, contactText,
    // okButton and versionLabel.
    QLabel *logoLabel_ = nullptr;
    std::array<QFrame *, 2> panels_ {};
    std::array<QLabel *, 2> panelCaptions_ {}; // the caption of each panel
    QTextEdit *contactText_ = nullptr;
    QPushButton *okButton_ = nullptr;
    // Under the OK button: the version, as --version prints it, and the licence.
    QLabel *versionLabel_ = nullptr;

    bool centred_ = false;
    FramePlacement *placement_ = nullptr;
    double logicalDpi_ = 96;
    int logoScale_ = 0;
};

} // namespace kel
