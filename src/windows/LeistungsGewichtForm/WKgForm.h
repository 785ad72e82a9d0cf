#pragma once
// "Relative Leistung": the average power per kilogram of each loaded rider
// over the visible km range on a horizontal gauge per rider, against a W/kg
// scale from "Anfänger" over "Hobby" to "Profi". It follows the profile
// chart's redraws; during the race mode the gauges give way to bars of each
// rider's current value.
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

#include "app/shell/WindowHost.h"
#include "app/slots/PowerToWeight.h"

class QCPBars;
class TCachedPicture;
class QCustomPlot;

class TfrmWKg : public QWidget {
    Q_OBJECT
public:
    // Reads the options from the configuration file, builds the window with
    // the visible ranges of the loaded tours; null (after telling the user)
    // when it could not be built.
    static TfrmWKg* Open(shell::TWindowHost& Host);
    ~TfrmWKg() override;

    // After every redraw of the profile chart: the current options (the
    // scale), the LoadState and the visible-range copies, then the values.
    void Refresh();
    void SetLoadState(int LoadState);

    // Race mode: the gauges give way to bars of the riders' current values.
    void EnterRaceMode();
    void LeaveRaceMode();
    // The rider of Slot reached Km.
    void RacePosition(int Slot, double Km);

    const TWKgEvaluation& Evaluation() const { return eval_; }
    QCustomPlot* Gauge(int Slot) const { return gauges_[static_cast<size_t>(Slot)]; }
    // The gauge's progress and its scale's maximum.
    double GaugeProgress(int Slot) const;
    double GaugeMaximum(int Slot) const;
    QWidget* MainImage() const;
    QWidget* UnitsImage() const;
    QWidget* ScaleImage() const;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TfrmWKg(shell::TWindowHost& Host, const TOptions& Options);
    QCustomPlot* BuildGauge(int Slot);
    void TakeSlotData();
    // Values, gauges and pictures from the evaluation.
    void Show();
    int LoadedSlots() const;
    void FitHeight();
    void PlaceOnScreen();

    shell::TWindowHost& host_;
    TWKgEvaluation eval_;
    std::array<QCustomPlot*, 3> gauges_{};
    std::array<QCPBars*, 3> bars_{};
    TCachedPicture* imgMain_ = nullptr;
    TCachedPicture* imgUnits_ = nullptr;
    TCachedPicture* imgBotAxis_ = nullptr;
    QStringList shownMain_, shownUnits_;  // what the pictures show now
    bool placed_ = false;
    std::unique_ptr<shell::TWindowLink> link_;
};
