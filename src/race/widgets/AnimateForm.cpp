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
#include "app/common/WindowPlacement.h"
#include "app/settings/IniFile.h"
#include "app/settings/Messages.h"
#include "app/slots/TourSlots.h"
#include "data/RovantaError.h"
#include "race/MainThreadPost.h"
#include "race/widgets/ChartRiderImage.h"
#include "race/widgets/RaceAnalysisLink.h"
#include "race/widgets/RankingArea.h"
#include "race/widgets/RiderPictures.h"
#include "race/widgets/TimeFactorEdit.h"

using shell::TCmd;

namespace {

const QString kSection = QStringLiteral("ANIMATION");
const QString kPositionKey = QStringLiteral("frmAnimate");
constexpr int kMinWidth = 868, kMaxHeight = 250;
constexpr int kRankingHeight = 80, kDataHeight = 90;
// A frame of the display: the widgets show the latest step at most this
// often (ms).
constexpr int kFrameMs = 16;
constexpr int kReplayBlinkMs = 500;
const QString kStartText = QStringLiteral("00 : 00 : 00 h");

bool InRace(int Slot, int LoadState) { return LoadState >= 10 + 10 * Slot; }

// The display switches in row order, with their captions and option fields.
struct TDispSwitch {
    const char* Name;
    const char* Caption;
    bool TOptions::*Option;
};
const TDispSwitch kDispSwitches[arCount] = {
    {"actDispPos", "Ort", &TOptions::actDispPos},
    {"actDispHeight", "Höhe", &TOptions::actDispHeight},
    {"actDispSpeed", "Geschwindigkeit", &TOptions::actDispSpeed},
    {"actDispHRate", "Puls", &TOptions::actDispHRate},
    {"actDispPower", "Leistung", &TOptions::actDispPower},
    {"actDispCadence", "Cadence", &TOptions::actDispCadence},
};

QAction* MakeAction(QWidget* Owner, const char* Name, const QString& Caption, bool Checkable = false) {
    auto* a = new QAction(Caption, Owner);
    a->setObjectName(QString::fromLatin1(Name));
    a->setCheckable(Checkable);
    return a;
}

void SetTextColour(QWidget* W, const QColor& Colour) {
    QPalette pal = W->palette();
    pal.setColor(QPalette::WindowText, Colour);
    W->setPalette(pal);
}

}  // namespace

TfrmAnimate::TfrmAnimate(shell::TWindowHost& Host)
    : QWidget(Host.Context().MainWindow, Qt::Tool | Qt::WindowStaysOnTopHint),
      host_(Host),
      iniPath_(Host.Context().IniPath),
      analysis_(std::make_unique<TRaceAnalysisLink>(Host)),
      clock_(std::make_shared<TSteadyRaceClock>()) {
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
        In.AnimationPaused = pauseOn_ && !(c.CrosshairActive && c.CrosshairActive());
    };
    // New tours: the race of the old ones ends.
    hooks.SlotsChanged = [this](const TSlotsChange&) {
        StopExecute();
        Setup();
    };
    hooks.SystemState = [this](int LoadState, bool ToursChanged) {
        if (LoadState == kLoadStateSortWindow) return;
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
        if (!thread_) return;
        for (int slot = 0; slot < 3; ++slot) {
            TRiderStep& r = lastStep_.Riders[static_cast<size_t>(slot)];
            if (images_[static_cast<size_t>(slot)] && chartPixel_)
                r.ImagePos = ImagePosition(chartPixel_(r.ChartKm, r.ChartAltitude), images_[static_cast<size_t>(slot)]->size());
        }
        PlaceImages();
    };
    link_ = Host.Register(*this, std::move(hooks));
}

TfrmAnimate::~TfrmAnimate() {
    // Also when the main window goes: nothing here may reach its host, its
    // charts or the analysis windows any more.
    if (thread_) thread_->Terminate();
    thread_.reset();
    post_.reset();
    for (QPointer<TChartRiderImage>& image : images_) delete image.data();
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
        delete window;
        c.Messages->ShowMessage(TMessageKind::Error,
                                QStringLiteral("Fenster konnte nicht aufgebaut werden!\r\nFunktion: \r\nTfrmMain."
                                               "actAnimationExecute()\r\nUrsache:\r\n") +
                                    ErrorText(e));
        return nullptr;
    }
}

// --- building -------------------------------------------------------------------

