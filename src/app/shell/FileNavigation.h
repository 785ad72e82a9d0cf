#pragma once
// Previous and next file of a slot's folder list, wrapping at both ends.
#include <QString>

namespace shell {

// Position of the file to load: previous = position - 1 (the last at 0),
// next = position + 1 (the first after the last). Count must be positive.
int NeighbourPosition(int Position, int Count, bool Next);

// Panel 0 text when the slot's current file is not in its list.
QString FileNotInFolderText(int Slot);

// "actPreviousFileExecute()", "actNextAdd1Execute()", ...
QString NavigationCommandName(int Slot, bool Next);

}  // namespace shell
