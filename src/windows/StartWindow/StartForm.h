#pragma once
// The start window TfrmStart "Wussten Sie schon...": a banner with the
// program's name over two pages of release notes, and a check box that
// switches the start-up screens off for good. Modal, shown once per run.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

class TfrmStart : public QDialog {
    Q_OBJECT
public:
    TfrmStart(QString IniPath, QWidget* Parent);

    // Centred over Main's client area, kept on the screen.
    void CentreOver(const QWidget& Main);

    QLabel* Banner() const { return imgTop_; }
    QTabWidget* Pages() const { return pcStart_; }
    QTextEdit* News() const { return reNews_; }
    QTextEdit* Fixes() const { return reBugfix_; }
    QCheckBox* DoNotShowAgain() const { return cebClose_; }
    QPushButton* CloseButton() const { return bbnOK_; }

    // The banner as it is drawn when the window is shown.
    QImage DrawBanner() const;

protected:
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;

private:
    QString iniPath_;
    QLabel* imgTop_ = nullptr;
    QTabWidget* pcStart_ = nullptr;
    QTextEdit* reNews_ = nullptr;
    QTextEdit* reBugfix_ = nullptr;
    QCheckBox* cebClose_ = nullptr;
    QPushButton* bbnOK_ = nullptr;
};
