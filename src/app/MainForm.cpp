/*
 * Builds the main window and joins the tour slots, load commands, charts, what-if strip, status
 * bar and child windows. The constructor makes the widgets first, because the objects created
 * after them are handed this window and its parts. The first showEvent restores the stored
 * settings and queues MyIdle, which then handles the command line and the options. Later,
 * UpdateSystemState turns the load state and the checked actions into enabled commands, visible
 * rows and chart visibility. The settings are written back once, on closing or at the latest in
 * the destructor.
 */
#include "app/MainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <qcustomplot.h>

#include "app/charts/ChartOptions.h"
#include "app/charts/widgets/ChartInteraction.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/settings/AppPaths.h"
#include "app/settings/Messages.h"
#include "app/shell/ChartKeys.h"
#include "app/shell/InfoPage.h"
#include "app/shell/PageControl.h"
#include "app/shell/StartScreens.h"
#include "app/shell/StatisticsRows.h"
#include "app/shell/StatusBar.h"
#include "app/shell/UnhandledError.h"
#include "app/shell/WhatIfStrip.h"
#include "app/shell/WindowHost.h"
#include "app/slots/OptionsFollow.h"
#include "app/slots/StatisticsTexts.h"
#include "windows/WindowCatalog.h"
#include "data/RovantaError.h"

using shell::TCmd;

namespace {

const QString kTitle = QStringLiteral("Rovanta");
const QString kLegalNotice = QStringLiteral("Freie Auswertung von HAC-Touren");
constexpr int kMinimumWidth = 1000;
constexpr int kMinimumHeight = 680;

// Title + "     v" + version + "         " + legal notice; the design
// caption when the program carries no version.
QString WindowCaption()
{
    const QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty() || version == QStringLiteral(" ") || version == QStringLiteral("1.0.0.0"))
        return kTitle;
    return kTitle + QStringLiteral("     v") + version + QStringLiteral("         ") + kLegalNotice;
}

}  // namespace

TfrmMain::TfrmMain(QStringList Params, QWidget* parent)
    : QMainWindow(parent),
      params_(std::move(Params)),
      log_(ResolveAppPaths(QCoreApplication::applicationFilePath()).LogPath),
      iniPath_(ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(WindowCaption());
    // The slots do not exist yet while the widgets are built, which is why the status bar's
    // BeforePaint and UpdateSystemState test slots_ before using it.
    BuildWindow();

    const QString exeDir = QCoreApplication::applicationDirPath();
    // The order matters: the load commands take a reference to the slots, and the navigation takes
    // references to both.
    slots_ = std::make_unique<TTourSlots>(*this, *this, log_, iniPath_);
    loadCommands_ = std::make_unique<TLoadCommands>(*slots_, *this, *this, *this, log_, exeDir);
    navigation_ = std::make_unique<TFileNavigation>(*slots_, *loadCommands_, *this, *this, *this, log_);
    ConnectCommands();
    // After the chart interaction: the newest event filter of the profile
    // chart sees a click first, and a click on a climb's label is the bar's.
    BuildClimbBar();
    ConnectWindows();

    tmOpen_ = new QTimer(this);
    // The timer is not started here. Once started, it resets the status bar every 100 ms until it
    // is stopped, as showEvent does.
    tmOpen_->setInterval(100);
    connect(tmOpen_, &QTimer::timeout, this, [this] { ResetStatusBar(); });
}

TfrmMain::~TfrmMain()
{
    // A window that was never closed (end of a test, a crash path of the
    // event loop) still keeps its settings.
    SaveWindowSettings();
}

