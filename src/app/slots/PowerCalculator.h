#pragma once
// The power calculator without its window: the texts of its edits, the
// formula labels with the entered values put in, and the climbing, air and
// rolling powers of the rider's power model with their sum. The window
// copies the edits' texts in, calls the change handling and shows what
// comes out.
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "app/settings/WindowSettings.h"
#include "data/DateTimeUtils.h"

namespace calctext {
inline const QString StepFailed = QStringLiteral("Punkt als Trennzeichen verwendet?");
inline const QString IniReadFailed =
    QStringLiteral("Ini-File wurde nicht korrekt ausgelesen!\n\rVerwende default-Werte...");
inline const QString OpenFailed = QStringLiteral("Calculator-Fenster konnte nicht erstellt werden!\r\nReason: ");
inline const QString NoValue = QStringLiteral("---");
// The hints of the three formula rows: tool tip | status bar.
inline const QString ClimbHint =
    QStringLiteral("P = (m*g*h)/t     (z.B.: Psteig = deltah * 9.81 * m / 20sec)|P = (m*g*h)/t");
inline const QString AirHint =
    QStringLiteral("P = 0.5 * 1.205 * 0.9 * 0.45 * v^3|P = 0.5 * 1.205 * 0.9 * 0.45 * v^3");
inline const QString RollHint = QStringLiteral("P = 9.81 * 0.0051 * v * m|P = 9.81 * 0.0051 * v * m");
}  // namespace calctext

// The items of the speed unit list. The speed is always read as km/h; the
// unit changes only the text of the speed labels.
const QStringList& PowerCalcSpeedUnits();

// The texts the edits start with: the settings of "CALC_CFG", or, when the
// file could not be read or names no unit of the list, the fallback values
// (the time field then holds "40") and ReadFailed.
struct TPowerCalcStart {
    TPowerCalcSettings Fields;
    bool ReadFailed = false;
};
TPowerCalcStart PowerCalcStartFields(const QString& IniPath);

// Where the calculator opens: the x of its right edge, 10 pixels left of the
// main window's right edge (of the screen's, when the main window reaches
// beyond it), and the y of its top, 20 pixels below the top of the screen.
QPoint PowerCalcAnchor(const QRect& MainWindow, const QRect& Screen);

// A power as the result fields show it: one decimal, at most 6 significant
// digits, the point as decimal separator.
QString PowerResultText(double Watts);

// A time difference as typed: "hh:mm:ss" or "hh:mm" (or a date with a time),
// none when it is no time.
std::optional<TDateTime> ReadTimeDiff(const QString& Text);
// A speed with the point as decimal separator; none for anything else.
std::optional<double> ReadPointNumber(const QString& Text);

class TPowerCalculator {
public:
    // What the edits hold (leMass, leHeight1, leHeight2, leSpeed,
    // leTimeDiff) and the unit list's item.
    TPowerCalcSettings Fields;

    // The formula labels.
    QString SteigDiff = calctext::NoValue, SteigMass = calctext::NoValue, SteigTime = calctext::NoValue;
    QString LuftSpeed = QStringLiteral("--- km/h"), RollSpeed = QStringLiteral("--- km/h");
    QString RollMass = calctext::NoValue;
    // The result fields.
    QString PSteig, PLuft, PRoll, PSum;
    // The time or the speed field is shown yellow: its text is the cause of
    // a failed step.
    bool TimeInvalid = false, SpeedInvalid = false;

    // Set while the window fills its fields: changes update the labels only.
    bool Initializing = false;
    // The mass last taken over.
    uint16_t Mass = 0;
    // The altitudes as the altitude handling last read them.
    int32_t Height1 = 0, Height2 = 0;

    // A step of the calculation failed: the text for status panel 0. A
    // later successful run does not take it back.
    std::function<void(const QString&)> ShowStatus;

    // Showing the window with its first field texts: the labels are filled,
    // then the powers computed. A mass that is no whole number from 0 to
    // 65535 raises the conversion's error; nothing is computed then.
    void Show(const TPowerCalcSettings& Start);

    // The change handlings of the edits; each recalculates unless
    // Initializing. An altitude that is no whole number becomes 500.
    void MassChanged();
    void HeightsChanged();
    void TimeChanged();
    void SpeedChanged();

    void Recalculate();

    // The main window hands over the reference rider's total weight; 0 and
    // the weight last taken over change nothing. True when taken over.
    bool SetMass(int Weight);

private:
    // The time field read: its whole seconds, 0 when it is no time.
    int64_t ReadTime();
    void Failed(double& Value);
};
