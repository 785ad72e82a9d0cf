/*
 * Builds the six-page options dialog and ties its controls to model_, which holds the edited
 * values and decides what is valid. A user's change goes from the control to the model, and
 * ShowState then brings visibility, marks and buttons up to date; ShowModel goes the other way and
 * fills every control from the model. The Make helpers record each control in the tables these two
 * walk, so all pages have to be built before the first ShowModel. Execute runs the whole sequence:
 * create, fill, place, run modally, and write back through ChangeOptions on OK or Apply.
 */
#include "windows/OptionsForm/OptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/common/WindowPlacement.h"
#include "app/settings/TurFileList.h"
#include "app/shell/WindowHost.h"
#include "app/slots/TourSlots.h"
#include "data/DateTimeUtils.h"

using optdlg::TChoice;
using optdlg::TEdit;

namespace {

// The dialog's client area: the design's 342 x 443 pixels, widened for the
// fonts of this platform, whose German labels run longer.
constexpr int kWidth = 450, kHeight = 520;
constexpr int kEditWidth = 44;

// A TDateTime counts days from this date, with the time of day as the fraction: 1.75 is 31
// December 1899, 18:00.
const QDate kDayZero(1899, 12, 30);

// floor drops the time of day, so 1.75 and 1.0 give the same date. Going there and back through
// FromQDate therefore loses the fraction.
QDate ToQDate(TDateTime Value) { return kDayZero.addDays(static_cast<qint64>(std::floor(Value))); }
TDateTime FromQDate(const QDate& Date) { return static_cast<TDateTime>(kDayZero.daysTo(Date)); }

TDateTime PresentMoment() {
    const QDateTime now = QDateTime::currentDateTime();
    // A day has 86400000 milliseconds, so noon, 43200000, adds 0.5 to the day number.
    return FromQDate(now.date()) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

QLabel* WrappedLabel(const QString& Text, QWidget* Parent) {
    auto* l = new QLabel(Text, Parent);
    l->setWordWrap(true);
    return l;
}

}  // namespace

TfrmOptions::TfrmOptions(QWidget* Parent) : QDialog(Parent), Now(PresentMoment) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Programmoptionen"));
    setFixedSize(kWidth, kHeight);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 0);
    v->setSpacing(4);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pcOptions"));
    pages_->setUsesScrollButtons(true);
    // The pages come before the buttons' connections, because BuildChartPage creates
    // btnResetHeights_, which is connected further down.
    pages_->addTab(BuildRidersPage(), QStringLiteral("Pulsbereiche"));
    pages_->addTab(BuildExpertPage(), QStringLiteral("Experteneinstellungen"));
    pages_->addTab(BuildChartPage(), QStringLiteral("Diagramm"));
    pages_->addTab(BuildAnimationPage(), QStringLiteral("Animation"));
    pages_->addTab(BuildMinMaxPage(), QStringLiteral("Min/Max-Wertedarstellung"));
    pages_->addTab(BuildOtherPage(), QStringLiteral("Sonstiges"));
    v->addWidget(pages_, 1);

    lbFirmware_ = new QLabel(QStringLiteral("HAC Firmware: -----"), this);
    lbFirmware_->setObjectName(QStringLiteral("lbFirmware"));
    lbFirmware_->setToolTip(QStringLiteral("Firmware des Fahrradcomputers des Referenzfahrers!"));
    v->addWidget(lbFirmware_);

    auto* buttons = new QHBoxLayout;
    btnOk_ = new QPushButton(QStringLiteral("OK"), this);
    btnOk_->setDefault(true);
    btnCancel_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    btnApply_ = new QPushButton(QStringLiteral("Übernehmen"), this);
    btnReset_ = new QPushButton(QStringLiteral("Zurücksetzen"), this);
    btnReset_->setToolTip(QStringLiteral("Macht aktuell vorgenommene Einstellungen rückgängig"));
    for (QPushButton* b : {btnOk_, btnCancel_, btnApply_, btnReset_}) buttons->addWidget(b);
    v->addLayout(buttons);

    auto* statusBar = new QFrame(this);
    auto* sh = new QHBoxLayout(statusBar);
    sh->setContentsMargins(0, 0, 0, 2);
    sh->setSpacing(2);
    // The two fields share the width 6 to 1; the wide one takes the error text when applying
    // fails.
    for (int i = 0; i < 2; ++i) {
        status_[static_cast<size_t>(i)] = new QLabel(statusBar);
        status_[static_cast<size_t>(i)]->setFrameShape(QFrame::StyledPanel);
        status_[static_cast<size_t>(i)]->setFrameShadow(QFrame::Sunken);
        sh->addWidget(status_[static_cast<size_t>(i)], i == 0 ? 6 : 1);
    }
    status_[0]->setMinimumWidth(300);
    status_[1]->setMinimumWidth(50);
    v->addWidget(statusBar);

    connect(btnOk_, &QPushButton::clicked, this, [this] {
        // Enter can press this button while a field still has the focus. Taking the focus away
        // first lets a half-typed date settle, and reach the model, before the dialog closes.
        btnOk_->setFocus();
        accept();
    });
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnApply_, &QPushButton::clicked, this, &TfrmOptions::Applied);
    connect(btnReset_, &QPushButton::clicked, this, [this] {
        // The verdicts are not worked through one by one: ShowModel asks the model about every
        // field anyway and sets the marks from that.
        std::vector<optdlg::TVerdict> verdicts;
        model_.Reset(Now(), &verdicts);
        ShowModel();
    });
    connect(btnResetHeights_, &QPushButton::clicked, this, [this] {
        // Tested at the click and not here at the connection, since Execute sets the callback only
        // after the constructor has run.
        if (OnResetChartHeights) OnResetChartHeights();
    });
    // Has to come last: it touches the controls of all pages as well as the firmware line, OK and
    // Apply.
    ShowModel();
}

