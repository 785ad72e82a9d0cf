#pragma once
// Which hint the main window shows for the control under the pointer, and
// what the detail area of the information page does meanwhile. The window
// tells what kind of control the pointer rests on and the program's state;
// these rules answer without widgets.
//
// When the pointer rests on a control (after the hint pause):
//   1. no hint while the race animation runs or the cross-hair is active;
//   2. over a summary field whose explanation the detail area does not show
//      yet, that explanation is written first (temperatures only with a
//      tour loaded);
//   3. with extended hints switched on, the controls of the table below get
//      their markup hint in the program's hint window, shown for 8 s (the
//      logo 5 s), the rider and climb hints coming back every 10 s;
//   4. the four charts show no hint while "zusätzliche Auswertung" and
//      "Fenster am Cursor" are both on; the plain hints of the profile,
//      heart-rate and power charts go after 0.5 s, the status bar's after 3 s.
#include <QPointF>
#include <QString>
#include <cstdint>

#include "app/settings/Options.h"
#include "app/charts/Climbs.h"
#include "app/slots/InfoDetails.h"
#include "data/ConvConstTypes.h"

enum class THintTarget : uint8_t {
    Other,  // a control with its plain hint only
    // Controls with an extended hint.
    AnimationButton,
    MoveModeButton,
    UnzoomButton,
    FindNextSlopeButton,
    CategoriesButton,
    ChartToolBar,
    MarkerList,
    Logo,
    RiderName,
    RefWeight,
    AddWeight,
    CategoryBar,  // the category bar over the profile while it is shown
    FitnessChart,
    // Controls with their own hide pause.
    ProfileChart,
    HRChart,
    PowerChart,
    StatusBar,
    // Summary fields with an explanation for the detail area.
    PauseTime,
    Temperature,
    Category,
};

struct THintSituation {
    THintTarget Target = THintTarget::Other;
    bool AnimationRunning = false;
    bool CrosshairActive = false;
    bool ShowExtendedHints = true;
    bool AddInfo = false;          // "zusätzliche Auswertung"
    bool AddInfoAtCursor = false;  // "Fenster am Cursor"
    int LoadState = 0;
    int InfoTag = itNone;  // the explanation the detail area shows
};

constexpr int kExtendedHintHide = 8000;
constexpr int kLogoHintHide = 5000;
constexpr int kHintReshow = 10000;
constexpr int kChartHintHide = 500;
constexpr int kStatusBarHintHide = 3000;

struct THintChoice {
    bool Show = false;         // false: no hint at all
    bool Extended = false;     // the target's markup text in the hint window
    QString PlainText;         // a plain hint in place of the control's own (empty: its own)
    int HideTimeout = -1;      // ms; -1: the application's hide pause
    int ReshowTimeout = 0;     // ms; 0: not shown again by itself
    TInfoTag Detail = itNone;  // explanation to write into the detail area first
};

THintChoice ChooseHint(const THintSituation& Situation);

// What the extended hints insert.
struct THintTextData {
    QString ChartPageCaption;  // marker list
    QString Version;           // logo
    QString RiderName;         // rider name and weights: the slot's rider
    TBikerInfo Biker;
    TRiderOptions RiderOptions;
    bool DetailBandShown = false;  // category bar
    THoveredClimb Climb;
    QPointF TopOfClimb;            // km, m
};

// The markup text of a target with an extended hint; empty for the others.
QString ExtendedHintText(THintTarget Target, const THintTextData& Data);

// The pointer came onto a summary field (the hint changed, before any
// pause): the status bar's panel 0 shows the field's hint and an empty
// detail area gets the field's explanation. Fields that need a tour do
// nothing without one; the pause time shows its hint all the same.
struct TFieldStatusHint {
    bool SetsPanel0 = false;
    QString Panel0;
    TInfoTag Detail = itNone;
};
// FieldHint: the field's hint; TemperatureHeading and TemperatureCaption:
// what the temperature panel's header and value read.
TFieldStatusHint FieldStatusHint(THintTarget Target, int LoadState, bool InfoAreaEmpty, const QString& FieldHint,
                                 const QString& TemperatureHeading, const QString& TemperatureCaption);
