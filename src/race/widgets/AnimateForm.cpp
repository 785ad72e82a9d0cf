/*
 * Runs the race-mode window: Setup takes the loaded tours from the slots, StartExecute starts a
 * worker thread on them, and the steps it delivers are shown. The worker wakes the main thread
 * through post_; OnStep then works out ranking, texts and live values, and ShowStep puts the
 * latest set on the widgets, at most once a frame. Actions, colours and command inputs follow from
 * startOn_ and pauseOn_, so a change of either is followed by UpdateActions, UpdateColours and
 * ProgramStateChanged.
 */
#include "race/widgets/AnimateForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "app/charts/widgets/MainCharts.h"
#include "app/common/FlagScope.h"
#include "app/common/WindowPlacement.h"
#include "app/settings/IniFile.h"
#include "app/settings/Messages.h"
#include "app/slots/TourSlots.h"
#include "data/RovantaError.h"
#include "race/MainThreadPost.h"
#include "race/widgets/AnimateFormShared.h"
#include "race/widgets/RaceAnalysisLink.h"
#include "race/widgets/RankingArea.h"
#include "race/widgets/RiderPictures.h"
#include "race/widgets/TimeFactorEdit.h"

using shell::TCmd;

using namespace animform;

namespace {

// A frame of the display: the widgets show the latest step at most this
// often (ms).
constexpr int kFrameMs = 16;

}  // namespace

// The main window is the Qt parent, so it deletes this window with itself at the latest; the flags
// still make it a window of its own that stays on top.
TfrmAnimate::TfrmAnimate(shell::TWindowHost& Host)
    : QWidget(Host.Context().MainWindow, Qt::Tool | Qt::WindowStaysOnTopHint),
      host_(Host),
      iniPath_(Host.Context().IniPath),
      analysis_(std::make_unique<TRaceAnalysisLink>(Host)),
      clock_(std::make_shared<TSteadyRaceClock>()),
      riders_(Host.Context().Charts ? Host.Context().Charts->Chart(ctMain) : nullptr) {
    setObjectName(QStringLiteral("frmAnimate"));
    setWindowTitle(QStringLiteral("Race-Mode"));
    setMinimumWidth(kMinWidth);
    setMaximumHeight(kMaxHeight);
    BuildWindow();
    ReadSettings();

    shell::TWindowHooks hooks;
    hooks.OpenedBy = shell::CommandWindowId(TCmd::Animation);
    hooks.PositionKey = kPositionKey;
    hooks.CommandInputs = [this](shell::TCommandInputs& In) {
        const shell::TWindowContext& c = host_.Context();
        In.AnimationRunning = startOn_;
        // A pause is reported only while the crosshair is not active; without a CrosshairActive
        // function it is reported too.
        In.AnimationPaused = pauseOn_ && !(c.CrosshairActive && c.CrosshairActive());
    };
    // New tours: the race of the old ones ends.
    hooks.SlotsChanged = [this](const TSlotsChange&) {
        // Held during both calls, so that ProgramStateChanged puts its update off. StopExecute
        // comes first, as it still shows the last step, which Setup then replaces with the
        // placeholders.
        const TFlagScope notice(inNotice_);
        StopExecute();
        Setup();
    };
    hooks.SystemState = [this](int LoadState, bool ToursChanged) {
        if (LoadState == kLoadStateSortWindow) return;
        const TFlagScope notice(inNotice_);
        if (ToursChanged) {
            if (thread_) StopExecute();
            Setup();
        } else {
            SetLoadState(LoadState);
        }
    };
    hooks.OptionsChanged = [this] { ApplyOptions(host_.Context().Options()); };
    // A zoom, a pan or a new size of the profile chart: the riders stand
    // where their km and altitude are now, also while the race is paused.
    hooks.Stage = TCascadeStage::AnalysisWindows;
    hooks.AfterDraw = [this](TRedrawCauses) {
        if (thread_) riders_.Replace(lastStep_);
    };
    link_ = Host.Register(*this, std::move(hooks));
}

TfrmAnimate::~TfrmAnimate() {
    // Also when the main window goes: nothing here may reach its host, its
    // charts or the analysis windows any more.
    if (thread_) thread_->Terminate();
    // Before post_: the worker's wake-up function holds a plain pointer to that object.
    thread_.reset();
    post_.reset();
    riders_.Release();
    if (settingsRead_) WriteSettings();
}