// --- pages -----------------------------------------------------------------------

QLineEdit* TfrmOptions::MakeEdit(TEdit Edit, QWidget* Parent, const QString& Hint) {
    auto* e = new QLineEdit(Parent);
    e->setObjectName(QStringLiteral("edOption%1").arg(optdlg::Index(Edit)));
    // A length of 0 stands for no limit; such a field is made wider, 44 + 16 = 60 pixels.
    if (const int length = optdlg::MaxLength(Edit)) {
        e->setMaxLength(length);
        e->setFixedWidth(kEditWidth);
    } else {
        e->setFixedWidth(kEditWidth + 16);
    }
    e->setAlignment(Qt::AlignRight);
    if (!Hint.isEmpty()) e->setToolTip(Hint);
    // ShowModel goes through all kEditCount edits and uses each field without a null test, so a
    // new TEdit value needs a MakeEdit call on one of the pages.
    edits_[static_cast<size_t>(optdlg::Index(Edit))] = e;
    // textEdited comes only from the user's typing, not from setText, so filling the field does
    // not write back to the model. Each keystroke is checked at once: the verdict marks the
    // fields, then ShowState enables or disables the buttons.
    connect(e, &QLineEdit::textEdited, this, [this, Edit](const QString& text) {
        ShowVerdict(model_.SetText(Edit, text), true);
        ShowState();
    });
    return e;
}

// The member pointer names the option both to the model and in switches_, where Switch and
// ShowModel find the box again. It listens to clicked and not to toggled, because setChecked in
// ShowModel would emit toggled and write the value back.
QCheckBox* TfrmOptions::MakeSwitch(bool TOptions::*Field, const QString& Caption, QWidget* Parent,
                                   const QString& Hint) {
    auto* c = new QCheckBox(Caption, Parent);
    if (!Hint.isEmpty()) c->setToolTip(Hint);
    switches_.emplace_back(Field, c);
    connect(c, &QCheckBox::clicked, this, [this, Field](bool on) {
        model_.SetCheck(Field, on);
        ShowState();
    });
    return c;
}

