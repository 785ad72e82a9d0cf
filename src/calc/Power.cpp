#include "calc/ConvertFuncs.h"
#include "data/RovantaError.h"

// Placeholder until the calculation is written.
void CalculatePowersAndCED(THacBase&, const TBikerInfo&, TTourInfo&) { throw ERovanta("not implemented"); }
