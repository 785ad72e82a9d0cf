#include "calc/ConvertFuncs.h"
#include "data/RovantaError.h"

// Placeholder until the calculation is written.
void FilterInvalidTemperatures(THacBase&, TTourInfo&) { throw ERovanta("not implemented"); }
void DeleteZeroSpeeds(THacBase&, TTourInfo&, int32_t) { throw ERovanta("not implemented"); }
void FilterInvalidHeartRates(THacBase&, TTourInfo&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) { throw ERovanta("not implemented"); }
