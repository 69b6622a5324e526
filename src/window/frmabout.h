// The About box: a modal window with the program's logo, its name, a few
// words about it and how to reach its makers.
#pragma once

#include <QDialog>

namespace kel {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* owner);

    // Shows the box modally. The first time it is centred on the screen;
    // afterwards it comes back where the user left it.
    void ShowModal();
    bool centred() const { return centred_; }

private:
    bool centred_ = false;
};

}  // namespace kel