void TfrmAnimate::BuildWindow() {
    actRewind = MakeAction(this, "actRewind", QStringLiteral("Rewind"));
    actStart = MakeAction(this, "actStart", QStringLiteral("Start"), true);
    actPause = MakeAction(this, "actPause", QStringLiteral("Pause"), true);
    actStartPause = MakeAction(this, "actStartPause", QStringLiteral("StartPause"));
    actStop = MakeAction(this, "actStop", QStringLiteral("Stop"));
    actRewind->setIcon(RaceCommandIcon(TRaceCommandImage::Rewind));
    actStart->setIcon(RaceCommandIcon(TRaceCommandImage::Start));
    actPause->setIcon(RaceCommandIcon(TRaceCommandImage::Pause));
    actStartPause->setIcon(RaceCommandIcon(TRaceCommandImage::StartPause));
    actStop->setIcon(RaceCommandIcon(TRaceCommandImage::Stop));
    connect(actStart, &QAction::triggered, this, [this] { StartExecute(); });
    connect(actPause, &QAction::triggered, this, [this] { PauseExecute(); });
    connect(actStartPause, &QAction::triggered, this, [this] { StartPauseExecute(); });
    connect(actStop, &QAction::triggered, this, [this] { StopExecute(); });
    connect(actRewind, &QAction::triggered, this, [this] { RewindExecute(); });

    actShowAll = MakeAction(this, "actShowAll", QStringLiteral("Alle ein"));
    actHideAll = MakeAction(this, "actHideAll", QStringLiteral("Alle aus"));
    connect(actShowAll, &QAction::triggered, this, [this] { SetAllDisplaySwitches(true); });
    connect(actHideAll, &QAction::triggered, this, [this] { SetAllDisplaySwitches(false); });
    for (int row = 0; row < arCount; ++row) {
        QAction* a = MakeAction(this, kDispSwitches[row].Name, QString::fromUtf8(kDispSwitches[row].Caption), true);
        a->setChecked(true);
        connect(a, &QAction::toggled, this, [this] {
            ApplyDisplaySwitches();
            UpdateActions();
        });
        actDisp[static_cast<size_t>(row)] = a;
    }
    actVisible = MakeAction(this, "actVisible", QStringLiteral("Ausblenden"), true);
    connect(actVisible, &QAction::toggled, this, [this] { ApplyLayout(); });
    addActions({actRewind, actStart, actPause, actStartPause, actStop});

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    pnRanking_ = new TRankingArea(this);
    pnRanking_->setFixedHeight(kRankingHeight);
    v->addWidget(pnRanking_);

    pnData_ = new QWidget(this);
    pnData_->setObjectName(QStringLiteral("pnData"));
    pnData_->setFixedHeight(kDataHeight);
    auto* h = new QHBoxLayout(pnData_);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(3);
    for (int slot = 0; slot < 3; ++slot) {
        frames_[static_cast<size_t>(slot)] = new TfrAnimDisplay(slot, pnData_);
        h->addWidget(frames_[static_cast<size_t>(slot)], 1);
    }
    v->addWidget(pnData_);
    v->addWidget(BuildControlBar());

    tmDisplay_ = new QTimer(this);
    tmDisplay_->setSingleShot(true);
    connect(tmDisplay_, &QTimer::timeout, this, [this] { ShowStep(); });
    tmReplay_ = new QTimer(this);
    tmReplay_->setInterval(kReplayBlinkMs);
    connect(tmReplay_, &QTimer::timeout, this, [this] {
        replayLit_ = !replayLit_;
        SetTextColour(lbReplay_, replayLit_ ? QColor(0xD0, 0x10, 0x10) : palette().color(QPalette::Window));
    });
    UpdateColours();
    UpdateActions();
}

