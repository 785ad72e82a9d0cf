// TfrmAnimate: building the window, its settings and its place.
#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/common/WindowPlacement.h"
#include "app/settings/IniFile.h"
#include "race/widgets/AnimateForm.h"
#include "race/widgets/AnimateFormShared.h"
#include "race/widgets/RankingArea.h"
#include "race/widgets/RiderPictures.h"
#include "race/widgets/TimeFactorEdit.h"

using namespace animform;

namespace {

// The display switches in row order, with their captions and option fields.
struct TDispSwitch {
    // One row of the table below. The pointer to member lets ApplyOptions, StoreOptions and
    // StoresOtherOptions handle all switches in one loop instead of naming each option field.
    const char* Name;
    const char* Caption;
    bool TOptions::*Option;
};
// The index of an entry is also its index in actDisp and in the rows handed to the displays, so an
// entry may only move together with its ar constant.
const TDispSwitch kDispSwitches[arCount] = {
    {"actDispPos", "Ort", &TOptions::actDispPos},
    {"actDispHeight", "Höhe", &TOptions::actDispHeight},
    {"actDispSpeed", "Geschwindigkeit", &TOptions::actDispSpeed},
    {"actDispHRate", "Puls", &TOptions::actDispHRate},
    {"actDispPower", "Leistung", &TOptions::actDispPower},
    {"actDispCadence", "Cadence", &TOptions::actDispCadence},
};

// The action becomes a child of Owner and is deleted with it. Name needs its three-letter "act"
// prefix where BuildControlBar derives a button name from it.
QAction* MakeAction(QWidget* Owner, const char* Name, const QString& Caption, bool Checkable = false) {
    auto* a = new QAction(Caption, Owner);
    a->setObjectName(QString::fromLatin1(Name));
    a->setCheckable(Checkable);
    return a;
}

}  // namespace

// --- building -------------------------------------------------------------------

void TfrmAnimate::BuildWindow() {
    // The actions are made before the control bar, whose buttons take them as their default
    // actions.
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
    // The commands hang on triggered, not on toggled: setChecked in code emits only toggled, so a
    // check mark can be updated without running a command.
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
        // Ticked before the connection is made. Otherwise toggled would call ApplyDisplaySwitches
        // while frames_ still holds null pointers, and it dereferences each of them.
        a->setChecked(true);
        connect(a, &QAction::toggled, this, [this] {
            ApplyDisplaySwitches();
            UpdateActions();
        });
        actDisp[static_cast<size_t>(row)] = a;
    }
    actVisible = MakeAction(this, "actVisible", QStringLiteral("Ausblenden"), true);
    // Ticked means hidden: ApplyLayout then shrinks the data area to one pixel.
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
    // Single shot, so each start of the timer leads to at most one ShowStep.
    tmDisplay_->setSingleShot(true);
    connect(tmDisplay_, &QTimer::timeout, this, [this] { ShowStep(); });
    tmReplay_ = new QTimer(this);
    tmReplay_->setInterval(kReplayBlinkMs);
    connect(tmReplay_, &QTimer::timeout, this, [this] {
        replayLit_ = !replayLit_;
        // In the dark phase the text takes the window's background colour instead of being hidden,
        // so the label keeps its room in the bar. At 500 ms per change, a full blink takes one
        // second.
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
        // Drops the first three letters of the action's name: "actStart" gives "btnStart".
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
    // Set before the connection below, so this first text cannot reach TimeFactorChanged while the
    // window is still being built.
    sedTimeFactor_->SetText(QStringLiteral("100"));
    connect(sedTimeFactor_, &TTimeFactorEdit::TextChanged, this, [this] { TimeFactorChanged(); });
    h->addWidget(sedTimeFactor_);
    h->addSpacing(14);
    lbRaceTime_ = new QLabel(kStartText, bar);
    lbRaceTime_->setObjectName(QStringLiteral("lbRaceTime"));
    lbRaceTime_->setToolTip(QStringLiteral("Zeit ab Animationsstart"));
    // A fixed-width font keeps the label from changing its width as the digits run.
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
        // The separators go by position in ContextActions: 0 to 4 are the display switches, 5 and
        // 6 switch all on or off, 7 hides the data area. A change to that list must be followed
        // here.
        if (i == 5 || i == 7) menu.addSeparator();
        menu.addAction(actions[i]);
    }
    // exec returns only after the menu has closed, so a local menu is enough. The actions belong
    // to the window and outlive it.
    menu.exec(Event->globalPos());
}

// --- settings ---------------------------------------------------------------------

void TfrmAnimate::ReadSettings() {
    const TIniFile ini(iniPath_);
    sedTimeFactor_->SetText(QString::number(ini.ReadInteger(kSection, QStringLiteral("TimeFactor"), 100)));
    // The action starts unticked, so only a stored true changes it and runs ApplyLayout through
    // toggled.
    actVisible->setChecked(ini.ReadBool(kSection, QStringLiteral("actVisible"), false));
    settingsRead_ = true;
}

