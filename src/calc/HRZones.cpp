#include "calc/ConvertFuncs.h"
#include "data/RovantaError.h"

// Placeholder until the calculation is written.
void CalcHRZones(int32_t, int32_t, uint8_t, uint8_t, TDateTime, THRRange&, THRRange&, THRRange&, THRRange&, THRRange&, TDateTime) { throw ERovanta("not implemented"); }
