/*
 * Turns typed masses, heights, speeds and times into displayed powers, with TPowerCalculator
 * between the edits and the labels. A change in an edit goes through Edited into calc_.Fields,
 * runs one calculator handler, and comes back to the controls through ShowCalculator. The flag
 * showing_ keeps that write-back from being taken for typing. The stored settings are read once,
 * on the first show, and written back when the window is destroyed. The reference rider's weight
 * arrives from outside through SetMass, so it must follow the first show.
 */
#include "windows/PowerCalcForm/PowerCalcForm.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QValidator>
#include <QVBoxLayout>

#include "app/common/ScreenPlacement.h"
#include "app/settings/Messages.h"
#include "app/slots/TourSlots.h"
#include "markup/MarkupFonts.h"

namespace {

// Qt counts both sizes without the window frame, so the user can widen the window by 8 pixels and
// heighten it by 27 at most.
constexpr int kClientWidth = 350, kClientHeight = 253;
constexpr int kMaxWidth = 358, kMaxHeight = 280;
constexpr int kPanel1Width = 50;
const QColor kNavy(0x00, 0x00, 0x80);

// Typing stops at the field's number of characters; texts the program sets
// (the stored settings) stay whole.
class TMaxLength : public QValidator {
public:
    TMaxLength(int Length, QObject* Parent) : QValidator(Parent), length_(Length) {}
    // Invalid makes QLineEdit refuse the keystroke: with length 3, "123" passes and "1234" does
    // not. QLineEdit's own maxLength would also cut texts set by setText. Only the length is
    // judged here, so letters and an empty text pass.
    State validate(QString& Input, int&) const override { return Input.size() > length_ ? Invalid : Acceptable; }

private:
    int length_;
};

// A dashed line over the sum.
class TDashedLine : public QWidget {
public:
    // With a fixed height of 5, the line drawn at y = 2 runs through the middle; the width is left
    // to the layout.
    explicit TDashedLine(QWidget* Parent) : QWidget(Parent) { setFixedHeight(5); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        p.drawLine(0, 2, width(), 2);
    }
};

QLabel* Text(QWidget* parent, const QString& caption, const QString& name = QString()) {
    auto* l = new QLabel(caption, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// The validator is a child of the edit and is deleted with it. The length counts characters, not
// digits, so a sign or a separator uses up one of them.
QLineEdit* Edit(QWidget* parent, const QString& name, int length, int width) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setValidator(new TMaxLength(length, e));
    e->setFixedWidth(width);
    return e;
}

// Without focus the field is passed over by Tab, which therefore moves between the inputs only.
QLineEdit* Result(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(62);
    return e;
}

// Tool tip and status text of a "short|long" hint.
void SetHint(QWidget* w, const QString& hint) {
    // "a|b" gives the tool tip "a" and the status text "b"; a hint without a bar serves as both.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    w->setToolTip(bar < 0 ? hint : hint.left(bar));
    w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

void SetBase(QLineEdit* e, bool yellow) {
    QPalette p = e->palette();
    // The normal colour is taken from the application's palette for this edit, not fixed to white,
    // so it follows the style in use. The other colours of the edit's own palette stay.
    p.setColor(QPalette::Base, yellow ? QColor(Qt::yellow) : QApplication::palette(e).color(QPalette::Base));
    e->setPalette(p);
}

// Always yields a usable rectangle: with no widget or no screen of its own it takes the primary
// screen, and without that a 1920 by 1080 area.
QRect ScreenOf(const QWidget* w) {
    const QScreen* s = w ? w->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1920, 1080);
}

}  // namespace

// The unique_ptr owns the window until everything has succeeded, and release then gives it to the
// caller. It is declared outside the try block so that the handler can still reach it.
QWidget* TfrmPowerCalc::Open(shell::TWindowHost& Host) {
    const shell::TWindowContext& c = Host.Context();
    std::unique_ptr<TfrmPowerCalc> w;
    try {
        w = std::make_unique<TfrmPowerCalc>(Host);
        const QRect main = c.MainWindow ? c.MainWindow->frameGeometry() : QRect();
        const QPoint anchor = PowerCalcAnchor(main, ScreenOf(c.MainWindow));
        // The anchor is the window's top right corner, and ShowAt takes the top first. Showing
        // comes before SetMass because show() runs FormShow, which loads the stored fields; a
        // weight set earlier would be replaced by the stored mass.
        w->ShowAt(anchor.y(), anchor.x());
        const TBikerInfo& rider = c.Slots->Ref().BikerInfo;
        w->SetMass(int(rider.BikerWeight) + int(rider.MaterialWeight));
        return w.release();
    } catch (const std::exception& e) {
        // The window stays on top of others, so it is removed before the error box appears.
        w.reset();
        c.Messages->ShowMessage(TMessageKind::Error, calctext::OpenFailed + ErrorText(e));
        return nullptr;
    }
}

// The controls are built first, because the status callback and the hooks set up afterwards write
// into them.
TfrmPowerCalc::TfrmPowerCalc(shell::TWindowHost& Host)
    : QWidget(Host.Context().MainWindow, Qt::Tool | Qt::WindowStaysOnTopHint),
      host_(Host),
      iniPath_(Host.Context().IniPath) {
    setObjectName(QStringLiteral("frmPowerCalc"));
    BuildForm();
    resize(kClientWidth, kClientHeight);
    setMaximumSize(kMaxWidth, kMaxHeight);
    calc_.ShowStatus = [this](const QString& text) { SetPanelText(0, text); };

    shell::TWindowHooks hooks;
    hooks.OpenedBy = shell::CommandWindowId(shell::TCmd::PowerCalc);
    // Reads the reference slot afresh on each call, so it gives the weight as it is at the moment
    // of the notice.
    const auto refWeight = [this] {
        const TBikerInfo& rider = host_.Context().Slots->Ref().BikerInfo;
        SetMass(int(rider.BikerWeight) + int(rider.MaterialWeight));
    };
    // Other kinds of slot change leave the mass alone, so a value the user typed survives them.
    hooks.SlotsChanged = [refWeight](const TSlotsChange& change) {
        if (change.Kind == TSlotsChange::RefShown) refWeight();
    };
    hooks.RiderWeightChanged = [refWeight](TSlotId slot) {
        if (slot == TSlotId::Ref) refWeight();
    };
    link_ = Host.Register(*this, std::move(hooks));
}

// Saves calc_.Fields rather than reading the edits; both agree because Edited copies every typed
// change. The exception must end here, since one leaving a destructor terminates the program.
TfrmPowerCalc::~TfrmPowerCalc() {
    try {
        WritePowerCalcSettings(iniPath_, calc_.Fields);
    } catch (const std::exception&) {
        // A window going away has no one left to tell.
    }
}

void TfrmPowerCalc::BuildForm() {
    // The program's dialog font (MS Sans Serif 8 pt and its stand-in).
    setFont(MarkupQFont(TMarkupFont{QStringLiteral("MS Sans Serif"), 8, Qt::black, 0}));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 0);
    v->setSpacing(4);

