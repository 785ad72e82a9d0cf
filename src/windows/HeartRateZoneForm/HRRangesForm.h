#pragma once
// "Pulsbereiche": for each loaded tour how the time of the visible km range
// divides among the five heart-rate zones, one pie per rider (the reference
// large at the top, the comparison tours below), each with a picture of the
// rider's zone limits, a legend and the selector of the zone formula. It
// follows the profile chart's redraws and, during the race mode, lightens
// the zone of each rider's current heart rate.
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "app/shell/WindowHost.h"
#include "app/slots/HRZoneEvaluation.h"

class QComboBox;
class QCustomPlot;
class QLabel;
class TPieSeries;
class TZoneInfoImage;
class TZoneLegend;

class TfrmHRRanges : public QWidget {
    Q_OBJECT
public:
    // Reads the options from the configuration file, builds the window with
    // the visible ranges of the loaded tours and computes it; null (after
    // telling the user) when it could not be built.
    static TfrmHRRanges* Open(shell::TWindowHost& Host);
    ~TfrmHRRanges() override;

    // After every redraw of the profile chart: the current options, the
    // LoadState and the visible-range copies, then the zones anew. While the
    // user zooms, pans or drags the zoom frame, the pies are drawn without
    // smoothing their edges, as the main charts are while dragged; a pause
    // after the last such redraw draws them smooth again.
    void Refresh(TRedrawCauses Causes = TRedrawCause::Other);
    const QTimer& SmoothTimer() const { return tmSmooth_; }
    void SmoothPauseOver();
    // Shows the pies of the loaded slots; a lower state drops the others.
    void SetLoadState(int LoadState);
    // Race mode: lightens the slice of the zone of the rider's heart rate.
    void Highlight(int Slot, int HeartRate);

    const THRZoneEvaluation& Evaluation() const { return eval_; }
    QCustomPlot* Chart(int Slot) const { return charts_[static_cast<size_t>(Slot)]; }
    TPieSeries* Pie(int Slot) const { return pies_[static_cast<size_t>(Slot)]; }
    TZoneInfoImage* InfoImage(int Slot) const { return images_[static_cast<size_t>(Slot)]; }
    // The chart's hidden title: "Missing: " + the data sets without a zone.
    QString ChartTitle(int Slot) const { return titles_[static_cast<size_t>(Slot)]; }
    QComboBox* CalcTypeBox() const { return cobCalcType_; }
    QLabel* CalcTypeLabel() const { return lbCalcType_; }
    TZoneLegend* Legend() const { return reInfo_; }

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TfrmHRRanges(shell::TWindowHost& Host, const TOptions& Options);
    void BuildCharts();
    void TakeSlotData();
    // Computes every slot and shows the results.
    void Compute();
    void ShowSlot(int Slot);
    void ShowColours(int Slot);
    void FitHeight();
    void PlaceOnScreen();
    bool Wheel(int Slot, QWheelEvent* Event);
    bool ShowHint(shell::THintRequest& Request) const;
    int SlotOf(const QObject* Chart) const;

    shell::TWindowHost& host_;
    THRZoneEvaluation eval_;
    std::array<QCustomPlot*, 3> charts_{};
    std::array<TPieSeries*, 3> pies_{};
    std::array<TZoneInfoImage*, 3> images_{};
    std::array<QString, 3> titles_;
    QWidget* addRow_ = nullptr;
    TZoneLegend* reInfo_ = nullptr;
    QComboBox* cobCalcType_ = nullptr;
    QLabel* lbCalcType_ = nullptr;
    QTimer tmSmooth_;
    bool placed_ = false;
    bool wheeling_ = false;
    QPoint dragFrom_;
    int dragSlot_ = -1;
    std::unique_ptr<shell::TWindowLink> link_;
};
