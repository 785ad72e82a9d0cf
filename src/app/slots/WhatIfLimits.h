#pragma once
// The limits of the rider strip's edits, as the strip creates them: the
// total weight and the three what-if questions (both ways from zero).
constexpr int TotalWeightMin = 30;   // kg
constexpr int TotalWeightMax = 130;  // kg
constexpr int WeightChangeLimit = 50;  // kg
constexpr int TimeChangeLimit = 59;    // minutes
constexpr int MoreWattsLimit = 300;    // W