void TfrmMain::ConnectWindows()
{
    shell::TWindowContext context;
    context.MainWindow = this;
    context.Slots = slots_.get();
    context.Charts = charts_;
    context.Mover = &interaction_->Mover();
    context.IniPath = iniPath_;
    context.Messages = this;
    // The callbacks look the members up at each call, so child windows get the current files_ and
    // options_ and not the state at the time of connecting.
    context.Files = [this]() -> shell::IFileDialogs& { return *files_; };
    context.Options = [this]() -> const TOptions& { return options_; };
    // Reads the file again before handing the options out. An exception from the read reaches the
    // calling window, since nothing is caught here.
    context.ReadOptions = [this]() -> const TOptions& {
        ReadOptionsFile(std::nullopt);
        return options_;
    };
    // The one way options change while the program runs (the options
    // dialog, closing the zoom window): written, then every view follows.
    context.ChangeOptions = [this](const std::function<void(TOptions&)>& change) {
        change(options_);
        // A failed write is only reported in panel 1; the changed options still apply to the
        // running program.
        if (!WriteOptions(iniPath_, options_, slots_->LoadState))
            status_->SetPanelText(1, IniAccessErrorText);
        // The tours, charts and command states follow first, so whoever is notified by
        // OptionsChanged finds them already adapted.
        FollowOptions();
        slots_->Events().OptionsChanged.Notify();
    };
    context.UpdateSystemState = [this] { UpdateSystemState(); };
    context.Log = &log_;
    context.ResetStatusBar = [this] { ResetStatusBar(); };
    context.StatisticsText = [this](int slot, TStatPanel panel) {
        return stats_->Rows[static_cast<size_t>(slot)].Panels[panel]->text();
    };
    context.ResetChartHeights = [this] {
        try {
            ::ResetChartHeights(iniPath_, charts_->ProfileChartHeight(), settings_);
        } catch (const std::exception& e) {
            // After a failure the heights now in settings_ are still applied below, so the charts
            // and settings_ agree either way.
            status_->SetPanelText(1, ErrorText(e));
        }
        charts_->SetHeights(shell::ToChartHeights(settings_.ChartHeights));
        charts_->ArrangeCharts();
    };
    // The inner CrosshairActive is a member that can be empty; an empty one counts as inactive.
    context.CrosshairActive = [this] { return CrosshairActive && CrosshairActive(); };
    windows_ = std::make_unique<shell::TWindowHost>(std::move(context), this);
    // The openers point at actions_ and take the riders' info buttons, so BuildWindow must have
    // run before.
    TWindowOpeners openers;
    openers.Actions = &actions_;
    for (int s = 0; s < 3; ++s)
        openers.InfoToggles[static_cast<size_t>(s)] = whatIf_->Riders[static_cast<size_t>(s)].btnInfo;
    RegisterWindows(*windows_, openers);
}

void TfrmMain::BuildWindow()
{
    // The actions come first because the chart page below takes its tool bar from them.
    actions_ = shell::CreateMainActions(this);

    auto* central = new QWidget(this);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(4, 4, 4, 2);
    v->setSpacing(4);
    whatIf_ = new shell::TWhatIfStrip(central);
    v->addWidget(whatIf_);

    pcMain_ = new shell::TPageControl(central);
    pcMain_->setObjectName(QStringLiteral("pcMain"));
    infoPage_ = new shell::TInfoPage;
    pcMain_->addTab(infoPage_, QStringLiteral("Allgemeine Tourinformationen"));

    tsChart_ = new QWidget;
    // SaveWindowSettings stores the object name of the current page and DeferredStartUp looks the
    // page up by it. After a renaming, a stored "tsChart" would no longer match.
    tsChart_->setObjectName(QStringLiteral("tsChart"));
    auto* chartPage = new QVBoxLayout(tsChart_);
    chartPage->setContentsMargins(2, 2, 2, 2);
    chartPage->setSpacing(2);
    chartPage->addWidget(actions_.tbrChart);
    stats_ = new shell::TStatisticsRows(tsChart_);
    chartPage->addWidget(stats_);
    charts_ = new TMainCharts(tsChart_);
    chartPage->addWidget(charts_, 1);
    pcMain_->addTab(tsChart_, QStringLiteral("Grafik und Auswertung"));
    pcMain_->setCurrentWidget(tsChart_);
    v->addWidget(pcMain_, 1);
    setCentralWidget(central);

    for (TChartId id : {ctMain, ctHR, ctPower, ctFitness}) {
        QCustomPlot* chart = charts_->Chart(id);
        // A chart takes the keyboard focus when clicked; the filter installed below then sees its
        // arrow keys before the chart does.
        chart->setFocusPolicy(Qt::ClickFocus);
        chart->installEventFilter(this);
    }
    status_ = new shell::TStatusBar(this);
    status_->setObjectName(QStringLiteral("sbMain"));
    // Without tracking, mouse moves arrive only while a button is held, and the hints for the
    // panels would not follow the pointer.
    status_->setMouseTracking(true);
    status_->installEventFilter(this);
    setStatusBar(status_);
    // Refreshes the tour's number and name from the slots just before painting. Panel 0 is written
    // only when its text has changed, so a hint shown there is not overwritten by every repaint.
    status_->BeforePaint = [this] {
        if (!slots_)
            return;
        const auto pos = shell::DescribeTourPosition(slots_->LoadState, &slots_->Ref().TURFileList,
                                                     slots_->Ref().FileName, status_->PanelText(2),
                                                     status_->PanelText(3));
        status_->SetPanelText(2, pos.Panel2);
        status_->SetPanelText(3, pos.Panel3);
        if (pos.Panel0Changed)
            status_->SetPanelText(0, pos.Panel0);
    };

    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(1280, 800);
    ConnectHints();
}

