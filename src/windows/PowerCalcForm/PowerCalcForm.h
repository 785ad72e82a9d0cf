#pragma once
// The power calculator ("Power Calculator"): a small tool window, on top of
// the others, in which the user types a total mass, two altitudes, a speed
// and a time difference and sees the climbing, air and rolling powers of
// the power model worked out with them, each as its formula with the values
// put in, and their sum. At most one exists; the reference rider's total
// weight is taken over as the mass when it opens and when it changes. The
// computation is TPowerCalculator's; this window shows it.
#include <QWidget>
#include <memory>
#include <optional>

#include "app/shell/WindowHost.h"
#include "app/slots/PowerCalculator.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStatusBar;

class TfrmPowerCalc : public QWidget {
    Q_OBJECT
public:
    // Creates the window, places it at the main window's top right and
    // shows it, then hands over the reference rider's weight. Null after
    // telling the user when it could not be created.
    static QWidget* Open(shell::TWindowHost& Host);

    explicit TfrmPowerCalc(shell::TWindowHost& Host);
    // Writes the texts of the edits and the unit to the configuration file.
    ~TfrmPowerCalc() override;

    // Top-left corner at (X - width, Top), then shown.
    void ShowAt(int Top, int X);
    // The reference rider's total weight (rider + material).
    void SetMass(int Weight);

    const TPowerCalculator& Calculator() const { return calc_; }
    QString StatusText(int Panel) const;

    QLineEdit *leMass = nullptr, *leHeight1 = nullptr, *leHeight2 = nullptr, *leSpeed = nullptr,
              *leTimeDiff = nullptr;
    QComboBox* cobSpeedUnit = nullptr;
    QLineEdit *lePSteig = nullptr, *lePLuft = nullptr, *lePRoll = nullptr, *lePSum = nullptr;
    QLabel *lbPSteigDiff = nullptr, *lbPSteigMass = nullptr, *lbPSteigTime = nullptr;
    QLabel *lbPLuftSpeed = nullptr, *lbPRollSpeed = nullptr, *lbPRollMass = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    void BuildForm();
    // The show handling: kept on the screen, the caption, the settings read
    // into the edits, the labels filled and the powers computed.
    void FormShow();
    // An edit changed: the calculator's change handling, then what it shows.
    void Edited(QLineEdit* Edit, void (TPowerCalculator::*Handling)());
    // The calculator's texts and colours into the controls.
    void ShowCalculator();
    void SetPanelText(int Panel, const QString& Text);

    shell::TWindowHost& host_;
    // Kept: the window may outlive the host when the main window goes.
    QString iniPath_;
    TPowerCalculator calc_;
    QStatusBar* stbMain_ = nullptr;
    QLabel* panels_[2] = {};
    std::optional<QPoint> anchor_;  // ShowAt's right edge and top
    bool shown_ = false;
    bool showing_ = false;  // the controls are being set from the calculator
    std::unique_ptr<shell::TWindowLink> link_;
};