// Each button's id is its place in Items, and that number is what the model stores as the choice.
// Reordering the texts would therefore change the meaning of the stored values. idClicked comes
// only from the user, so ShowModel can check buttons freely.
QGroupBox* TfrmOptions::MakeChoiceGroup(TChoice Choice, const QString& Caption, const QStringList& Items,
                                        QWidget* Parent, const QString& Hint) {
    auto* box = new QGroupBox(Caption, Parent);
    if (!Hint.isEmpty()) box->setToolTip(Hint);
    auto* l = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < Items.size(); ++i) {
        auto* r = new QRadioButton(Items[i], box);
        group->addButton(r, i);
        l->addWidget(r);
    }
    choiceGroups_[static_cast<size_t>(Choice)] = group;
    connect(group, &QButtonGroup::idClicked, this, [this, Choice](int id) {
        model_.SetChoice(Choice, id);
        ShowState();
    });
    return box;
}

// Builds the groups of all three riders whatever is loaded; ShowState then hides those the model
// does not show and displays lbNoTour_ when the model asks for it.
QWidget* TfrmOptions::BuildRidersPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    static const char* names[3] = {"gbRef", "gbAdd1", "gbAdd2"};
    for (int r = 0; r < 3; ++r) {
        auto* box = new QGroupBox(page);
        box->setObjectName(QString::fromLatin1(names[r]));
        riderGroups_[static_cast<size_t>(r)] = box;
        auto* g = new QGridLayout(box);
        g->setVerticalSpacing(3);
        auto* date = new QDateEdit(box);
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        date->setCalendarPopup(true);
        // Keeps dates before day zero out, so FromQDate never yields a negative number here.
        date->setMinimumDate(kDayZero);
        date->setMinimumWidth(date->sizeHint().width() + 12);
        birthDates_[static_cast<size_t>(r)] = date;
        // dateChanged also comes from setDate, not just from the user, which is why ShowModel
        // blocks it while filling.
        connect(date, &QDateEdit::dateChanged, this, [this, r](const QDate& d) {
            // A true result from the model puts the focus back on the date that was just changed.
            if (model_.SetBirthDate(r, FromQDate(d), Now())) birthDates_[static_cast<size_t>(r)]->setFocus();
            ShowState();
        });
        auto* sex = new QComboBox(box);
        sex->addItems({QStringLiteral("männlich"), QStringLiteral("weiblich")});
        sexLists_[static_cast<size_t>(r)] = sex;
        // activated comes only from the user's choice, so setCurrentIndex in ShowModel does not
        // get here. The index is stored as it is: 0 for the first entry, 1 for the second.
        connect(sex, &QComboBox::activated, this, [this, r](int index) {
            model_.SetChoice(optdlg::SexChoice(r), index);
            ShowState();
        });
        g->addWidget(new QLabel(QStringLiteral("Geburtsdatum:"), box), 0, 0);
        g->addWidget(date, 0, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Geschlecht:"), box), 0, 3);
        g->addWidget(sex, 0, 4, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Ruhepuls:"), box), 1, 0);
        g->addWidget(MakeEdit(optdlg::RestPulseEdit(r), box), 1, 1);
        g->addWidget(new QLabel(QStringLiteral("bpm"), box), 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Maximalpuls:"), box), 1, 3);
        g->addWidget(MakeEdit(optdlg::MaxPulseEdit(r), box), 1, 4);
        g->addWidget(new QLabel(QStringLiteral("bpm"), box), 1, 5);
        g->setColumnStretch(2, 1);
        g->setColumnStretch(5, 1);
        v->addWidget(box);
    }
    lbNoTour_ = WrappedLabel(QStringLiteral("Es ist keine TUR - Datei geladen.\n\n"
                                            "Nur für die Fahrer von geladenen TUR - Dateien können die Pulsgrenzen, "
                                            "Alter und Geschlecht in diesem Dialog verändert werden."),
                             page);
    lbNoTour_->setObjectName(QStringLiteral("lbNoTour"));
    v->addWidget(lbNoTour_);
    v->addStretch(1);
    return page;
}

QWidget* TfrmOptions::BuildExpertPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral(" Pulsfilterung: "), page);
    auto* g = new QGridLayout(box);
    g->setColumnStretch(0, 1);
    int row = 0;
    // Adds one line of caption, field and unit. row is captured by reference and counted up, so
    // the order of the calls below is the order on the page.
    const auto add = [&](const QString& caption, TEdit edit, const QString& unit, const QString& hint = {}) {
        g->addWidget(WrappedLabel(caption, box), row, 0);
        g->addWidget(MakeEdit(edit, box, hint), row, 1);
        g->addWidget(new QLabel(unit, box), row, 2);
        ++row;
    };
    add(QStringLiteral("obere Filtergrenze:"), TEdit::UpperFilterLimit, QStringLiteral("bpm"),
        QStringLiteral("höhere Pulswerte werden als ungültig gewertet"));
    add(QStringLiteral("untere Filtergrenze:"), TEdit::LowerFilterLimit, QStringLiteral("bpm"),
        QStringLiteral("niedrigere Pulswerte werden als ungültig gewertet"));
    add(QStringLiteral("Anzahl zusätzlich zu filternder Pulswerte VOR einem Bereich mit ungültigen Pulswerten:"),
        TEdit::HideGoDownPulseCount, QString());
    add(QStringLiteral("Anzahl zusätzlich zu filternder Pulswerte NACH einem Bereich mit ungültigen Pulswerten:"),
        TEdit::HideGoUpPulseCount, QString());
    add(QStringLiteral("Maximal zulässiger Sprung zw. 2 Pulswerte:"), TEdit::ImpossibleHRDelta, QStringLiteral("bpm"));
    v->addWidget(box);
    auto* pause = new QHBoxLayout;
    pause->addWidget(new QLabel(QStringLiteral("Definition \"Pause\":     Stillstand länger als "), page));
    pause->addWidget(MakeEdit(TEdit::MinPauseTimeDiff, page));
    pause->addWidget(new QLabel(QStringLiteral("sec"), page));
    pause->addStretch(1);
    v->addLayout(pause);
    v->addStretch(1);
    return page;
}