// ---------------------------------------------------------------------------
// Start-up and shutdown
// ---------------------------------------------------------------------------

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event again whenever a hidden window reappears; the start-up below must run
    // only for the first.
    if (shownOnce_)
        return;
    // Set before the rest, because SaveWindowSettings refuses to write and UpdateSystemState
    // ignores the real visibility of the bars until this is true.
    shownOnce_ = true;
    ResetStatusBar();
    RestoreWindowSettings();
    tmOpen_->stop();
    UpdateSystemState();
    infoPage_->InfoTag = 0;
    if (slots_->LoadState <= 0)
        whatIf_->imgLogo->StartAnimation();
    RepaintStatusBar();
    // The deferred start-up runs once the shown window has settled.
    QTimer::singleShot(0, this, &TfrmMain::MyIdle);
}

void TfrmMain::RestoreWindowSettings()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const TScreenSize screenSize{avail.width(), avail.height()};
    // The fallback position centres the window, relative to the usable screen area: with 1920 x
    // 1080 and a window of 1280 x 800 it is 320, 140.
    const TWindowGeometry design{(avail.width() - width()) / 2, (avail.height() - height()) / 2, width(), height()};
    const TRestoreResult result = ::RestoreMainWindowSettings(iniPath_, screenSize, design,
                                                              QCoreApplication::applicationDirPath(), settings_);
    if (!result.UseDesignedPosition) {
        const TWindowGeometry& g = settings_.Geometry;
        // Stored positions are relative to the usable area, and SaveWindowSettings subtracts the
        // same offset. Under a panel 30 pixels high at the top, a stored Top of 100 becomes y =
        // 130. Sizes below the minimum are raised to it.
        setGeometry(avail.left() + g.Left, avail.top() + g.Top, std::max(g.Width, kMinimumWidth),
                    std::max(g.Height, kMinimumHeight));
    }
    // A stored maximum height of 0 or less means no limit.
    setMaximumSize(settings_.MaxWidth, settings_.MaxHeight > 0 ? settings_.MaxHeight : QWIDGETSIZE_MAX);

    // setChecked emits toggled whenever it changes a state. The flag stays true over all the calls
    // below, marking these changes as restored ones and not the user's.
    applyingViews_ = true;
    const TChartsVisible& cv = settings_.ChartsVis;
    actions_[TCmd::ShowMarker]->setChecked(cv.Markers);
    actions_[TCmd::ShowSlope]->setChecked(cv.Slope);
    actions_[TCmd::ShowHR]->setChecked(cv.HR);
    actions_[TCmd::ShowPower]->setChecked(cv.Power);
    actions_[TCmd::ShowFitness]->setChecked(cv.Fitness);
    actions_[TCmd::Add1Curves]->setChecked(cv.Add1Curves);
    actions_[TCmd::Add2Curves]->setChecked(cv.Add2Curves);
    actions_[TCmd::ViewTrend]->setChecked(cv.RefTrendLine);
    actions_[TCmd::ViewAddTrend]->setChecked(cv.AddxTrendLine);
    charts_->SetHRChartWishes({cv.HR, cv.Fitness});
    charts_->SetHeights(shell::ToChartHeights(settings_.ChartHeights));
    const TChartViewAddInfo& ai = settings_.AddInfo;
    actions_[TCmd::AddInfo]->setChecked(ai.Addinfo);
    actions_[TCmd::AddInfoAtCursor]->setChecked(ai.AddinfoAtCursor);
    actions_[TCmd::AddMinMax]->setChecked(ai.AddinfoMinMax);
    actions_[TCmd::CursorFang]->setChecked(ai.CursorFang);
    actions_[TCmd::SnapRef]->setChecked(ai.CursorRef);
    actions_[TCmd::SnapAdd1]->setChecked(ai.CursorAdd1);
    actions_[TCmd::SnapAdd2]->setChecked(ai.CursorAdd2);
    actions_[TCmd::Cat]->setChecked(ai.Bergkategorie);
    actions_[TCmd::MoveMode]->setChecked(settings_.MoveMode);
    // The dialogs start in these folders; a trailing separator keeps the
    // folder itself as the directory part when it is written back.
    auto asFolder = [](const QString& dir) { return dir.isEmpty() || dir.endsWith('/') ? dir : dir + '/'; };
    // "/data/tours" becomes "/data/tours/". Without the separator, "tours" would count as a file
    // name and the folder written back at the end would be "/data". An empty folder stays empty.
    slots_->RefDialogFileName = asFolder(settings_.InitialDir);
    slots_->AddDialogFileName = asFolder(settings_.InitialDirAddTour);
    slots_->WhatIfUpdating = true;
    whatIf_->sedWeightChange->setValue(settings_.WhatIf.Weight);
    whatIf_->sedTimeChange->setValue(settings_.WhatIf.Time);
    whatIf_->sedMoreWatts->setValue(settings_.WhatIf.Watts);
    slots_->WhatIfUpdating = false;
    for (int s = 0; s < 3; ++s)
        slots_->Slot(kAllSlots[s]).SortOrder = settings_.SortOrders[s];
    applyingViews_ = false;
    shell::ApplyRecentFileMenu(actions_, ::BuildRecentFileMenu(settings_.slRefFile),
                               [this](const QString& p) { OpenRecentFile(p); });
    if (!result.Ok()) {
        status_->SetPanelText(0, result.ErrorText);
        status_->SetPanelText(1, IniAccessErrorText);
    }
    // The state is set after the geometry, so a maximized window still has the stored size to
    // return to.
    if (settings_.State == WindowStateMaximized)
        setWindowState(Qt::WindowMaximized);
    else if (settings_.State == WindowStateMinimized)
        setWindowState(Qt::WindowMinimized);
}

