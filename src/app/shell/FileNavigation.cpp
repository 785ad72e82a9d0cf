/*
 * Works out the neighbour in a slot's file list and the texts that go with the navigation.
 */
#include "app/shell/FileNavigation.h"

namespace shell {

// With 5 files, next after 4 is 0 and previous before 0 is 4. A position of -1 leads to the first
// or the last file.
int NeighbourPosition(int Position, int Count, bool Next)
{
    if (Next)
        return Position >= Count - 1 ? 0 : Position + 1;
    return Position <= 0 ? Count - 1 : Position - 1;
}

QString FileNotInFolderText(int Slot)
{
    switch (Slot) {
    case 0:
        return QStringLiteral("Momentan geöffnete TUR-Datei nicht im akt. Verzeichnis gefunden!");
    case 1:
        return QStringLiteral("Geöffnete Zusatz1-TUR-Datei nicht im akt. Verzeichnis gefunden!");
    default:
        return QStringLiteral("Geöffnete Zusatz2-TUR-Datei nicht im akt. Verzeichnis gefunden!");
    }
}

// Slot 0 is called "File", the others "Add" with their number: slot 2 backwards gives
// "actPreviousAdd2Execute()".
QString NavigationCommandName(int Slot, bool Next)
{
    const QString direction = Next ? QStringLiteral("Next") : QStringLiteral("Previous");
    const QString what = Slot == 0 ? QStringLiteral("File") : QStringLiteral("Add%1").arg(Slot);
    return QStringLiteral("act") + direction + what + QStringLiteral("Execute()");
}

}  // namespace shell