QWidget* TfrmOptions::BuildChartPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(MakeSwitch(&TOptions::ShowGridLines, QStringLiteral("sichtbare Gitterlinien in den Grafiken"), page));
    v->addWidget(MakeSwitch(&TOptions::UnzoomAfterLoad, QStringLiteral("\"Unzoom\" nach Laden von TUR-Dateien"), page,
                            QStringLiteral("Falls markiert, wird automatisch unmittelbar nach Laden einer TUR-Datei "
                                           "auf die Gesamtansicht gezoomt")));
    btnResetHeights_ = new QPushButton(QStringLiteral("Diagrammhöhen zurücksetzen"), page);
    btnResetHeights_->setToolTip(QStringLiteral("Alle Diagramme werden auf ihre default-Höhe zurückgesetzt"));
    auto* h = new QHBoxLayout;
    h->addWidget(btnResetHeights_);
    h->addStretch(1);
    v->addLayout(h);
    v->addSpacing(6);
    v->addWidget(new QLabel(QStringLiteral("Vorgabewerte für \"Standard-Skalierung\" (y-Achse) "), page));
    auto* grid = new QGridLayout;
    // One entry per group box, with its two edits named by the fields Max and Min, so the loop
    // below can build all boxes alike.
    struct TAxis {
        QString Caption, Unit;
        TEdit Max, Min;
    };
    const TAxis axes[4] = {
        {QStringLiteral(" Pulsdiagramm "), QStringLiteral("bpm"), TEdit::MaxHR, TEdit::MinHR},
        {QStringLiteral(" Leistungsdiagramm "), QStringLiteral("W"), TEdit::MaxPower, TEdit::MinPower},
        {QStringLiteral(" Effektivitätsiagramm "), QString(), TEdit::MaxFitness, TEdit::MinFitness},
        {QStringLiteral(" Steigungsachse "), QStringLiteral("%"), TEdit::MaxSlope, TEdit::MinSlope},
    };
    for (int i = 0; i < 4; ++i) {
        auto* box = new QGroupBox(axes[i].Caption, page);
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(QStringLiteral("max.:"), box), 0, 0);
        g->addWidget(MakeEdit(axes[i].Max, box), 0, 1);
        g->addWidget(new QLabel(axes[i].Unit, box), 0, 2);
        g->addWidget(new QLabel(QStringLiteral("min.:"), box), 1, 0);
        g->addWidget(MakeEdit(axes[i].Min, box), 1, 1);
        g->addWidget(new QLabel(axes[i].Unit, box), 1, 2);
        g->setColumnStretch(2, 1);
        // Two boxes a row: indexes 0 to 3 land at (0,0), (0,1), (1,0) and (1,1).
        grid->addWidget(box, i / 2, i % 2);
    }
    v->addLayout(grid);
    v->addStretch(1);
    return page;
}