    // The inputs.
    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(4);
    inputs->setVerticalSpacing(3);
    // The third argument is the number of characters, the fourth the width in pixels. Three
    // characters allow a mass up to 999 kg, four a height up to 9999 m.
    leMass = Edit(this, QStringLiteral("leMass"), 3, 34);
    leHeight1 = Edit(this, QStringLiteral("leHeight1"), 4, 40);
    leHeight2 = Edit(this, QStringLiteral("leHeight2"), 4, 40);
    leSpeed = Edit(this, QStringLiteral("leSpeed"), 4, 40);
    leTimeDiff = Edit(this, QStringLiteral("leTimeDiff"), 8, 60);
    cobSpeedUnit = new QComboBox(this);
    cobSpeedUnit->setObjectName(QStringLiteral("cobSpeedUnit"));
    cobSpeedUnit->addItems(PowerCalcSpeedUnits());
    // The unit cannot be changed by the user here; ShowCalculator selects the one held in the
    // calculator's fields.
    cobSpeedUnit->setEnabled(false);
    cobSpeedUnit->setFixedWidth(52);
    inputs->addWidget(Text(this, QStringLiteral("Gesamtgewicht: ")), 0, 0);
    inputs->addWidget(leMass, 0, 1);
    inputs->addWidget(Text(this, QStringLiteral("kg")), 0, 2);
    inputs->addWidget(Text(this, QStringLiteral("Höhe1:")), 1, 0);
    inputs->addWidget(leHeight1, 1, 1);
    inputs->addWidget(Text(this, QStringLiteral("m")), 1, 2);
    inputs->addWidget(Text(this, QStringLiteral("Höhe2:")), 2, 0);
    inputs->addWidget(leHeight2, 2, 1);
    inputs->addWidget(Text(this, QStringLiteral("m")), 2, 2);
    inputs->setColumnMinimumWidth(3, 6);
    inputs->addWidget(Text(this, QStringLiteral("Geschwindigkeit:")), 0, 4);
    auto* speed = new QHBoxLayout;
    speed->setSpacing(4);
    speed->addWidget(leSpeed);
    speed->addWidget(cobSpeedUnit);
    speed->addStretch(1);
    inputs->addLayout(speed, 0, 5);
    inputs->addWidget(Text(this, QStringLiteral("Zeitdifferenz:")), 1, 4);
    inputs->addWidget(leTimeDiff, 1, 5, Qt::AlignLeft);
    inputs->setColumnStretch(5, 1);
    v->addLayout(inputs);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    v->addWidget(rule);

