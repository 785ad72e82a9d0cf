#pragma once
// The distribution windows of cadence, speed and temperature (TfrmCadence,
// TfrmSpeed, TfrmTemp): one design, the differences in the table of
// DistributionTraits. Page "Verteilung" shows how often each value occurs
// in the visible range of each loaded tour, page "Verlauf" the quantity
// along the whole tours; the bottom bar holds "3D Darstellung" and the
// pointer's values.
//
// A window follows the main window through its registration with the
// window host: the after-draw cascade refreshes it, a load or delete fills
// it anew, a move of a tour's curves moves that tour's line on "Verlauf".
// The race mode finds an open window through the host (WindowOf) and marks
// each rider's current value with HighlightValue and ResetHighlights.
#include <QWidget>
#include <array>
#include <memory>

#include "app/shell/WindowHost.h"
#include "app/slots/DistributionModel.h"

class QAction;
class QCheckBox;
class QCustomPlot;
class QCPTextElement;
class QLabel;
class QMenu;
class QTabWidget;
class TDepthWalls;
class TDistChartInput;
class TDistributionPlottable;
class TProgressionPlottable;

class TfrmDistribution : public QWidget {
    Q_OBJECT
public:
    ~TfrmDistribution() override;

    const TDistributionTraits& Traits() const { return model_.Traits(); }
    const TDistributionModel& Model() const { return model_; }

    // After-draw cascade: the visible-range copies, the distributions (only
    // while "Verteilung" is shown), the progression's km range.
    void Refresh();
    // Race mode: the slot's current value stands out; all back to normal.
    void HighlightValue(int Slot, double Value);
    void ResetHighlights();
    // "Unzoom" of the chart: the distributions again (cadence: all bins),
    // then every axis of that chart to the extents of its series.
    void Unzoom(QCustomPlot* Chart);

    QTabWidget* Pages() const { return pcCharts_; }
    QCustomPlot* DistChart() const { return ctDist_; }
    QCustomPlot* ProgressionChart() const { return ctLine_; }
    TDistributionPlottable* DistSeries(int Slot) const { return srDist_[static_cast<size_t>(Slot)]; }
    TProgressionPlottable* LineSeries(int Slot) const { return srLin_[static_cast<size_t>(Slot)]; }
    QCheckBox* View3DBox() const { return cbView3D_; }
    QCheckBox* SmoothingBox() const { return cbSmooth_; }
    QLabel* CursorLabel() const { return lbCursor_; }
    QMenu* ChartMenu() const { return pmChart_; }
    QAction* UnzoomAction() const { return actUnzoom_; }
    QAction* AutoScaleAction() const { return actAutoScale_; }
    QString TitleText() const;
    TDistChartInput* Input(QCustomPlot* Chart) const;

protected:
    TfrmDistribution(TDistKind Kind, shell::TWindowHost& Host);
    void showEvent(QShowEvent* Event) override;
    // Opens a window of the given class for the host: built, filled, placed;
    // on failure the user is told, and nothing opens.
    template <class TForm>
    static QWidget* OpenFor(shell::TWindowHost& Host);

private:
    static QWidget* Open(TfrmDistribution* (*Create)(shell::TWindowHost&), TDistKind Kind, shell::TWindowHost& Host);
    void BuildWindow();
    QCustomPlot* BuildChart(const QString& Name);
    void Fill();
    void Place(int Height);
    // The tours anew: LoadState, visible copies, progression with shifts.
    void Refill();
    void SetLoadState(int LoadState);
    void TakeVisibleCopies();
    // The distributions of the visible ranges. DataChanged: new samples
    // (speed and temperature set their bottom axis); AllBins: "Unzoom".
    void ComputeDistributions(bool DataChanged, bool AllBins = false);
    // A zoom, pan or click in a chart: the distributions again while shown.
    void ChartChanged();
    void DrawDistributions();
    void DrawProgression();
    void FollowMainRange();
    void Apply3D(bool On);
    void ShowMenu(QCustomPlot* Chart, QPoint GlobalPos);
    void ShowCursor(QCustomPlot* Chart, double X, double Y);
    bool DistPageActive() const;
    QCustomPlot* ShownChart() const;
    void Replot(QCustomPlot* Chart);

    shell::TWindowHost& host_;
    TDistributionModel model_;
    QString iniPath_;
    QTabWidget* pcCharts_ = nullptr;
    QCustomPlot* ctDist_ = nullptr;
    QCustomPlot* ctLine_ = nullptr;
    QCPTextElement* title_ = nullptr;
    std::array<TDistributionPlottable*, 3> srDist_{};
    std::array<TProgressionPlottable*, 3> srLin_{};
    std::array<TDepthWalls*, 2> walls_{};
    std::array<TDistChartInput*, 2> inputs_{};
    QCheckBox* cbView3D_ = nullptr;
    QCheckBox* cbSmooth_ = nullptr;
    QLabel* lbCursor_ = nullptr;
    QMenu* pmChart_ = nullptr;
    QAction* actUnzoom_ = nullptr;
    QAction* actAutoScale_ = nullptr;
    QCustomPlot* menuChart_ = nullptr;
    // The left axis of "Verteilung" follows the shares until the user zooms
    // or pans it; then "y-Achse autom. skalieren" only lets it grow.
    bool valueAxisAuto_ = true;
    TValueRange autoValueRange_;  // what it was set to last
    // A refresh came while "Verlauf" was shown.
    bool distStale_ = false;
    bool opened_ = false;  // filled and placed: it has settings to keep
    std::unique_ptr<shell::TWindowLink> link_;
};

template <class TForm>
QWidget* TfrmDistribution::OpenFor(shell::TWindowHost& Host) {
    return Open([](shell::TWindowHost& h) -> TfrmDistribution* { return new TForm(h); }, TForm::Kind, Host);
}
