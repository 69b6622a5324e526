// The program's own help window: kel.hlp is an HTML document shown in a text
// browser; no outside program is started.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace kel {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Shows the contents of the help file; a file that cannot be read is
    // reported in the window itself.
    void ShowContents(const QString& path);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace kel