QWidget* TfrmAnimate::Open(shell::TWindowHost& Host) {
    const shell::TWindowContext& c = Host.Context();
    TfrmAnimate* window = nullptr;
    try {
        window = new TfrmAnimate(Host);
        try {
            if (c.ReadOptions) c.ReadOptions();
        } catch (const std::exception& e) {
            // The options stay as they were; the window opens with them.
            c.Messages->SetStatusText(StatusPanelError, ErrorText(e));
        }
        window->ApplyOptions(c.Options());
        window->Setup();
        if (!TIniFile(c.IniPath).ValueExists(QStringLiteral("WINDOWPOS"), kPositionKey)) window->PlaceByDefault();
        return window;
    } catch (const std::exception& e) {
        // Still null when the constructor threw, and then nothing is deleted; otherwise the half
        // set-up window goes, and the caller gets null.
        delete window;
        c.Messages->ShowMessage(TMessageKind::Error,
                                QStringLiteral("Fenster konnte nicht aufgebaut werden!\r\nFunktion: \r\nTfrmMain."
                                               "actAnimationExecute()\r\nUrsache:\r\n") +
                                    ErrorText(e));
        return nullptr;
    }
}
// --- set-up ---------------------------------------------------------------------

void TfrmAnimate::Setup() {
    const TTourSlots& tours = *host_.Context().Slots;
    loadState_ = tours.LoadState;
    std::array<QString, 3> names;
    for (TSlotId id : kAllSlots) {
        const int slot = SlotIndex(id);
        const size_t i = static_cast<size_t>(slot);
        // Slots outside the race are emptied, or the riders of an earlier load would keep their
        // names and data here.
        if (InRace(slot, loadState_)) {
            const TTourSlot& s = tours.Slot(id);
            fileNames_[i] = s.FileName;
            bikers_[i] = s.BikerInfo;
            tours_[i] = s.HacBase.Share();
            calc_[i] = s.CalcSettings;
        } else {
            fileNames_[i].clear();
            bikers_[i] = TBikerInfo{};
            tours_[i] = THacBase();
        }
        names[i] = RiderShortName(bikers_[i]);
        frames_[i]->SetRiderName(names[i]);
    }
    pnRanking_->SetRiders(names);
    ResetTexts();
    ApplyLayout();
    UpdateActions();
}

void TfrmAnimate::SetLoadState(int LoadState) {
    if (LoadState != loadState_) {
        loadState_ = LoadState;
        ApplyLayout();
    }
    UpdateActions();
}

void TfrmAnimate::ResetTexts() {
    for (TfrAnimDisplay* f : frames_) f->SetTexts(PlaceholderTexts());
    lbRaceTime_->setText(kStartText);
    pnRanking_->Clear();
}

// --- commands ---------------------------------------------------------------------

void TfrmAnimate::StartExecute() {
    if (thread_) {
        ReleaseThread();
        UpdateActions();
        return;
    }
    const shell::TWindowContext& c = host_.Context();
    TAnimateParams p;
    p.LoadState = loadState_;
    p.UsePureRideTime = usePureRideTime_;
    try {
        p.TimeFactor = TimeFactorValue();
        // The curves may have been moved: the race follows them.
        for (int slot = 0; slot < 3; ++slot) {
            if (!InRace(slot, loadState_)) continue;
            const THacBase& tour = tours_[static_cast<size_t>(slot)];
            const TChartSeries& curve = c.Charts->Series().Series(ctMain, sr::ProfileOf(slot));
            if (tour.empty() || curve.Points.empty())
                throw ERovanta(std::string("no ") + std::array{"Ref", "Add1", "Add2"}[static_cast<size_t>(slot)] +
                               "-HacBase or series!");
            // The curve's shift is read back from its first point: drawn at 12 km for a tour that
            // starts at 10 km, it is 2 km.
            p.XOffsets[static_cast<size_t>(slot)] = curve.Points.front().X - tour[0].dDistance;
            p.YOffsets[static_cast<size_t>(slot)] = curve.Points.front().Y - tour[0].Altitude;
        }
    } catch (const std::exception& e) {
        c.Messages->ShowMessage(TMessageKind::Warning,
                                QStringLiteral("Fehler in actStartExecute()\r\nFehler:\r\n") + ErrorText(e));
        // The race still starts after the warning, but with no curve shifted: shifts already read
        // for some slots are dropped, so that the riders do not mix both.
        p.XOffsets = {};
        p.YOffsets = {};
    }
    try {
        riders_.Create(loadState_);
        p.ImageSizes = riders_.Sizes();
        for (int slot = 0; slot < 3; ++slot) {
            const size_t i = static_cast<size_t>(slot);
            p.FileNames[i] = QFile::encodeName(fileNames_[i]).toStdString();
            p.CalcSettings[i] = calc_[i];
        }
        const TValueRange range = c.Charts->KmRange();
        p.Min = range.Lower;
        p.Max = range.Upper;
        p.ChartPixel = riders_.PixelFunction();
        post_ = std::make_unique<TMainThreadPost>([this] {
            if (thread_) thread_->DeliverPending();
        });
        // The wake-up is called from the worker, so it gets the bare pointer instead of reading
        // the post_ member, which the main thread sets and resets.
        thread_ = std::make_unique<TAnimateThread>(p, clock_, [post = post_.get()] { post->Post(); });
        // Callbacks, flags and the step counter are in place before Resume, as steps may arrive
        // from then on.
        thread_->OnStep = [this](const TAnimStep& Step) { OnStep(Step); };
        thread_->OnSuspended = [this] { ThreadSuspended(); };
        startOn_ = true;
        pauseOn_ = false;
        stepsTaken_ = 0;
        // A failure in the analysis windows does not keep the race from starting.
        try {
            AnimationStarted();
        } catch (...) {
        }
        thread_->Resume();
    } catch (const std::exception& e) {
        ReleaseThread();
        startOn_ = pauseOn_ = false;
        c.Messages->ShowMessage(TMessageKind::Warning,
                                QStringLiteral("Thread konnte nicht gestartet werden!\r\n") + ErrorText(e));
    }
    UpdateActions();
    UpdateColours();
    ProgramStateChanged();
}

