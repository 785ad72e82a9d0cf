#pragma once
// "Druckmenü": the non-modal window in which the user chooses what the
// footer of the printed profile tells and how fine the chart is printed. It
// is created once at start, hidden when closed (its choices stay for the
// run) and prints with its own button, whatever the print commands' state.
#include <QWidget>
#include <functional>
#include <memory>

#include "app/shell/WindowHost.h"
#include "windows/PrintSetupForm/ProfilePrint.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QSlider;

class TfrmPrintSetup : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPrintSetup(shell::TWindowHost& Host);
    ~TfrmPrintSetup() override;

    // The selected item of "Höhenprofil drucken : " (0 neutral, 1 personal).
    int PrintContentMode() const;
    // -(slider position + 1): -1 at "gering" .. -101 at "hoch".
    int PrintDetailValue() const;

    // The button "Drucken..." asks for a print; the owner connects it.
    std::function<void()> OnPrintRequest;
    // actPrintExecute with the choices of this window; Sender is named by
    // the error box (the print command, or this window's button).
    void Print(const QObject* Sender = nullptr);
    TProfilePrint& Printing() { return print_; }

    QGroupBox* DetailGroup() const { return rgDetail_; }
    QButtonGroup* DetailItems() const { return items_; }
    QSlider* Resolution() const { return trbDetail_; }
    QPushButton* PrintButton() const { return sbnPrint_; }

protected:
    // Closing hides the window; it lives until the program ends.
    void closeEvent(QCloseEvent* Event) override;

private:
    TProfilePrint print_;
    QGroupBox* rgDetail_ = nullptr;
    QButtonGroup* items_ = nullptr;
    QSlider* trbDetail_ = nullptr;
    QPushButton* sbnPrint_ = nullptr;
    std::unique_ptr<shell::TWindowLink> link_;
};
