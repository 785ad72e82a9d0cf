#include "data/SampleInterval.h"

#include <algorithm>

#include "data/Numbers.h"
#include "data/RovantaError.h"

void TSampleIntervalCounter::Add(int64_t Step) {
    ++steps_;
    if (Step >= 1 && Step <= MaxSampleInterval) ++counts_[static_cast<size_t>(Step)];
}

int32_t TSampleIntervalCounter::Interval() const {
    // max_element keeps the first of equal counts: the smaller step.
    const auto most = std::max_element(counts_.begin() + 1, counts_.end());
    return *most > 0 ? static_cast<int32_t>(most - counts_.begin()) : StandardSampleInterval;
}

int32_t TSampleIntervalCounter::IrregularSteps() const {
    const int64_t irregular = steps_ - counts_[static_cast<size_t>(Interval())];
    return static_cast<int32_t>(std::min<int64_t>(irregular, INT32_MAX));
}

int32_t SampleIntervalOf(const TTourInfo& TourInfo) {
    if (TourInfo.SampleInterval < 1 || TourInfo.SampleInterval > MaxSampleInterval)
        throw ERovanta(rtl::SRangeError);
    return TourInfo.SampleInterval;
}

int32_t SetsCovering(int32_t Seconds, int32_t Interval) {
    return std::max<int32_t>(1, (Seconds + Interval - 1) / Interval);
}

int32_t IntervalsNearest(int32_t Seconds, int32_t Interval) {
    return std::max<int32_t>(1, static_cast<int32_t>(RoundHalfEvenInt(static_cast<double>(Seconds) / Interval)));
}

std::string SampleIntervalText(const TTourInfo& TourInfo) {
    // At the usual 20 s a few odd steps (a repeated time, a short gap) are
    // no news for the user; more than 1 % of the steps are.
    const int32_t irregular = TourInfo.IrregularSampleSteps;
    const bool manyIrregular = int64_t{irregular} * 100 > TourInfo.SampleSteps;
    if (TourInfo.SampleInterval == StandardSampleInterval && !manyIrregular) return "";
    std::string text = "Aufzeichnungsintervall: " + std::to_string(TourInfo.SampleInterval) + " s";
    if (irregular == 1) text += " (angenommen, 1 Zeitschritt weicht ab)";
    if (irregular > 1) text += " (angenommen, " + std::to_string(irregular) + " Zeitschritte weichen ab)";
    return text;
}