void TfrmMain::SaveWindowSettings()
{
    // closeEvent and the destructor both come here; the first flag lets only one of them write. A
    // window never shown has restored nothing, so saving it would replace the user's settings with
    // the initial ones.
    if (settingsSaved_ || !shownOnce_)
        return;
    settingsSaved_ = true;
    settings_.ActivePage = pcMain_->currentWidget()->objectName();
    settings_.State = isMaximized() ? WindowStateMaximized : isMinimized() ? WindowStateMinimized : WindowStateNormal;
    // A maximized or minimized window keeps the geometry read at the start, since its present one
    // is not the size to return to.
    if (settings_.State == WindowStateNormal) {
        const QRect avail = screen() ? screen()->availableGeometry() : QRect();
        const QRect g = geometry();
        settings_.Geometry = {g.left() - avail.left(), g.top() - avail.top(), g.width(), g.height()};
    }
    // The values are assigned by position, so their order must match the field order of
    // TChartsVisible. The same holds for AddInfo and WhatIf below; a field inserted in the middle
    // would shift the switches after it.
    settings_.ChartsVis = {actions_[TCmd::ShowMarker]->isChecked(), actions_[TCmd::ShowSlope]->isChecked(),
                           actions_[TCmd::ShowHR]->isChecked(),     actions_[TCmd::ShowPower]->isChecked(),
                           actions_[TCmd::ShowFitness]->isChecked(), actions_[TCmd::Add1Curves]->isChecked(),
                           actions_[TCmd::Add2Curves]->isChecked(), actions_[TCmd::ViewTrend]->isChecked(),
                           actions_[TCmd::ViewAddTrend]->isChecked()};
    TChartHeights heights = charts_->Heights();
    heights.Main = charts_->ProfileChartHeight();
    settings_.ChartHeights = shell::ToStoredHeights(heights);
    settings_.AddInfo = {actions_[TCmd::AddInfo]->isChecked(),    actions_[TCmd::AddInfoAtCursor]->isChecked(),
                         actions_[TCmd::AddMinMax]->isChecked(),  actions_[TCmd::CursorFang]->isChecked(),
                         actions_[TCmd::SnapRef]->isChecked(),    actions_[TCmd::SnapAdd1]->isChecked(),
                         actions_[TCmd::SnapAdd2]->isChecked(),   actions_[TCmd::Cat]->isChecked()};
    settings_.MoveMode = actions_[TCmd::MoveMode]->isChecked();
    for (int s = 0; s < 3; ++s)
        settings_.SortOrders[s] = slots_->Slot(kAllSlots[s]).SortOrder;
    settings_.WhatIf = {whatIf_->sedWeightChange->value(), whatIf_->sedTimeChange->value(),
                        whatIf_->sedMoreWatts->value()};
    settings_.InitialDir = DirectoryPartOf(slots_->RefDialogFileName);
    settings_.InitialDirAddTour = DirectoryPartOf(slots_->AddDialogFileName);
    const QRect avail = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    // The destructor calls this method too, and an exception leaving a destructor ends the
    // program, so a failed write becomes a text in panel 1.
    try {
        ::SaveMainWindowSettings(iniPath_, {avail.width(), avail.height()}, settings_);
    } catch (const std::exception& e) {
        status_->SetPanelText(1, ErrorText(e));
    }
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    SaveWindowSettings();
    QMainWindow::closeEvent(event);
}

