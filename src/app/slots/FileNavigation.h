#pragma once
// Previous and next file of a slot's folder, wrapping at both ends, and the
// entries of the recent-file menu. Widget-free: the window forwards the
// commands, the dialogs and boxes are reached through the load commands'
// interfaces.
#include <QString>

#include "app/settings/TurFileList.h"
#include "app/slots/LoadCommands.h"

// Position of the file to load: previous = position - 1 (the last at 0),
// next = position + 1 (the first after the last). Count must be positive.
int NeighbourPosition(int Position, int Count, bool Next);

// Panel 0 text when the slot's current file is not in its list.
QString FileNotInFolderText(int Slot);

// "actPreviousFileExecute()", "actNextAdd1Execute()", ...
QString NavigationCommandName(int Slot, bool Next);

// The file a slot's navigation starts from: the reference dialog's file name
// (it always holds the loaded reference file), a comparison slot's file name.
QString CurrentFileOf(const TTourSlots& Slots, TSlotId Slot);

// The order chosen in the sort-order window of Slot, which remembered
// RememberedLoadState when it opened: an order other than the slot's
// becomes the slot's; when the slot was loaded then, its file list is built
// again in that order for its current file (a failure goes to status panel
// 1); for the reference slot status panel 2 shows "Tour -/-". In every case
// LoadState returns to the remembered value.
void ApplyChosenSortOrder(TTourSlots& Slots, TSlotId Slot, TTURSortOrder Order, int RememberedLoadState,
                          const TErrorLog& Log, IMessageSink& Messages);

class TFileNavigation {
public:
    TFileNavigation(TTourSlots& Slots, TLoadCommands& Loads, ITourSlotView& View, ILoadCommandView& Dialogs,
                    IMessageSink& Messages, const TErrorLog& Log);

    // actPreviousFile, actNextFile and their comparison counterparts.
    void NavigateExecute(TSlotId Slot, bool Next);
    // A recent-file menu entry: loads Path as the reference tour.
    void OpenRecentExecute(const QString& Path);

private:
    // Loads File into Slot the way the navigation does; false when refused.
    bool LoadNeighbour(TSlotId Slot, const QString& File);

    TTourSlots& slots_;
    TLoadCommands& loads_;
    ITourSlotView& view_;
    ILoadCommandView& dialogs_;
    IMessageSink& messages_;
    const TErrorLog& log_;
};
