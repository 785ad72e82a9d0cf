#pragma once
// The rider's power model: gravity, air and rolling resistance, and the
// metabolic energy of the mechanical work. One place for the constants and
// the formulas, used by the tour calculations and the power calculator.

namespace PowerModel {

constexpr double Gravity = 9.81;                 // m/s²
constexpr double RollingResistance = 0.0051;     // coefficient of the tyres
// Half the air density times drag coefficient times frontal area:
// 0.5 * 1.205 * 0.9 * 0.45, in W per (m/s)³.
constexpr double AirResistanceFactor = 0.2440125;
constexpr double Efficiency = 0.23;              // of the human body, 23 %

// Power of lifting total mass MassKg by AltitudeDiff metres in Seconds.
inline double ClimbPower(double AltitudeDiff, double MassKg, double Seconds) {
    return AltitudeDiff * Gravity * MassKg / Seconds;
}
// Power against the air at SpeedMs (m/s); keeps the sign of the speed.
inline double AirPower(double SpeedMs) { return SpeedMs * SpeedMs * SpeedMs * AirResistanceFactor; }
// Power against rolling resistance at SpeedMs (m/s).
inline double RollPower(double SpeedMs, double MassKg) {
    return SpeedMs * MassKg * RollingResistance * Gravity;
}

// Energy expenditure in kJ of riding Seconds at AvePower watts.
inline double CEDFromPower(double AvePower, double Seconds) { return AvePower * Seconds / Efficiency / 1000; }
// Mechanical work in J behind an energy expenditure CED (kJ).
inline double WorkFromCED(double CED) { return CED * 1000 * Efficiency; }

}  // namespace PowerModel
