#pragma once
// How windows other than the main window learn that the tours, the visible
// range or the options changed: each subscribes to the notices it needs and
// reads the rest from the slots it was given. Adding a window touches only
// the window and its subscription.
#include <array>

#include "app/common/Notifier.h"
#include "app/slots/TourSlot.h"

// First x value of a slot's profile series minus its first sample's distance,
// per slot; 0 for a slot that is not counted as loaded.
using TShiftOffsets = std::array<double, 3>;

struct TSlotsChange {
    enum TKind {
        RefShown,    // a reference tour was loaded or mirrored; comparison tours are gone
        AddLoaded,   // comparison tour Slot was loaded
        AddDeleted,  // comparison tour Slot no longer counts as loaded
    };
    TKind Kind = RefShown;
    TSlotId Slot = TSlotId::Ref;
    int LoadState = 0;
    // Shift of each loaded slot at the time of the change.
    TShiftOffsets Shifts{};
};

struct TSessionEvents {
    TNotifier<TSlotsChange> SlotsChanged;
    // The visible km range and its copies of the samples were recomputed.
    TNotifier<> VisibleRangeChanged;
    // The options were read anew or confirmed.
    TNotifier<> OptionsChanged;
    // The user changed the total weight of a slot's rider; the powers of the
    // tour were computed anew.
    TNotifier<TSlotId> RiderWeightChanged;
};
