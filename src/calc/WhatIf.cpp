#include "calc/ConvertFuncs.h"
#include "data/RovantaError.h"

// Placeholder until the calculation is written.
void WhatIfLessWeight(THacBase&, TBikerInfo&, int32_t, double&) { throw ERovanta("not implemented"); }
void WhatIfLessRideTime(THacBase&, TBikerInfo&, TTourInfo&, TDateTime, bool, double&) { throw ERovanta("not implemented"); }
void WhatIfMorePower(THacBase&, TBikerInfo&, TTourInfo&, double, TDateTime&) { throw ERovanta("not implemented"); }