void TfrmAnimate::PauseExecute() {
    if (thread_) thread_->SetPaused(true);
    // startOn_ stays set: a running race has startOn_ alone, a paused one both flags, a stopped
    // one neither.
    pauseOn_ = true;
    UpdateActions();
    UpdateColours();
    ProgramStateChanged();
}

void TfrmAnimate::StartPauseExecute() {
    if (thread_) thread_->SetPaused(false);
    pauseOn_ = false;
    UpdateActions();
    UpdateColours();
    ProgramStateChanged();
}

void TfrmAnimate::StopExecute() {
    if (thread_) {
        // Returns at once when the thread has suspended itself.
        thread_->Terminate();
        // The last step taken stays on the window.
        ShowStep();
        // Comes after ShowStep, which may still send live values, so that Stopped ends them for
        // this race.
        AnimationStopped();
    }
    startOn_ = pauseOn_ = false;
    ReleaseThread();
    UpdateActions();
    UpdateColours();
    ProgramStateChanged();
}

void TfrmAnimate::RewindExecute() {
    // Needed first: with a thread still there StartExecute only releases it and starts none.
    StopExecute();
    StartExecute();
}

void TfrmAnimate::ReleaseThread() {
    // The waiting display is dropped first: a ShowStep after riders_.Release() would place the
    // riders of a race that is over.
    tmDisplay_->stop();
    stepPending_ = false;
    if (thread_) thread_->Terminate();
    thread_.reset();
    post_.reset();
    riders_.Release();
}

void TfrmAnimate::ThreadSuspended() {
    // Told from inside the thread's delivery: the stop waits for the next
    // turn of the event loop, and runs once.
    QTimer::singleShot(0, this, [this] {
        // By that turn the race may have been stopped or started anew, so the state is asked
        // again; if the window is gone, Qt drops the call.
        if (thread_ && thread_->Suspended()) StopExecute();
    });
}

void TfrmAnimate::TimeFactorChanged() {
    const std::optional<int> typed = sedTimeFactor_->Typed();
    const bool valid = typed && *typed > 0;
    sedTimeFactor_->SetMarked(!valid);
    if (!valid) {
        sedTimeFactor_->SelectAll();
        sedTimeFactor_->setFocus();
    }
    // An invalid entry is marked but still sets the pace: 0 runs at factor 1. An entry of 20000 is
    // not marked and runs at 10000.
    if (thread_) thread_->SetTimeFactor(TimeFactorValue());
}

int TfrmAnimate::TimeFactorValue() const {
    const std::optional<int> typed = sedTimeFactor_->Typed();
    if (!typed || *typed <= 0) return 1;
    return std::min(*typed, 10000);
}

// --- the steps --------------------------------------------------------------------