QWidget* TfrmAnimate::BuildControlBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pnControl"));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(4, 3, 6, 3);
    h->setSpacing(2);
    for (QAction* a : {actRewind, actStart, actPause, actStartPause, actStop}) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QStringLiteral("btn") + a->objectName().mid(3));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(16, 16));
        b->setAutoRaise(true);
        h->addWidget(b);
    }
    h->addSpacing(14);
    auto* caption = new QLabel(QStringLiteral("Zeitraffer:"), bar);
    h->addWidget(caption);
    sedTimeFactor_ = new TTimeFactorEdit(1, 10000, 100, bar);
    sedTimeFactor_->setObjectName(QStringLiteral("sedTimeFactor"));
    sedTimeFactor_->setToolTip(QStringLiteral("Tour wird um eingetragenen (positiven) Faktor SCHNELLER animiert"));
    sedTimeFactor_->setFixedWidth(72);
    sedTimeFactor_->SetText(QStringLiteral("100"));
    connect(sedTimeFactor_, &TTimeFactorEdit::TextChanged, this, [this] { TimeFactorChanged(); });
    h->addWidget(sedTimeFactor_);
    h->addSpacing(14);
    lbRaceTime_ = new QLabel(kStartText, bar);
    lbRaceTime_->setObjectName(QStringLiteral("lbRaceTime"));
    lbRaceTime_->setToolTip(QStringLiteral("Zeit ab Animationsstart"));
    QFont timeFont(QStringLiteral("DejaVu Sans Mono"));
    timeFont.setPointSizeF(10);
    timeFont.setBold(true);
    lbRaceTime_->setFont(timeFont);
    h->addWidget(lbRaceTime_);
    h->addStretch(1);
    lbReplay_ = new QLabel(QStringLiteral("REPLAY"), bar);
    lbReplay_->setObjectName(QStringLiteral("lbReplay"));
    QFont replayFont = font();
    replayFont.setBold(true);
    replayFont.setPointSizeF(10);
    lbReplay_->setFont(replayFont);
    h->addWidget(lbReplay_);
    return bar;
}

QList<QAction*> TfrmAnimate::ContextActions() const {
    // As the menu lists them: no "Cadence" there, it is in the options.
    return {actDisp[arPos], actDisp[arHeight], actDisp[arSpeed], actDisp[arHeartRate], actDisp[arPower],
            actShowAll,     actHideAll,        actVisible};
}

void TfrmAnimate::contextMenuEvent(QContextMenuEvent* Event) {
    QMenu menu(this);
    const QList<QAction*> actions = ContextActions();
    for (int i = 0; i < actions.size(); ++i) {
        if (i == 5 || i == 7) menu.addSeparator();
        menu.addAction(actions[i]);
    }
    menu.exec(Event->globalPos());
}

// --- settings ---------------------------------------------------------------------

void TfrmAnimate::ReadSettings() {
    const TIniFile ini(iniPath_);
    sedTimeFactor_->SetText(QString::number(ini.ReadInteger(kSection, QStringLiteral("TimeFactor"), 100)));
    actVisible->setChecked(ini.ReadBool(kSection, QStringLiteral("actVisible"), false));
    settingsRead_ = true;
}

void TfrmAnimate::WriteSettings() const {
    try {
        TIniFile ini(iniPath_);
        ini.WriteInteger(kSection, QStringLiteral("TimeFactor"), TimeFactorValue());
        TOptions mine = options_;
        StoreOptions(mine);
        WriteAnimationOptions(ini, mine);
        ini.WriteBool(kSection, QStringLiteral("actVisible"), actVisible->isChecked());
        ini.UpdateFile();
    } catch (const std::exception&) {
        // Settings that cannot be written are no reason to keep the window.
    }
}

void TfrmAnimate::ApplyOptions(const TOptions& Options) {
    options_ = Options;
    if (!thread_) usePureRideTime_ = Options.UsePureRideTime == 0;
    for (int row = 0; row < arCount; ++row) {
        const QSignalBlocker quiet(actDisp[static_cast<size_t>(row)]);
        actDisp[static_cast<size_t>(row)]->setChecked(Options.*kDispSwitches[row].Option);
    }
    ApplyDisplaySwitches();
    UpdateActions();
}

void TfrmAnimate::StoreOptions(TOptions& Options) const {
    Options.UsePureRideTime = usePureRideTime_ ? 0 : 1;
    for (int row = 0; row < arCount; ++row)
        Options.*kDispSwitches[row].Option = actDisp[static_cast<size_t>(row)]->isChecked();
}

// --- placement --------------------------------------------------------------------

void TfrmAnimate::Position(QPoint TopLeft) {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1920, 1080);
    move(KeepOnScreen(TopLeft, frameGeometry().size(), area, 5));
}

void TfrmAnimate::PlaceByDefault() {
    // Over the lower charts of the main window, where the profile chart
    // with the riders stays in view.
    const QWidget* main = host_.Context().MainWindow;
    if (!main) return;
    const QRect m = main->frameGeometry();
    Position(QPoint(m.left() + (m.width() - width()) / 2, m.bottom() - height() - 40));
}

