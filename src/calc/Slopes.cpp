#include "calc/ConvertFuncs.h"
#include "data/RovantaError.h"

// Placeholder until the calculation is written.
void CompensateAltitudes(THacBase&) { throw ERovanta("not implemented"); }
void CalculateNetUphillAltDiff(const THacBase&, TTourInfo&, uint8_t) { throw ERovanta("not implemented"); }
void CalculateSlopes(THacBase&, TTourInfo&) { throw ERovanta("not implemented"); }