    // The formula rows with their results.
    auto* formulas = new QGridLayout;
    formulas->setHorizontalSpacing(2);
    formulas->setVerticalSpacing(4);
    lbPSteigDiff = Text(this, calctext::NoValue, QStringLiteral("lbPSteigDiff"));
    lbPSteigMass = Text(this, calctext::NoValue, QStringLiteral("lbPSteigMass"));
    lbPSteigTime = Text(this, calctext::NoValue, QStringLiteral("lbPSteigTime"));
    lbPLuftSpeed = Text(this, QStringLiteral("--- km/h"), QStringLiteral("lbPLuftSpeed"));
    lbPRollSpeed = Text(this, QStringLiteral("--- km/h"), QStringLiteral("lbPRollSpeed"));
    lbPRollMass = Text(this, calctext::NoValue, QStringLiteral("lbPRollMass"));
    lePSteig = Result(this, QStringLiteral("lePSteig"));
    lePLuft = Result(this, QStringLiteral("lePLuft"));
    lePRoll = Result(this, QStringLiteral("lePRoll"));
    lePSum = Result(this, QStringLiteral("lePSum"));
    QFont bold = lePSum->font();
    bold.setBold(true);
    lePSum->setFont(bold);
    QPalette navy = lePSum->palette();
    navy.setColor(QPalette::Text, kNavy);
    lePSum->setPalette(navy);