QWidget* TfrmOptions::BuildAnimationPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // The first text gets id 0 and the second id 1, and the model's UsePureRideTime choice counts
    // the same way.
    v->addWidget(MakeChoiceGroup(TChoice::UsePureRideTime, QStringLiteral(" Zeitbasis für die Animation: "),
                                 {QStringLiteral("Reine Fahrzeit"), QStringLiteral("Fahrzeit inkl. Pausen")}, page));
    auto* box = new QGroupBox(QStringLiteral(" Zeige in Detailinfo aktuelle(n)... "), page);
    auto* g = new QVBoxLayout(box);
    g->addWidget(MakeSwitch(&TOptions::actDispPos, QStringLiteral("Ort"), box));
    g->addWidget(MakeSwitch(&TOptions::actDispHeight, QStringLiteral("Höhe"), box));
    g->addWidget(MakeSwitch(&TOptions::actDispSpeed, QStringLiteral("Geschwindigkeit"), box));
    g->addWidget(MakeSwitch(&TOptions::actDispHRate, QStringLiteral("Puls"), box));
    g->addWidget(MakeSwitch(&TOptions::actDispPower, QStringLiteral("Leistung"), box));
    g->addWidget(MakeSwitch(&TOptions::actDispCadence, QStringLiteral("Cadence"), box));
    v->addWidget(box);
    v->addStretch(1);
    return page;
}

QWidget* TfrmOptions::BuildMinMaxPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral(" Zeige Orte folgender Maximalwerte: "), page);
    auto* g = new QVBoxLayout(box);
    g->addWidget(MakeSwitch(&TOptions::ShowMaxHR, QStringLiteral("maximaler Puls"), box));
    g->addWidget(MakeSwitch(&TOptions::ShowMaxSlope, QStringLiteral("maximale Steigung"), box));
    g->addWidget(MakeSwitch(&TOptions::ShowMaxPower, QStringLiteral("maximale Leistung"), box));
    g->addWidget(MakeSwitch(&TOptions::ShowMaxHeight, QStringLiteral("maximale absolute Höhe"), box));
    g->addWidget(MakeSwitch(&TOptions::ShowMaxSpeed, QStringLiteral("maximale Geschwindigkeit"), box));
    g->addWidget(MakeSwitch(&TOptions::ShowMaxCadence, QStringLiteral("maximale Cadence (Trittfrequenz)"), box));
    g->addWidget(MakeSwitch(&TOptions::ShowMaxTemp, QStringLiteral("maximale Temperatur"), box));
    g->addWidget(MakeSwitch(&TOptions::ShowMinTemp, QStringLiteral("minimale Temperatur"), box));
    v->addWidget(box);
    v->addStretch(1);
    return page;
}