void TfrmAnimate::OnStep(const TAnimStep& Step) {
    lastStep_ = Step;
    ++stepsTaken_;
    ranking_ = RankRiders(Step, loadState_);
    for (int slot = 0; slot < 3; ++slot) {
        const size_t i = static_cast<size_t>(slot);
        // Worked out for each step, also for those never drawn. tours_ holds the whole processed
        // tours, not the cut copies, because SampleIndex counts in the whole tour.
        texts_[i] = RiderTexts(slot, Step.Riders[i], tours_[i]);
        live_[i] = LiveValues(Step.Riders[i], tours_[i]);
    }
    stepPending_ = true;
    // The window's first step shows at once. Later ones wait out the rest of the frame: 10 ms
    // after the last display the timer gets 6 ms, and steps arriving meanwhile just replace the
    // one waiting.
    if (!sinceShown_.isValid() || sinceShown_.elapsed() >= kFrameMs)
        ShowStep();
    else if (!tmDisplay_->isActive())
        tmDisplay_->start(static_cast<int>(kFrameMs - sinceShown_.elapsed()));
}

void TfrmAnimate::FlushDisplay() { ShowStep(); }

void TfrmAnimate::ShowStep() {
    tmDisplay_->stop();
    // Lets StopExecute and FlushDisplay call this at any time without drawing a step twice.
    if (!stepPending_) return;
    stepPending_ = false;
    sinceShown_.start();
    ++displayUpdates_;
    if (loadState_ >= 20) pnRanking_->ShowRanking(ranking_);
    for (int slot = 0; slot < 3; ++slot) frames_[static_cast<size_t>(slot)]->SetTexts(texts_[static_cast<size_t>(slot)]);
    lbRaceTime_->setText(RaceTimeText(lastStep_.Riders[0].Time));
    riders_.Place(lastStep_);
    analysis_->Live(live_, loadState_);
}

// --- state ---------------------------------------------------------------------

void TfrmAnimate::UpdateActions() {
    actStart->setEnabled(!startOn_);
    actStart->setChecked(startOn_);
    actPause->setEnabled(startOn_ && !pauseOn_);
    actPause->setChecked(pauseOn_);
    actStartPause->setEnabled(pauseOn_);
    actStop->setEnabled(startOn_ || pauseOn_);
    // Reads the state set at the top of this method, so it has to follow it: rewind is possible
    // while a race is started, also when paused.
    actRewind->setEnabled(!actStart->isEnabled());
    bool all = true, any = false;
    for (QAction* a : actDisp) {
        // Show all has no use once every switch is on, hide all once every one is off; with some
        // on and some off both are enabled.
        all = all && a->isChecked();
        any = any || a->isChecked();
    }
    actShowAll->setEnabled(!all);
    actHideAll->setEnabled(any);
    const bool loaded = loadState_ >= 10;
    for (QAction* a : actDisp) a->setEnabled(loaded);
    actVisible->setEnabled(loaded);
}

void TfrmAnimate::UpdateColours() {
    // A paused race looks like a stopped one: frames in the riders' colours, replay label unlit.
    const bool running = startOn_ && !pauseOn_;
    for (TfrAnimDisplay* f : frames_) f->SetGreyed(running);
    if (running) {
        // start() on a running timer would begin its interval anew and delay the next tick.
        if (!tmReplay_->isActive()) tmReplay_->start();
        return;
    }
    tmReplay_->stop();
    // The timer may stop while the label is lit, so flag and colour are set back here.
    replayLit_ = false;
    SetTextColour(lbReplay_, QColor(0xB0, 0xB0, 0xB0));
}

void TfrmAnimate::ProgramStateChanged() {
    const shell::TWindowContext& c = host_.Context();
    if (!c.UpdateSystemState) return;
    // Within a notice of the main window (a load, its own state update) the
    // command states follow once that is done.
    if (inNotice_)
        QTimer::singleShot(0, this, [this] { host_.Context().UpdateSystemState(); });
    else
        c.UpdateSystemState();
}

void TfrmAnimate::AnimationStarted() { analysis_->Started(); }

void TfrmAnimate::AnimationStopped() { analysis_->Stopped(); }

void TfrmAnimate::closeEvent(QCloseEvent* Event) {
    const shell::TWindowContext& c = host_.Context();
    if (thread_) {
        // An exception may leave the thread in place, so the window has to stay open for it.
        try {
            StopExecute();
        } catch (const std::exception&) {
            c.Messages->ShowMessage(TMessageKind::Information, QStringLiteral("Bitte zuerst Animation anhalten!"));
            Event->ignore();
            return;
        }
    }
    // The main window keeps the time base and the display switches.
    if (c.ChangeOptions && StoresOtherOptions(c.Options())) c.ChangeOptions([this](TOptions& o) { StoreOptions(o); });
    QWidget::closeEvent(Event);
}