// --- set-up ---------------------------------------------------------------------

void TfrmAnimate::Setup() {
    const TTourSlots& tours = *host_.Context().Slots;
    loadState_ = tours.LoadState;
    std::array<QString, 3> names;
    for (TSlotId id : kAllSlots) {
        const int slot = SlotIndex(id);
        const size_t i = static_cast<size_t>(slot);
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

void TfrmAnimate::ApplyLayout() {
    const bool ranked = loadState_ >= 20;
    pnRanking_->setFixedHeight(ranked ? kRankingHeight : 0);
    pnRanking_->setVisible(ranked);
    for (int slot = 0; slot < 3; ++slot) frames_[static_cast<size_t>(slot)]->setVisible(slot == 0 || InRace(slot, loadState_));
    pnData_->setFixedHeight(actVisible->isChecked() ? 1 : kDataHeight);
    layout()->activate();
    resize(std::max(width(), kMinWidth), std::min(layout()->minimumSize().height(), kMaxHeight));
}

void TfrmAnimate::ApplyDisplaySwitches() {
    TAnimRows rows{};
    for (int row = 0; row < arCount; ++row) rows[static_cast<size_t>(row)] = actDisp[static_cast<size_t>(row)]->isChecked();
    for (TfrAnimDisplay* f : frames_) f->SetRowsVisible(rows);
}

void TfrmAnimate::SetAllDisplaySwitches(bool On) {
    for (QAction* a : actDisp) {
        const QSignalBlocker quiet(a);
        a->setChecked(On);
    }
    ApplyDisplaySwitches();
    UpdateActions();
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
            p.XOffsets[static_cast<size_t>(slot)] = curve.Points.front().X - tour[0].dDistance;
            p.YOffsets[static_cast<size_t>(slot)] = curve.Points.front().Y - tour[0].Altitude;
        }
    } catch (const std::exception& e) {
        c.Messages->ShowMessage(TMessageKind::Warning,
                                QStringLiteral("Fehler in actStartExecute()\r\nFehler:\r\n") + ErrorText(e));
        p.XOffsets = {};
        p.YOffsets = {};
    }
    try {
        CreateImages();
        for (int slot = 0; slot < 3; ++slot) {
            const size_t i = static_cast<size_t>(slot);
            p.FileNames[i] = QFile::encodeName(fileNames_[i]).toStdString();
            p.CalcSettings[i] = calc_[i];
            if (images_[i]) p.ImageSizes[i] = images_[i]->size();
        }
        const TValueRange range = c.Charts->KmRange();
        p.Min = range.Lower;
        p.Max = range.Upper;
        QPointer<QCustomPlot> chart = c.Charts->Chart(ctMain);
        chartPixel_ = [chart](double Km, double Altitude) {
            if (!chart) return QPointF();
            return QPointF(chart->xAxis->coordToPixel(Km), chart->yAxis->coordToPixel(Altitude));
        };
        p.ChartPixel = chartPixel_;
        post_ = std::make_unique<TMainThreadPost>([this] {
            if (thread_) thread_->DeliverPending();
        });
        thread_ = std::make_unique<TAnimateThread>(p, clock_, [post = post_.get()] { post->Post(); });
        thread_->OnStep = [this](const TAnimStep& Step) { OnStep(Step); };
        thread_->OnSuspended = [this] { ThreadSuspended(); };
        startOn_ = true;
        pauseOn_ = false;
        stepsTaken_ = 0;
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
        AnimationStopped();
    }
    startOn_ = pauseOn_ = false;
    ReleaseThread();
    UpdateActions();
    UpdateColours();
    ProgramStateChanged();
}

void TfrmAnimate::RewindExecute() {
    StopExecute();
    StartExecute();
}

void TfrmAnimate::ReleaseThread() {
    tmDisplay_->stop();
    stepPending_ = false;
    if (thread_) thread_->Terminate();
    thread_.reset();
    post_.reset();
    ReleaseImages();
}

