#include "data/TurReader.h"

#include "data/RovantaError.h"

// Placeholder until the reader is written.
std::string ReadStreamLine(TTurStream&) { throw ERovanta("not implemented"); }
void ExtractTURFile(const std::string&, THacBase&, TTourInfo&, TBikerInfo&, bool, const TCalcSettings&) {
    throw ERovanta("not implemented");
}
