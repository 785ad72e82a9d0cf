#pragma once
// TfrmAnimate, the race-mode window ("Race-Mode"): it starts, pauses,
// continues, stops and rewinds the race of the loaded tours (TAnimateThread)
// and shows its state: the ranking with the time between the ranks, the
// race time and the live values of each rider; the riders' pictures move
// on the main window's profile chart, and the open analysis windows mark
// each rider's current values.
//
// The window follows the main window through its registration with the
// window host: new tours stop the race and set the window up anew, new
// options reach it, and while it is shown it adds the running and paused
// race to the inputs of the command states.
//
// Every step the worker delivers is taken in order (ranking, texts, live
// values); the widgets and the chart's pictures show the latest of them at
// most at the display rate, so that fast races (a step every 2 ms) cost
// one repaint per frame instead of one per step.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "app/settings/Options.h"
#include "app/shell/WindowHost.h"
#include "race/HACThreads.h"
#include "race/RaceBoard.h"
#include "race/widgets/AnimDisplay.h"
#include "race/widgets/ChartRiders.h"

class QAction;
class QLabel;
class QTimer;
class QToolButton;
class TMainThreadPost;
class TRaceAnalysisLink;
class TRankingArea;
class TTimeFactorEdit;

class TfrmAnimate : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAnimate(shell::TWindowHost& Host);
    ~TfrmAnimate() override;

    // The window for "Animation...": the options read anew, set up with the
    // loaded tours, placed.
    static QWidget* Open(shell::TWindowHost& Host);

    // --- called by the main window's side --------------------------------------
    // The tours of the slots the load state counts: file names, riders and a
    // shared reference to the processed samples. Texts back to their
    // placeholders.
    void Setup();
    void SetLoadState(int LoadState);
    void ApplyOptions(const TOptions& Options);
    // The time base and the display switches into Options.
    void StoreOptions(TOptions& Options) const;
    // StoreOptions would change Options.
    bool StoresOtherOptions(const TOptions& Options) const;
    // Moves the window to a screen point, kept on the screen.
    void Position(QPoint TopLeft);

    // --- commands ------------------------------------------------------------
    void StartExecute();
    void PauseExecute();
    void StartPauseExecute();
    void StopExecute();
    void RewindExecute();

    // Start and Pause are on.
    bool StartOn() const { return startOn_; }
    bool PauseOn() const { return pauseOn_; }
    bool UsePureRideTime() const { return usePureRideTime_; }
    int LoadState() const { return loadState_; }

    // The clock that times the steps (tests give one whose time jumps).
    void SetClock(std::shared_ptr<IRaceClock> Clock) { clock_ = std::move(Clock); }
    // The latest step on the widgets now, not at the next frame.
    void FlushDisplay();
    const TAnimStep& LastStep() const { return lastStep_; }
    int StepsTaken() const { return stepsTaken_; }
    int DisplayUpdates() const { return displayUpdates_; }
    TAnimateThread* Thread() const { return thread_.get(); }

    // --- controls ------------------------------------------------------------
    QAction* actStart = nullptr;
    QAction* actPause = nullptr;
    QAction* actStartPause = nullptr;
    QAction* actStop = nullptr;
    QAction* actRewind = nullptr;
    QAction* actShowAll = nullptr;
    QAction* actHideAll = nullptr;
    std::array<QAction*, arCount> actDisp{};  // actDispPos ... actDispCadence in row order
    QAction* actVisible = nullptr;
    TTimeFactorEdit* TimeFactorEdit() const { return sedTimeFactor_; }
    QLabel* RaceTimeLabel() const { return lbRaceTime_; }
    QLabel* ReplayLabel() const { return lbReplay_; }
    TRankingArea* RankingArea() const { return pnRanking_; }
    QWidget* DataArea() const { return pnData_; }
    TfrAnimDisplay* Display(int Slot) const { return frames_[static_cast<size_t>(Slot)]; }
    TChartRiderImage* RiderImage(int Slot) const { return riders_.Image(Slot); }
    QList<QAction*> ContextActions() const;
    bool ReplayLit() const { return replayLit_; }

protected:
    void closeEvent(QCloseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void BuildWindow();
    QWidget* BuildControlBar();
    void ReadSettings();
    void WriteSettings() const;
    void PlaceByDefault();

    void OnStep(const TAnimStep& Step);
    void ShowStep();
    void ThreadSuspended();
    void TimeFactorChanged();
    int TimeFactorValue() const;
    // Releases the thread (it is terminated first) and the pictures.
    void ReleaseThread();
    void ResetTexts();
    void ApplyLayout();
    void ApplyDisplaySwitches();
    void SetAllDisplaySwitches(bool On);
    void UpdateActions();
    void UpdateColours();
    void ProgramStateChanged();
    void AnimationStarted();
    void AnimationStopped();

    shell::TWindowHost& host_;
    const QString iniPath_;
    std::unique_ptr<TRaceAnalysisLink> analysis_;
    std::shared_ptr<IRaceClock> clock_;

    int loadState_ = 0;
    std::array<QString, 3> fileNames_;
    std::array<TBikerInfo, 3> bikers_;
    std::array<THacBase, 3> tours_;  // shares of the main window's processed samples
    std::array<TCalcSettings, 3> calc_{};
    TOptions options_;
    bool usePureRideTime_ = true;
    bool startOn_ = false, pauseOn_ = false;
    bool settingsRead_ = false;
    bool inNotice_ = false;  // a notice of the main window is running

    // The thread and what wakes the main thread for it; the post outlives
    // the thread, which is joined first.
    std::unique_ptr<TMainThreadPost> post_;
    std::unique_ptr<TAnimateThread> thread_;
    TChartRiders riders_;

    TAnimStep lastStep_;
    TRanking ranking_;
    std::array<TRiderTexts, 3> texts_;
    std::array<TLiveValues, 3> live_;
    int stepsTaken_ = 0;
    int displayUpdates_ = 0;
    bool stepPending_ = false;  // a step not yet on the widgets
    QElapsedTimer sinceShown_;
    QTimer* tmDisplay_ = nullptr;
    QTimer* tmReplay_ = nullptr;
    bool replayLit_ = false;

    TRankingArea* pnRanking_ = nullptr;
    QWidget* pnData_ = nullptr;
    std::array<TfrAnimDisplay*, 3> frames_{};
    TTimeFactorEdit* sedTimeFactor_ = nullptr;
    QLabel* lbRaceTime_ = nullptr;
    QLabel* lbReplay_ = nullptr;

    std::unique_ptr<shell::TWindowLink> link_;
};