void TfrmAnimate::ThreadSuspended() {
    // Told from inside the thread's delivery: the stop waits for the next
    // turn of the event loop, and runs once.
    QTimer::singleShot(0, this, [this] {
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
        texts_[i] = RiderTexts(slot, Step.Riders[i], tours_[i]);
        live_[i] = LiveValues(Step.Riders[i], tours_[i]);
    }
    stepPending_ = true;
    if (!sinceShown_.isValid() || sinceShown_.elapsed() >= kFrameMs)
        ShowStep();
    else if (!tmDisplay_->isActive())
        tmDisplay_->start(static_cast<int>(kFrameMs - sinceShown_.elapsed()));
}

void TfrmAnimate::FlushDisplay() { ShowStep(); }

void TfrmAnimate::ShowStep() {
    tmDisplay_->stop();
    if (!stepPending_) return;
    stepPending_ = false;
    sinceShown_.start();
    ++displayUpdates_;
    if (loadState_ >= 20) pnRanking_->ShowRanking(ranking_);
    for (int slot = 0; slot < 3; ++slot) frames_[static_cast<size_t>(slot)]->SetTexts(texts_[static_cast<size_t>(slot)]);
    lbRaceTime_->setText(RaceTimeText(lastStep_.Riders[0].Time));
    PlaceImages();
    analysis_->Live(live_, loadState_);
}

void TfrmAnimate::CreateImages() {
    QCustomPlot* chart = host_.Context().Charts->Chart(ctMain);
    for (int slot = 0; slot < 3; ++slot)
        if (InRace(slot, loadState_) && !images_[static_cast<size_t>(slot)])
            images_[static_cast<size_t>(slot)] = new TChartRiderImage(slot, chart);
}

void TfrmAnimate::ReleaseImages() {
    for (QPointer<TChartRiderImage>& image : images_) {
        delete image.data();
        image = nullptr;
    }
}

void TfrmAnimate::PlaceImages() {
    QCustomPlot* chart = host_.Context().Charts->Chart(ctMain);
    // Shown while the foot of the picture is in the plot area or near it.
    const QRect near = chart->axisRect()->rect().adjusted(-10, -10, 10, 10);
    for (int slot = 0; slot < 3; ++slot) {
        TChartRiderImage* image = images_[static_cast<size_t>(slot)];
        if (!image) continue;
        const QPoint pos = lastStep_.Riders[static_cast<size_t>(slot)].ImagePos;
        image->move(pos);
        const QPoint foot(pos.x() + image->width() / 2, pos.y() + image->height() - 1);
        image->setVisible(near.contains(foot));
        image->raise();
    }
}

// --- state ---------------------------------------------------------------------

void TfrmAnimate::UpdateActions() {
    actStart->setEnabled(!startOn_);
    actStart->setChecked(startOn_);
    actPause->setEnabled(startOn_ && !pauseOn_);
    actPause->setChecked(pauseOn_);
    actStartPause->setEnabled(pauseOn_);
    actStop->setEnabled(startOn_ || pauseOn_);
    actRewind->setEnabled(!actStart->isEnabled());
    bool all = true, any = false;
    for (QAction* a : actDisp) {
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
    const bool running = startOn_ && !pauseOn_;
    for (TfrAnimDisplay* f : frames_) f->SetGreyed(running);
    if (running) {
        if (!tmReplay_->isActive()) tmReplay_->start();
        return;
    }
    tmReplay_->stop();
    replayLit_ = false;
    SetTextColour(lbReplay_, QColor(0xB0, 0xB0, 0xB0));
}

void TfrmAnimate::ProgramStateChanged() {
    const shell::TWindowContext& c = host_.Context();
    if (c.UpdateSystemState) c.UpdateSystemState();
}

void TfrmAnimate::AnimationStarted() { analysis_->Started(); }

void TfrmAnimate::AnimationStopped() { analysis_->Stopped(); }

void TfrmAnimate::closeEvent(QCloseEvent* Event) {
    const shell::TWindowContext& c = host_.Context();
    if (thread_) {
        try {
            StopExecute();
        } catch (const std::exception&) {
            c.Messages->ShowMessage(TMessageKind::Information, QStringLiteral("Bitte zuerst Animation anhalten!"));
            Event->ignore();
            return;
        }
    }
    // The main window keeps the time base and the display switches.
    if (c.ChangeOptions) {
        TOptions mine = c.Options();
        StoreOptions(mine);
        const TOptions& now = c.Options();
        bool changed = mine.UsePureRideTime != now.UsePureRideTime;
        for (const TDispSwitch& d : kDispSwitches) changed = changed || mine.*d.Option != now.*d.Option;
        if (changed) c.ChangeOptions([this](TOptions& o) { StoreOptions(o); });
    }
    QWidget::closeEvent(Event);
}
