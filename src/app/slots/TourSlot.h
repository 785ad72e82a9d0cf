#pragma once
// One of the three tour slots of the main window: the reference tour and the
// two comparison tours. Plain data; the operations on the slots live in
// TTourSlots.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "app/charts/ChartSeries.h"
#include "calc/CalcSettings.h"
#include "data/ConvConstTypes.h"

enum class TSlotId : int { Ref = 0, Add1 = 1, Add2 = 2 };
constexpr std::array<TSlotId, 3> kAllSlots{TSlotId::Ref, TSlotId::Add1, TSlotId::Add2};
inline int SlotIndex(TSlotId id) { return static_cast<int>(id); }
inline bool SlotLoaded(int LoadState, TSlotId id) { return SlotLoaded(LoadState, SlotIndex(id)); }

// LoadState values: nothing loaded, reference, + comparison 1, + comparison 2;
// -10 while a sort-order window is open (that window saves and restores it).
constexpr int kLoadStateNone = 0;
constexpr int kLoadStateRef = 10;
constexpr int kLoadStateAdd1 = 20;
constexpr int kLoadStateAdd2 = 30;
constexpr int kLoadStateSortWindow = -10;

struct TTourSlot {
    // Full path of the loaded TUR file; set by the command that loaded the
    // slot once the load returned without an exception.
    QString FileName;

    // The tour as read and derived.
    THacBase HacBase;
    TTourInfo TourInfo;
    TBikerInfo BikerInfo;
    // The calculation settings of the tour: those it was read with, after
    // confirmed options the new ones (FollowCalcSettings).
    TCalcSettings CalcSettings;

    // The visible chart range; at load copies of the whole tour, later
    // replaced by the section statistics.
    THacBase VisibleHacBase;
    TTourInfo VisibleTourInfo;
    TBikerInfo VisibleBikerInfo;
    // The visible copies as a load leaves them: the whole tour.
    void CopyToVisible() {
        VisibleHacBase = HacBase.Copy();
        VisibleTourInfo = TourInfo;
        VisibleBikerInfo = BikerInfo;
    }

    // The samples as they were before the profile was mirrored, and whether
    // HacBase holds them mirrored now. A tour loaded while the view is
    // mirrored is not mirrored and keeps no backup.
    THacBase MirrorBackup;
    bool SamplesMirrored = false;

    // TUR files of the folder of the loaded file, for previous/next, in
    // the slot's sort order (0 tour date .. 4 file name).
    QStringList TURFileList;
    uint8_t SortOrder = 0;
};
