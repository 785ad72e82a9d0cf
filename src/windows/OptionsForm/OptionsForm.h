#pragma once
// "Programmoptionen": the modal dialog that edits the program options and
// the pulse data, sex and birth date of the riders of the loaded tours.
// Its controls mirror an optdlg::TOptionsDialogModel, which validates every
// change; a rejected value turns its edit (or both edits of a pair) yellow
// and keeps "OK" and "Übernehmen" disabled.
#include <QDialog>
#include <array>
#include <functional>

#include "app/settings/OptionsDialogModel.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace shell {
struct TWindowContext;
}

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOptions(QWidget* Parent);

    // "Optionen...": reads the options, fills, places and runs the dialog;
    // "OK" hands the values to the main window. Errors are told in a box.
    static void Execute(const shell::TWindowContext& Context);

    // Fills every control from the options and the riders' records.
    void Fill(int LoadState, const TOptions& Options, const std::array<TBikerInfo, 3>& Riders);
    // The controls into Options (see the model).
    void ReadBack(TOptions& Options) const { model_.ReadBack(Options); }

    // Set by the main window: "Übernehmen" and "Diagrammhöhen zurücksetzen".
    std::function<void()> OnApply;
    std::function<void()> OnResetChartHeights;
    // The present moment for the birth-date checks.
    std::function<TDateTime()> Now;

    const optdlg::TOptionsDialogModel& Model() const { return model_; }
    QTabWidget* Pages() const { return pages_; }
    QLineEdit* Edit(optdlg::TEdit Edit) const { return edits_[static_cast<size_t>(optdlg::Index(Edit))]; }
    QDateEdit* BirthDateEdit(int Rider) const { return birthDates_[static_cast<size_t>(Rider)]; }
    QComboBox* SexList(int Rider) const { return sexLists_[static_cast<size_t>(Rider)]; }
    QGroupBox* RiderGroup(int Rider) const { return riderGroups_[static_cast<size_t>(Rider)]; }
    QCheckBox* Switch(bool TOptions::*Field) const;
    QAbstractButton* ChoiceButton(optdlg::TChoice Choice, int Index) const;
    QPushButton* OkButton() const { return btnOk_; }
    QPushButton* ApplyButton() const { return btnApply_; }
    QPushButton* CancelButton() const { return btnCancel_; }
    QPushButton* ResetButton() const { return btnReset_; }
    QPushButton* ResetHeightsButton() const { return btnResetHeights_; }
    QLabel* NoTourNote() const { return lbNoTour_; }
    QLabel* Firmware() const { return lbFirmware_; }
    QLabel* StatusPanel(int Panel) const { return status_[static_cast<size_t>(Panel)]; }
    QLabel* WeightCell(int Rider, int Column) const { return weightCells_[static_cast<size_t>(Rider * 3 + Column)]; }

private:
    QWidget* BuildRidersPage();
    QWidget* BuildExpertPage();
    QWidget* BuildChartPage();
    QWidget* BuildAnimationPage();
    QWidget* BuildMinMaxPage();
    QWidget* BuildOtherPage();
    QLineEdit* MakeEdit(optdlg::TEdit Edit, QWidget* Parent, const QString& Hint = {});
    QCheckBox* MakeSwitch(bool TOptions::*Field, const QString& Caption, QWidget* Parent, const QString& Hint = {});
    QGroupBox* MakeChoiceGroup(optdlg::TChoice Choice, const QString& Caption, const QStringList& Items,
                               QWidget* Parent, const QString& Hint = {});

    // The controls show the model; verdicts mark edits, a user's rejected
    // change also takes the focus.
    void ShowModel();
    void ShowVerdict(const optdlg::TVerdict& Verdict, bool UserChange);
    void ShowState();
    void SetInvalidLook(QWidget* Control, bool Invalid);
    void Applied();

    optdlg::TOptionsDialogModel model_;
    QTabWidget* pages_ = nullptr;
    std::array<QLineEdit*, optdlg::kEditCount> edits_{};
    std::array<QDateEdit*, 3> birthDates_{};
    std::array<QComboBox*, 3> sexLists_{};
    std::array<QGroupBox*, 3> riderGroups_{};
    std::array<QButtonGroup*, optdlg::kChoiceCount> choiceGroups_{};
    std::vector<std::pair<bool TOptions::*, QCheckBox*>> switches_;
    std::array<QLabel*, 9> weightCells_{};  // per rider: caption, rider, material
    QLabel* lbNoTour_ = nullptr;
    QLabel* lbFirmware_ = nullptr;
    std::array<QLabel*, 2> status_{};
    QPushButton* btnOk_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    QPushButton* btnApply_ = nullptr;
    QPushButton* btnReset_ = nullptr;
    QPushButton* btnResetHeights_ = nullptr;
};