void TfrmMain::MyIdle()
{
    // A step may run an event loop of its own, for example for a message box. A call of MyIdle
    // arriving from there must not start a second step inside the first.
    if (idleBusy_)
        return;
    idleBusy_ = true;
    // The final block runs also when the step before it failed; the failure
    // then goes on to the application's error box.
    std::exception_ptr failure;
    try {
        // One call does one step at most, and the start-up comes before any refilter. Its flag is
        // cleared before the work, so a failed start-up is not tried again.
        if (firstIdlePending_) {
            firstIdlePending_ = false;
            DeferredStartUp();
        } else if (rangeRefilterPending_) {
            RangeRefilter();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (startScreens_)
        startScreens_->StartWindowStep();
    idleBusy_ = false;
    // The splash step runs with idleBusy_ already cleared, unlike the start window step, so MyIdle
    // can run again while it is at work.
    if (startScreens_)
        startScreens_->SplashStep();
    if (failure)
        std::rethrow_exception(failure);
}

void TfrmMain::RequestRangeRefilter()
{
    // Several requests may queue several calls. RangeRefilter clears the flag, so the calls left
    // over find nothing to do.
    rangeRefilterPending_ = true;
    QTimer::singleShot(0, this, &TfrmMain::MyIdle);
}

void TfrmMain::DeferredStartUp()
{
    slots_->LoadState = kLoadStateNone;
    // Comparison rider 1's name in orange, rider 2's in blue.
    whatIf_->Riders[1].lbName->setStyleSheet(
        QStringLiteral("QLabel { background:#808080; color:rgb(244,167,23); font-weight:bold; padding:1px 4px; }"));
    // If no page bears the stored name, the chart page chosen in BuildWindow stays current.
    const QString page = ReadActivePage(iniPath_);
    for (int i = 0; i < pcMain_->count(); ++i)
        if (pcMain_->widget(i)->objectName() == page)
            pcMain_->setCurrentIndex(i);
    charts_->ArrangeCharts();
    LayoutStatusPanels();
    {
        // The scope spans the loads from the command line and the reading of the options, so a
        // recorded options failure still belongs to the same command. Keep the read inside this
        // block.
        TLoadCommandScope command(*slots_);
        shell::HandleCommandLine(params_, *this);
        UpdateSystemState();
        RepaintStatusBar();
        // A value out of range stops the options at its key; the start goes
        // on and the user is told once, with the loads' reports.
        try {
            ReadOptionsFile(std::nullopt);
        } catch (const std::exception& e) {
            slots_->RecordOptionsFailure(ErrorText(e));
        }
    }
    ApplyChartOptions();
}

void TfrmMain::RangeRefilter()
{
    // Clearing in a destructor also covers an exception from the refilter; otherwise the flag
    // would stay set and later idle calls would repeat the failing work.
    struct TClear {
        TfrmMain* w;
        ~TClear()
        {
            w->rangeRefilterPending_ = false;
            w->RepaintStatusBar();
        }
    } clear{this};
    const TRefilteredRows rows = RefilterVisibleRanges(*slots_, CopyToCalcSettings(options_));
    for (int s = 0; s < 3; ++s) {
        // A slot without a new row keeps the heart rate and power texts it shows.
        if (!rows.Filled[s])
            continue;
        stats_->ShowPanel(s, shell::spAveHR, rows.Rows[s].AveHR);
        stats_->ShowPanel(s, shell::spAvePower, rows.Rows[s].AvePower);
    }
}

void TfrmMain::ShowUnhandledError(const QObject* Sender, const std::exception& Error)
{
    boxes_->ShowMessage(TMessageKind::Warning, shell::UnhandledErrorText(Sender, Error));
}

// ---------------------------------------------------------------------------
// Command states
// ---------------------------------------------------------------------------

shell::TCommandInputs TfrmMain::CommandInputs() const
{
    shell::TCommandInputs in;
    in.LoadState = slots_->LoadState;
    in.AddInfoOn = actions_[TCmd::AddInfo]->isChecked();
    in.CursorFangOn = actions_[TCmd::CursorFang]->isChecked();
    in.TrendOn = actions_[TCmd::ViewTrend]->isChecked();
    // Without a chart interaction there is nothing to undo, so the undo list counts as empty.
    in.MoveUndoEmpty = !interaction_ || !interaction_->Mover().CanUndo();
    in.WhatIfAllZero = whatIf_->sedWeightChange->value() == 0 && whatIf_->sedTimeChange->value() == 0 &&
                       whatIf_->sedMoreWatts->value() == 0;
    in.RefListCount = slots_->Ref().TURFileList.size();
    in.Add1ListCount = slots_->Add1().TURFileList.size();
    in.Add2ListCount = slots_->Add2().TURFileList.size();
    // The window host is created last in the constructor; until then its inputs keep the defaults
    // of TCommandInputs.
    if (windows_)
        windows_->AddCommandInputs(in);
    return in;
}

void TfrmMain::UpdateSystemState()
{
    if (!slots_)
        return;
    // The decisions are made from the inputs in one place, and the rest of the method only applies
    // them. A new rule needs its input filled in CommandInputs first.
    systemState_ = shell::ComputeSystemState(CommandInputs());
    const shell::TSystemState& st = systemState_;
    shell::ApplyCommandStates(actions_, st);
    actions_[TCmd::FilterHR]->setChecked(charts_->FilteredHRViewChecked());
    // Before the first show isVisible is false for every child widget. The second condition keeps
    // both bars' actions checked until their visibility means something.
    actions_[TCmd::StatusBar]->setChecked(status_->isVisible() || !shownOnce_);
    actions_[TCmd::ToolBar]->setChecked(actions_.tbrMain->isVisible() || !shownOnce_);

    whatIf_->ShowPanels(st.RefGuyVisible, st.AddGuy1Visible, st.AddGuy2Visible);
    if (st.LogoAnimationStops)
        whatIf_->imgLogo->StopAnimation();
    // While the sort window is open the rows stay as they were.
    if (slots_->LoadState != kLoadStateSortWindow)
        stats_->ShowRows(st.StatisticsRows, st.StatisticsAdd1Visible, st.StatisticsAdd2Visible);
    // The first comparison tour takes precedence: 0 is passed when its flag is set, whatever the
    // other says, 20 when only the second is to be cleared, and 30 when neither is.
    slots_->ClearUnloadedFileNames(st.ClearAdd1FileName ? 0 : st.ClearAdd2FileName ? 20 : 30);

    if (st.ReleaseAdd1Toggles || st.ReleaseAdd2Toggles) {
        for (int s : {1, 2}) {
            if ((s == 1 && !st.ReleaseAdd1Toggles) || (s == 2 && !st.ReleaseAdd2Toggles))
                continue;
            const shell::TRiderPanel& r = whatIf_->Riders[s];
            // click() runs the handlers of a user's click, which setChecked(false) would not do
            // for clicked. The test before it matters, because a click on a released button would
            // switch it on.
            for (QToolButton* b : {r.btnMax, r.btnMarker, r.btnInfo})
                if (b->isChecked())
                    b->click();
        }
    }
    charts_->setEnabled(st.ChartsEnabled);
    ApplyChartVisibility();
    ApplyChartInteractionStates(st);
    // The second argument is true only if AnalysisRefreshed was cleared since the last pass; the
    // line below sets it again, so further calls do not announce the same change twice.
    if (windows_ && st.TellAnalysisWindows)
        windows_->TellSystemState(slots_->LoadState, !slots_->AnalysisRefreshed);
    slots_->AnalysisRefreshed = true;
}

void TfrmMain::ApplyChartVisibility()
{
    TChartVisibility v;
    v.Markers = actions_[TCmd::ShowMarker]->isChecked();
    v.Slope = actions_[TCmd::ShowSlope]->isChecked();
    v.HR = actions_[TCmd::ShowHR]->isChecked();
    v.Power = actions_[TCmd::ShowPower]->isChecked();
    v.Fitness = actions_[TCmd::ShowFitness]->isChecked();
    v.Add1Curves = actions_[TCmd::Add1Curves]->isChecked();
    v.Add2Curves = actions_[TCmd::Add2Curves]->isChecked();
    v.RefTrend = actions_[TCmd::ViewTrend]->isChecked();
    v.AddTrend = actions_[TCmd::ViewAddTrend]->isChecked();
    v.MarkersAdd1 = whatIf_->Riders[1].btnMarker->isChecked();
    v.MarkersAdd2 = whatIf_->Riders[2].btnMarker->isChecked();
    v.ShowGridLines = options_.ShowGridLines;
    // The extreme values of a tour show if either the common action or the rider's own button is
    // on.
    for (int s = 0; s < 3; ++s)
        v.ExtremeMarkers[static_cast<size_t>(s)] =
            actions_[TCmd::AddMinMax]->isChecked() || whatIf_->Riders[static_cast<size_t>(s)].btnMax->isChecked();
    // UpdateSystemState comes here on every call, so an unchanged visibility is not applied again.
    if (!(v == charts_->Visibility()))
        charts_->ApplyVisibility(v);
}

void TfrmMain::ApplyChartOptions()
{
    charts_->ApplyOptions(CurrentChartOptions());
    ApplyChartVisibility();
}

void TfrmMain::FollowOptions()
{
    // The tours are recalculated before the charts are refilled from them. If that fails, the
    // error goes to panel 1 and the views still follow the new options.
    try {
        FollowCalcSettings(*slots_, CopyToCalcSettings(options_));
    } catch (const std::exception& e) {
        status_->SetPanelText(1, ErrorText(e));
    }
    // Below this state no reference tour is loaded, so there are no heart-rate curves to refill.
    if (slots_->LoadState >= kLoadStateRef) {
        // New zones and limits: the heart-rate curves keep their moves.
        // The extreme-value markers follow the options notice.
        FollowChartSwitches(charts_->RefillHeartRateView(LoadedTours(), CurrentChartOptions()));
    }
    // Grid lines and standard scales; the redraw recomputes the statistics
    // of the visible range with the new settings.
    ApplyChartOptions();
    UpdateSystemState();
}

// ---------------------------------------------------------------------------
// Status bar
// ---------------------------------------------------------------------------

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    LayoutStatusPanels();
}

void TfrmMain::LayoutStatusPanels()
{
    // The first two panels each get half of the width beyond 1000: at 1280 grow is 140 and they
    // are 470 and 520 wide. Narrower windows keep 330 and 380.
    const int grow = std::max(0, (width() - kMinimumWidth) / 2);
    status_->SetPanelWidth(0, grow + 330);
    status_->SetPanelWidth(1, grow + 380);
    status_->GiveRestToLastPanel();
}

void TfrmMain::ResetStatusBar()
{
    status_->Reset();
}

void TfrmMain::RepaintStatusBar()
{
    status_->update();
}

void TfrmMain::Repaint()
{
    update();
}

bool TfrmMain::event(QEvent* event)
{
    // Returning true keeps the event from QMainWindow, which would otherwise show the tip as a
    // status bar message of its own.
    if (event->type() == QEvent::StatusTip) {
        ShowHintInStatusBar(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMain::ShowHintInStatusBar(const QString& Hint)
{
    // Qt sends an empty tip when the pointer leaves an action; ignoring it leaves the last hint
    // readable.
    if (Hint.isEmpty())
        return;
    // The first line of the hint's long part.
    const QString text = shell::LongHint(Hint);
    const int cr = text.indexOf(QLatin1Char('\r'));
    status_->SetPanelText(0, cr < 0 ? text : text.left(cr));
}

void TfrmMain::StatusBarHint(int X)
{
    QString hint;
    switch (status_->PanelAt(X)) {
    case 0:
        hint = QStringLiteral("Programminformationen");
        break;
    case 1:
        hint = status_->PanelText(1).isEmpty()
                   ? QStringLiteral("Fehlermeldungen/Mitteilungen")
                   : QStringLiteral("Meldung: \r\n\"") + status_->PanelText(1) + QStringLiteral("\"");
        break;
    case 2:
        hint = QStringLiteral("Nummer der aktuellen Referenz-Tour aus allen Touren im aktuellen Verzeichnis");
        break;
    case 3:
        hint = QStringLiteral("Referenz-Tour: \"") +
               (slots_->Ref().FileName.isEmpty() ? status_->PanelText(3) : slots_->Ref().FileName) +
               QStringLiteral("\"");
        break;
    default:
        return;
    }
    // The tool tip gets the whole hint, panel 0 only its first line. For a message in panel 1 the
    // tool tip thus quotes the text, while panel 0 shows just "Meldung: ". Outside the four panels
    // nothing changes.
    status_->setToolTip(QString(hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    status_->SetPanelText(0, hint.section(QStringLiteral("\r\n"), 0, 0));
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == status_ && event->type() == QEvent::MouseMove)
        StatusBarHint(static_cast<QMouseEvent*>(event)->position().toPoint().x());
    // Only arrow keys that HandleArrowKey has used are consumed; the others go on to the chart.
    // Mouse moves over the status bar are passed on as well.
    if (event->type() == QEvent::KeyPress && watched != status_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) &&
            HandleArrowKey(watched, key))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::HandleArrowKey(QObject* Chart, int Key)
{
    // Scrolling needs a load state of at least 10.
    if (slots_->LoadState <= 9)
        return false;
    for (TChartId id : {ctMain, ctHR, ctPower, ctFitness}) {
        QCustomPlot* c = charts_->Chart(id);
        if (c != Chart)
            continue;
        const bool horizontal = Key == Qt::Key_Left || Key == Qt::Key_Right;
        const int direction = (Key == Qt::Key_Right || Key == Qt::Key_Down) ? 1 : -1;
        bool handled = true;
        auto move = [&](QCPAxis* axis) {
            // An empty result means that the axis cannot be scrolled this way. It then stays as it
            // is, and the key counts as not handled.
            const auto r = shell::ScrollRange({axis->range().lower, axis->range().upper}, direction);
            if (!r) {
                handled = false;
                return;
            }
            axis->setRange(r->first, r->second);
        };
        if (horizontal) {
            move(c->xAxis);
            // The other charts take over the horizontal range of the chart that was scrolled;
            // vertical scrolling stays with the one chart.
            charts_->SyncChartRanges(id);
        } else {
            move(c->yAxis);
            // The profile chart has a second vertical axis, which must scroll along, or its curves
            // would shift against those of the first.
            if (id == ctMain)
                move(c->yAxis2);
        }
        // Queued replots are merged, so a held arrow key does not force a full redraw for each
        // repeat.
        c->replot(QCustomPlot::rpQueuedReplot);
        return handled;
    }
    return false;
}