QWidget* TfrmOptions::BuildOtherPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // Uses the group's own box as parent for everything inside it, the choice group included, so
    // all of it belongs to the box that is added to the page below.
    auto* wkg = new QGroupBox(QStringLiteral(" Dialog \"Leistungsgewicht\" "), page);
    auto* wv = new QVBoxLayout(wkg);
    wv->addWidget(MakeChoiceGroup(
        TChoice::WKgRelatedTo, QStringLiteral(" Leistung aller Fahrer bezogen auf...  "),
        {QStringLiteral("Fahrergewicht"), QStringLiteral("Fahrer- und Materialgewicht")}, wkg,
        QStringLiteral("Einstellung gilt für ALLE Fahrer und wird für die Berechnung des Leistungsgewichts "
                       "herangezogen.")));
    auto* scale = new QHBoxLayout;
    scale->addWidget(new QLabel(QStringLiteral("Skalierung:    max."), wkg));
    scale->addWidget(MakeEdit(TEdit::WKgMax, wkg));
    scale->addWidget(new QLabel(QStringLiteral("W/kg als Achsenwert"), wkg));
    scale->addStretch(1);
    wv->addLayout(scale);
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(10);
    table->setVerticalSpacing(1);
    table->addWidget(new QLabel(QStringLiteral("Info:"), wkg), 0, 0);
    table->addWidget(new QLabel(QStringLiteral("Fahrergewicht"), wkg), 0, 1);
    table->addWidget(new QLabel(QStringLiteral("Materialgewicht"), wkg), 0, 2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // The cells are created empty, since their texts come from the model in ShowState.
            auto* cell = new QLabel(wkg);
            if (c > 0) cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Stored row by row: rider 2, column 1 has index 2 * 3 + 1 = 7. In the grid the same
            // cell is one row lower, because row 0 holds the headings.
            weightCells_[static_cast<size_t>(r * 3 + c)] = cell;
            table->addWidget(cell, r + 1, c);
        }
    table->setColumnStretch(0, 1);
    wv->addLayout(table);
    v->addWidget(wkg);
    v->addWidget(MakeSwitch(&TOptions::HideStartScreen, QStringLiteral("Startbildschirm ausblenden"), page));
    v->addWidget(MakeSwitch(&TOptions::AutoZoomWindow, QStringLiteral("Zoomausschnitt automatisch einblenden"), page));
    v->addWidget(MakeSwitch(&TOptions::SynchronizeDialogs, QStringLiteral("Synchronität der Tourverzeichnisse"), page,
                            QStringLiteral("Die TUR-Dateiverzeichnisse für Referenzfahrer und Zusatzfahrer werden "
                                           "synchron gehalten.")));
    v->addWidget(MakeSwitch(&TOptions::ShowExtendedHints, QStringLiteral("ausführliche Hinweistexte anzeigen"), page));
    v->addStretch(1);
    return page;
}

// --- the model in the controls -------------------------------------------------------

void TfrmOptions::Fill(int LoadState, const TOptions& Options, const std::array<TBikerInfo, 3>& Riders) {
    // The model has to be filled first, because ShowModel reads everything it displays from there.
    model_.Fill(LoadState, Options, Riders, Now());
    ShowModel();
}