    // Lays one formula out as a chain of labels without gaps, so that fixed text and values read
    // as one line. The hint is set on the formula and on the result, so pointing at either shows
    // it. Grid columns: formula, equals sign, result, unit.
    const auto row = [&](int r, std::initializer_list<QWidget*> parts, QLineEdit* result, const QString& hint) {
        auto* formula = new QWidget(this);
        auto* h = new QHBoxLayout(formula);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        for (QWidget* part : parts) h->addWidget(part);
        h->addStretch(1);
        SetHint(formula, hint);
        SetHint(result, hint);
        formulas->addWidget(formula, r, 0);
        formulas->addWidget(Text(this, QStringLiteral("= ")), r, 1);
        formulas->addWidget(result, r, 2);
        formulas->addWidget(Text(this, QStringLiteral("W")), r, 3);
    };
    // For example, 100 m climbed with 85 kg in 600 s: 100 * 9.81 * 85 / 600 gives about 139 W.
    row(0,
        {Text(this, QStringLiteral("Psteig = ")), lbPSteigDiff, Text(this, QStringLiteral(" m * 9.81 * ")),
         lbPSteigMass, Text(this, QStringLiteral(" kg / ")), lbPSteigTime},
        lePSteig, calctext::ClimbHint);
    // The label shows km/h, but the formula yields watts only for metres per second: 36 km/h is 10
    // m/s, and 0.244 * 10^3 gives about 244 W.
    row(1,
        {Text(this, QStringLiteral("Pluft = ")), Text(this, QStringLiteral("0.5 * 1.205 * 0.9 * 0.45 * (")),
         lbPLuftSpeed, Text(this, QStringLiteral(")^3"))},
        lePLuft, calctext::AirHint);
    // With the same 10 m/s and 85 kg: 10 * 0.0051 * 85 * 9.81 gives about 42.5 W.
    row(2,
        {Text(this, QStringLiteral("Proll = ")), lbPRollSpeed, Text(this, QStringLiteral(" * 0.0051 * ")),
         lbPRollMass, Text(this, QStringLiteral(" kg * 9.81"))},
        lePRoll, calctext::RollHint);
    formulas->addWidget(new TDashedLine(this), 3, 1, 1, 3);
    auto* sumLabel = Text(this, QStringLiteral("Summe: "));
    sumLabel->setFont(bold);
    formulas->addWidget(sumLabel, 4, 0, Qt::AlignRight);
    formulas->addWidget(lePSum, 4, 2);
    auto* sumUnit = Text(this, QStringLiteral("W"));
    sumUnit->setFont(bold);
    formulas->addWidget(sumUnit, 4, 3);
    formulas->setColumnStretch(0, 1);
    v->addLayout(formulas);
    v->addStretch(1);

    stbMain_ = new QStatusBar(this);
    stbMain_->setObjectName(QStringLiteral("stbMain"));
    stbMain_->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        panels_[i] = new QLabel(stbMain_);
        panels_[i]->setObjectName(QStringLiteral("stbMainPanel%1").arg(i));
    }
    // The first panel takes what the second leaves of the small window.
    panels_[0]->setMinimumWidth(0);
    // Ignored keeps the label's size hint, which grows with its text, out of the layout. A long
    // hint is cut off instead of forcing the window wider.
    panels_[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panels_[1]->setFixedWidth(kPanel1Width);
    stbMain_->addWidget(panels_[0], 1);
    stbMain_->addWidget(panels_[1]);
    v->addWidget(stbMain_);

    for (QLineEdit* e : {leMass, leHeight1, leHeight2, leSpeed, leTimeDiff}) {
        // Both heights share HeightsChanged, which is also the fallback: an edit added to this
        // loop needs its own branch here if it is to run another handler.
        void (TPowerCalculator::*handling)() = e == leMass      ? &TPowerCalculator::MassChanged
                                               : e == leSpeed   ? &TPowerCalculator::SpeedChanged
                                               : e == leTimeDiff ? &TPowerCalculator::TimeChanged
                                                                 : &TPowerCalculator::HeightsChanged;
        // The captures are copies, as the loop variables are gone when the signal fires.
        // textChanged also fires for setText, which is why Edited checks showing_.
        connect(e, &QLineEdit::textChanged, this, [this, e, handling] { Edited(e, handling); });
    }
}

// The anchor must be stored before show(), because showEvent runs inside that call and FormShow
// reads it.
void TfrmPowerCalc::ShowAt(int top, int x) {
    // The window's outer width is known once it is shown: placed again then.
    anchor_ = QPoint(x, top);
    move(x - frameGeometry().width(), top);
    show();
}

void TfrmPowerCalc::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Once: a window shown again after the program was minimised keeps what
    // the user typed.
    if (shown_) return;
    // Set before FormShow, so neither an exception nor a further show event during its message box
    // can start it a second time.
    shown_ = true;
    FormShow();
}

