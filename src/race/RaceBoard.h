#pragma once
// What the race-mode window shows of a step, decided without widgets: the
// ranking and the places of the rank panels, the race time, the rows of the
// riders' data frames and the live values for the analysis windows.
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

#include "data/ConvConstTypes.h"
#include "race/RaceCourse.h"

// LastName + " " + the first letter of FirstName + "."; the last name alone
// when there is no first name.
QString RiderShortName(const TBikerInfo& BikerInfo);

// "hh : mm : ss h" of a duration; the hours go on beyond 24.
QString RaceTimeText(TDateTime Duration);
QString RaceTimeText(int Seconds);

// --- ranking ---------------------------------------------------------------------

constexpr int NoRank = 3;

struct TRanking {
    // 0 first, 1 second, 2 third; NoRank for a rider not in the race.
    std::array<int, 3> Rank{NoRank, NoRank, NoRank};
    // Lead over Ref in s: positive ahead, negative behind, Ref 0.
    std::array<int, 3> Lead{};
    int Ranks = 0;  // ranks held
    // Time between rank r and rank r + 1 (the difference of their leads).
    std::array<int, 2> Gap{};
};

// Riders with the same lead share a rank.
TRanking RankRiders(const TAnimStep& Step, int LoadState);

// Pixels between two neighbouring rank panels for a time difference.
int PanelSpacing(int GapSeconds, int Largest);
// The largest spacing: half of what the panels in use leave of the area, or
// 130 when that is more than half the area minus 10.
int LargestSpacing(int AreaWidth, int PanelWidths);

struct TRankLayout {
    int Count = 0;                 // panels in use
    std::array<QRect, 3> Panels;   // rank 0 at the right edge
    std::array<int, 2> Spacing{};  // between panel r and r + 1
};
// Places the panels of the ranks held (PanelSizes per rank) in an area of
// AreaSize, vertically centred.
TRankLayout LayoutRankPanels(const TRanking& Ranking, QSize AreaSize, const std::array<QSize, 3>& PanelSizes);

// --- data frames -------------------------------------------------------------------

struct TRiderTexts {
    QString Pos, Height, Speed, HeartRate, Power, Cadence;
    bool operator==(const TRiderTexts&) const = default;
};
// What a frame shows before the race.
TRiderTexts PlaceholderTexts();
// The rows of Slot's frame after a step; the values of the sample come from
// the rider's processed tour at the step's index (its last sample when the
// index lies beyond it).
TRiderTexts RiderTexts(int Slot, const TRiderStep& Rider, const THacBase& Processed);

// --- live values for the analysis windows -----------------------------------------------

struct TLiveValues {
    bool HasSample = false;  // false: every value -1
    int Cadence = -1;        // rpm, rounded
    int HeartRate = -1;      // bpm
    double Speed = -1;       // km/h
    double Power = -1;       // W, 0 if negative
    std::optional<double> Temperature;  // only a valid one
    double Km = -1;          // where the sample lies on the tour
};
TLiveValues LiveValues(const TRiderStep& Rider, const THacBase& Processed);