// Fills every control from the model without changing the model: the signals that setting a value
// would emit are either blocked or not connected. Needed after Fill and Reset, where any field may
// have changed; for a single change by the user ShowState is enough.
void TfrmOptions::ShowModel() {
    for (int i = 0; i < optdlg::kEditCount; ++i) {
        const auto e = static_cast<TEdit>(i);
        QLineEdit* edit = Edit(e);
        // An unchanged text is not set again, as setText would move the cursor to the end and
        // clear the field's undo history.
        if (edit->text() != model_.Text(e)) {
            const QSignalBlocker block(edit);
            edit->setText(model_.Text(e));
        }
        SetInvalidLook(edit, model_.Invalid(e));
    }
    for (int r = 0; r < 3; ++r) {
        {
            // Unblocked, setDate would call SetBirthDate through dateChanged and put the date back
            // into the model without its time of day.
            const QSignalBlocker block(birthDates_[static_cast<size_t>(r)]);
            birthDates_[static_cast<size_t>(r)]->setDate(ToQDate(model_.BirthDate(r)));
        }
        const int sex = model_.Choice(optdlg::SexChoice(r));
        // A value other than 0 or 1 leaves the list with nothing selected instead of showing a
        // wrong entry.
        sexLists_[static_cast<size_t>(r)]->setCurrentIndex(sex == 0 || sex == 1 ? sex : -1);
        riderGroups_[static_cast<size_t>(r)]->setTitle(model_.RiderCaption(r));
    }
    for (const auto& [field, box] : switches_) box->setChecked(model_.Check(field));
    for (TChoice c : {TChoice::UsePureRideTime, TChoice::WKgRelatedTo}) {
        QButtonGroup* group = choiceGroups_[static_cast<size_t>(c)];
        const int index = model_.Choice(c);
        // button() returns null for an id no button has, for example 2 in a group of two or a
        // negative index.
        if (QAbstractButton* b = group->button(index)) {
            b->setChecked(true);
        } else {
            // No item selected: the group counts as invalid.
            group->setExclusive(false);
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted while all are cleared and restored afterwards for the next click.
            for (QAbstractButton* button : group->buttons()) button->setChecked(false);
            group->setExclusive(true);
        }
    }
    ShowState();
}

// Shows the outcome of one change. The marks are refreshed for accepted input too, since that is
// how a yellow field becomes plain again. The focus moves only when a user's input was refused and
// the verdict names a field, so accepted typing is not interrupted.
void TfrmOptions::ShowVerdict(const optdlg::TVerdict& Verdict, bool UserChange) {
    for (TEdit e : Verdict.Marked) SetInvalidLook(Edit(e), model_.Invalid(e));
    if (Verdict.Accepted || !UserChange || !Verdict.Focus) return;
    QLineEdit* focus = Edit(*Verdict.Focus);
    focus->setFocus();
    if (Verdict.SelectText) focus->selectAll();
}

// Brings everything that depends on the model's state, but is not itself an input, up to date:
// visible riders, the weight table, the notes, the firmware line and the buttons. Handlers that
// change the model end with it; otherwise OK and Apply would keep the state from before the
// change.
void TfrmOptions::ShowState() {
    for (int r = 0; r < 3; ++r) {
        riderGroups_[static_cast<size_t>(r)]->setVisible(model_.RiderShown(r));
        SetInvalidLook(birthDates_[static_cast<size_t>(r)], model_.BirthDateInvalid(r));
        for (int c = 0; c < 3; ++c) {
            QLabel* cell = WeightCell(r, c);
            cell->setText(c == 0 ? model_.WeightRowCaption(r)
                          : c == 1 ? model_.RiderWeightText(r)
                                   : model_.MaterialWeightText(r));
            // Follows the same test as the rider's group on the first page, so a rider appears in
            // both places or in neither.
            cell->setVisible(model_.RiderShown(r));
        }
    }
    lbNoTour_->setVisible(model_.NoTourNoteShown());
    lbFirmware_->setText(model_.FirmwareText());
    lbFirmware_->setVisible(model_.FirmwareShown());
    // OK and Apply ask the model separately, so one can be enabled while the other is not.
    btnOk_->setEnabled(model_.CanConfirm());
    btnApply_->setEnabled(model_.CanApply());
}