void TfrmAnimate::WriteSettings() const {
    try {
        TIniFile ini(iniPath_);
        ini.WriteInteger(kSection, QStringLiteral("TimeFactor"), TimeFactorValue());
        // options_ holds what ApplyOptions last received, and the user may have changed switches
        // since. StoreOptions lays the current state over a copy, which also lets this method stay
        // const.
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
    // The option is inverted: 0 means pure ride time. While a thread exists the time base stays as
    // it is, so new options do not change it in the middle of a race.
    if (!thread_) usePureRideTime_ = Options.UsePureRideTime == 0;
    for (int row = 0; row < arCount; ++row) {
        // With signals blocked, the toggled handler does not run for each changed row; the two
        // calls after the loop do its work once.
        const QSignalBlocker quiet(actDisp[static_cast<size_t>(row)]);
        actDisp[static_cast<size_t>(row)]->setChecked(Options.*kDispSwitches[row].Option);
    }
    ApplyDisplaySwitches();
    UpdateActions();
}

// Overwrites only the time base and the display switches; the other fields keep the caller's
// values.
void TfrmAnimate::StoreOptions(TOptions& Options) const {
    Options.UsePureRideTime = usePureRideTime_ ? 0 : 1;
    for (int row = 0; row < arCount; ++row)
        Options.*kDispSwitches[row].Option = actDisp[static_cast<size_t>(row)]->isChecked();
}

bool TfrmAnimate::StoresOtherOptions(const TOptions& Options) const {
    // Stores into a copy, so the caller's options stay untouched, then compares the fields
    // StoreOptions writes. A field added there must be compared here too, or its change goes
    // unnoticed.
    TOptions mine = Options;
    StoreOptions(mine);
    bool differ = mine.UsePureRideTime != Options.UsePureRideTime;
    for (const TDispSwitch& d : kDispSwitches) differ = differ || mine.*d.Option != Options.*d.Option;
    return differ;
}

// --- placement --------------------------------------------------------------------

void TfrmAnimate::Position(QPoint TopLeft) {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // The fixed rectangle serves only when no screen is known at all.
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1920, 1080);
    // Both move and frameGeometry include the window frame, so the title bar counts when the
    // window is kept on the screen.
    move(KeepOnScreen(TopLeft, frameGeometry().size(), area, 5));
}

void TfrmAnimate::PlaceByDefault() {
    // Over the lower charts of the main window, where the profile chart
    // with the riders stays in view.
    const QWidget* main = host_.Context().MainWindow;
    if (!main) return;
    const QRect m = main->frameGeometry();
    // Centred, with the bottom edge about 40 pixels above that of the main window. With main left
    // 100 and width 1400, a width of 868 gives x = 100 + 532 / 2 = 366.
    Position(QPoint(m.left() + (m.width() - width()) / 2, m.bottom() - height() - 40));
}

// Fits the window to the load state and to actVisible. A ranking needs two riders, hence 20. At
// load state 20, slots 0 and 1 are shown and slot 2, which needs 30, is hidden; slot 0 stays
// visible even with no tour.
void TfrmAnimate::ApplyLayout() {
    const bool ranked = loadState_ >= 20;
    pnRanking_->setFixedHeight(ranked ? kRankingHeight : 0);
    pnRanking_->setVisible(ranked);
    for (int slot = 0; slot < 3; ++slot) frames_[static_cast<size_t>(slot)]->setVisible(slot == 0 || InRace(slot, loadState_));
    pnData_->setFixedHeight(actVisible->isChecked() ? 1 : kDataHeight);
    // Recalculates the layout at once; without it the minimum height read next could still be that
    // of the old row heights.
    layout()->activate();
    // A wider window keeps its width, while the height follows the content up to kMaxHeight.
    resize(std::max(width(), kMinWidth), std::min(layout()->minimumSize().height(), kMaxHeight));
}

void TfrmAnimate::ApplyDisplaySwitches() {
    TAnimRows rows{};
    for (int row = 0; row < arCount; ++row) rows[static_cast<size_t>(row)] = actDisp[static_cast<size_t>(row)]->isChecked();
    // Hidden displays get the rows too, so they are right when ApplyLayout shows them later.
    for (TfrAnimDisplay* f : frames_) f->SetRowsVisible(rows);
}

void TfrmAnimate::SetAllDisplaySwitches(bool On) {
    // Covers the cadence switch as well, although the context menu does not list it. Signals are
    // blocked so that displays and actions are refreshed once, after the loop.
    for (QAction* a : actDisp) {
        const QSignalBlocker quiet(a);
        a->setChecked(On);
    }
    ApplyDisplaySwitches();
    UpdateActions();
}

