#pragma once
// What confirmed options do to the loaded tours. The tours are not read
// again: from now on every slot calculates with the new settings (the
// visible range and the block statistics take the pause definition from
// them), and the reference samples are filtered again with the new
// heart-rate limits when those changed.
#include "app/slots/TourSlots.h"
#include "calc/CalcSettings.h"

// The five heart-rate filter values of two settings are the same.
bool SameHeartRateFilter(const TCalcSettings& A, const TCalcSettings& B);

// Gives every slot Calc; with a reference tour loaded and other filter
// values than it had, filters its samples again. True when it did.
// Raises what the filter raises (the settings are taken all the same).
bool FollowCalcSettings(TTourSlots& Slots, const TCalcSettings& Calc);