void TfrmOptions::SetInvalidLook(QWidget* Control, bool Invalid) {
    static const QString yellow = QStringLiteral("background-color: #FFFF00;");
    const QString wanted = Invalid ? yellow : QString();
    // This runs for several controls at each keystroke, and setting a style sheet makes Qt work
    // out the control's style again, so an unchanged look is left alone. The empty sheet gives
    // back the normal look.
    if (Control->styleSheet() != wanted) Control->setStyleSheet(wanted);
}

void TfrmOptions::Applied() {
    try {
        // The model is told only after the callback has returned. If the callback throws,
        // model_.Applied() is skipped, the dialog stays open and the error goes to the wide status
        // field.
        if (OnApply) OnApply();
        model_.Applied();
    } catch (const std::exception& e) {
        status_[0]->setText(ErrorText(e));
    }
    ShowState();
}

// Finds the box by comparing member pointers and returns null for an option that has no switch on
// any page.
QCheckBox* TfrmOptions::Switch(bool TOptions::*Field) const {
    for (const auto& [field, box] : switches_)
        if (field == Field) return box;
    return nullptr;
}

// Returns null for an index without a button and for a choice without a group, such as a rider's
// sex, which is kept in a combo box.
QAbstractButton* TfrmOptions::ChoiceButton(TChoice Choice, int Index) const {
    if (QButtonGroup* group = choiceGroups_[static_cast<size_t>(Choice)]) return group->button(Index);
    return nullptr;
}

// --- the command ------------------------------------------------------------------------

void TfrmOptions::Execute(const shell::TWindowContext& c) {
    // The command works as a toggle: called while the dialog is open, it deletes it and returns.
    // The exec() of the earlier call then ends without Accepted.
    if (TfrmOptions* open = c.MainWindow->findChild<TfrmOptions*>()) {
        delete open;
        return;
    }
    // Becomes null by itself when the toggle above deletes the dialog during exec(). The later
    // steps test it before they use the plain pointer d, and the final delete of a null pointer
    // does nothing.
    QPointer<TfrmOptions> dialog;
    try {
        dialog = new TfrmOptions(c.MainWindow);
        // Called for its effect and ahead of Fill, which takes its values from c.Options().
        c.ReadOptions();
        const TTourSlots& tours = *c.Slots;
        TfrmOptions* d = dialog.data();
        // Captures the context by reference and the dialog as a plain pointer. Both last long
        // enough, because the callback is a member of the dialog and c lives until Execute
        // returns, after exec().
        d->OnApply = [&c, d] {
            // Apply changes the options only from kLoadStateRef upwards; in a lower state the
            // callback returns without writing.
            if (c.Slots->LoadState >= kLoadStateRef) c.ChangeOptions([d](TOptions& o) { d->ReadBack(o); });
        };
        d->OnResetChartHeights = c.ResetChartHeights;
        d->Fill(tours.LoadState, c.Options(), {tours.Ref().BikerInfo, tours.Add1().BikerInfo, tours.Add2().BikerInfo});
        // The main window's area in screen coordinates, as the position is worked out for the
        // whole screen. It also stands in for the available area when no screen is known.
        const QRect client(c.MainWindow->mapToGlobal(QPoint(0, 0)), c.MainWindow->size());
        const QScreen* screen = c.MainWindow->screen();
        const QRect area = screen ? screen->availableGeometry() : client;
        d->move(OptionsDialogPosition(client, d->frameGeometry().size(), area));
        // Cancel and the toggle both end here without writing anything back; values already taken
        // over with Apply stay. The test of dialog comes before d is used.
        if (d->exec() == QDialog::Accepted && dialog) c.ChangeOptions([d](TOptions& o) { d->ReadBack(o); });
    } catch (const std::exception& e) {
        c.Messages->ShowMessage(TMessageKind::Error, optdlg::OpenFailureText(MainFormClassName, ErrorText(e)));
    }
    // Reached after an exception as well, so a dialog that was created but could not be filled is
    // removed here too.
    delete dialog.data();
}