void TfrmPowerCalc::FormShow() {
    // The frame now counts: with the right edge at 1000, a client width of 350 put the left edge
    // at 650, while an outer width of 358 puts it at 642.
    if (anchor_) move(anchor_->x() - frameGeometry().width(), anchor_->y());
    const QRect frame = frameGeometry();
    const QPoint onScreen = KeepOnScreen(frame, ScreenOf(this));
    if (onScreen != frame.topLeft()) move(onScreen);
    setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(": ") + QStringLiteral("\"Power Calculator\""));

    const TPowerCalcStart start = PowerCalcStartFields(iniPath_);
    if (start.ReadFailed) {
        // Paints the window at once, so that it is not blank behind the warning. Afterwards the
        // start fields are used just as after a successful read.
        repaint();
        host_.Context().Messages->ShowMessage(TMessageKind::Warning, calctext::IniReadFailed);
    }
    try {
        calc_.Show(start.Fields);
    } catch (...) {
        // The fields show what was read; the error box tells the rest.
        ShowCalculator();
        throw;
    }
    ShowCalculator();
}

void TfrmPowerCalc::SetMass(int weight) {
    // When the calculator returns false, the controls are left untouched.
    if (calc_.SetMass(weight)) ShowCalculator();
}

void TfrmPowerCalc::Edited(QLineEdit* edit, void (TPowerCalculator::*handling)()) {
    if (showing_) return;
    TPowerCalcSettings& f = calc_.Fields;
    // A reference into calc_.Fields, so the assignment below stores the text there before the
    // handler, which takes no arguments, runs. Anything not listed falls through to TimeDiff; a
    // new edit needs a branch here too.
    QString& text = edit == leMass ? f.Mass
                    : edit == leHeight1 ? f.Height1
                    : edit == leHeight2 ? f.Height2
                    : edit == leSpeed ? f.Speed
                                      : f.TimeDiff;
    text = edit->text();
    (calc_.*handling)();
    ShowCalculator();
}

// Refreshes everything, not just the edit that changed, since a handler may alter other fields and
// results as well.
void TfrmPowerCalc::ShowCalculator() {
    showing_ = true;
    const TPowerCalcSettings& f = calc_.Fields;
    const auto set = [](QLineEdit* e, const QString& text) {
        // setText moves the cursor to the end and clears the undo history. Skipping equal texts
        // lets the user type in the middle of a number undisturbed.
        if (e->text() != text) e->setText(text);
    };
    set(leMass, f.Mass);
    set(leHeight1, f.Height1);
    set(leHeight2, f.Height2);
    set(leSpeed, f.Speed);
    set(leTimeDiff, f.TimeDiff);
    cobSpeedUnit->setCurrentIndex(f.SpeedUnit);
    lbPSteigDiff->setText(calc_.SteigDiff);
    lbPSteigMass->setText(calc_.SteigMass);
    lbPSteigTime->setText(calc_.SteigTime);
    lbPLuftSpeed->setText(calc_.LuftSpeed);
    lbPRollSpeed->setText(calc_.RollSpeed);
    lbPRollMass->setText(calc_.RollMass);
    lePSteig->setText(calc_.PSteig);
    lePLuft->setText(calc_.PLuft);
    lePRoll->setText(calc_.PRoll);
    lePSum->setText(calc_.PSum);
    // Run on every refresh, so the yellow goes away as soon as the calculator no longer flags the
    // value.
    SetBase(leTimeDiff, calc_.TimeInvalid);
    SetBase(leSpeed, calc_.SpeedInvalid);
    showing_ = false;
}

// A panel number other than 0 or 1 gives an empty string; SetPanelText has no such check and
// relies on its callers.
QString TfrmPowerCalc::StatusText(int panel) const { return panel >= 0 && panel < 2 ? panels_[panel]->text() : QString(); }

void TfrmPowerCalc::SetPanelText(int panel, const QString& text) { panels_[panel]->setText(text); }

// Qt passes a status tip from the widget under the mouse up to its window, so the hints of all
// rows arrive here. Leaving a widget sends an empty tip, which clears the panel. The calculator's
// messages use the same panel, and the later text wins.
bool TfrmPowerCalc::event(QEvent* event) {
    // The status bar shows the long part of the hints by itself.
    if (event->type() == QEvent::StatusTip) {
        SetPanelText(0, static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QWidget::event(event);
}
