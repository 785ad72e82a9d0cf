/*
 * Copies the program options and view switches the chart series need into one TChartSeriesOptions,
 * with the time handed in by the caller.
 */
#include "app/charts/ChartOptions.h"

TChartSeriesOptions ChartOptionsFrom(const TOptions& o, TDateTime now, bool refTrend, bool addTrend,
                                     bool filtered) {
    TChartSeriesOptions c;
    // Riders must hold at least one entry. Pulse limits, sex and birth date come from this rider
    // alone, so comparison riders do not influence the zones.
    const TRiderOptions& rider = o.Riders[0];
    c.ZoneMaxPulse = rider.MaxPulse;
    c.ZoneRestPulse = rider.RestPulse;
    c.ZoneSex = rider.Sex;
    c.ZoneBirthDate = rider.BirthDate;
    c.HRZoneCalcType = o.HRZoneCalcType;
    c.Now = now;
    c.RefTrendLines = refTrend;
    c.AddTrendLines = addTrend;
    c.FilteredHRView = filtered;
    c.MinSlopeAxisValue = o.MinSlopeAxisValue;
    c.MaxSlopeAxisValue = o.MaxSlopeAxisValue;
    c.MinHRAxisValue = o.MinHRAxisValue;
    c.MaxHRAxisValue = o.MaxHRAxisValue;
    c.MinPowerAxisValue = o.MinPowerAxisValue;
    c.MaxPowerAxisValue = o.MaxPowerAxisValue;
    c.MinFitnessAxisValue = o.MinFitnessAxisValue;
    c.MaxFitnessAxisValue = o.MaxFitnessAxisValue;
    c.ShowGridLines = o.ShowGridLines;
    return c;
}
