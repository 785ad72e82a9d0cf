/*
 * Turns a step of the race into what the window shows, without keeping any state. RankRiders makes
 * leads in seconds, ranks and gaps from a step; LayoutRankPanels turns the gaps into pixel
 * positions through LargestSpacing and PanelSpacing. RiderTexts and LiveValues both look up the
 * rider's current sample with SampleOf, one for text rows and the other for numbers, and fall back
 * to placeholders or -1 without one.
 */
#include "race/RaceBoard.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/common/DisplayText.h"
#include "app/settings/RiderNames.h"

QString RiderShortName(const TBikerInfo& BikerInfo) {
    const QString last = TourText(BikerInfo.LastName);
    if (IsBlankName(BikerInfo.FirstName)) return last;
    // Trimmed before the first letter is taken, or a leading space would become the initial.
    return last + QLatin1Char(' ') + TourText(BikerInfo.FirstName).trimmed().left(1) + QLatin1Char('.');
}

QString RaceTimeText(int Seconds) {
    // 90061 seconds give 25 : 01 : 01 h; a negative duration shows as zero.
    const int s = std::max(Seconds, 0);
    return QStringLiteral("%1 : %2 : %3 h")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString RaceTimeText(TDateTime Duration) {
    // A TDateTime counts days; rounding keeps a product just below a whole second from losing that
    // second.
    return RaceTimeText(static_cast<int>(std::lround(Duration * SecsPerDay)));
}

// --- ranking ---------------------------------------------------------------------

TRanking RankRiders(const TAnimStep& Step, int LoadState) {
    TRanking r;
    const int riders = LoadState >= 30 ? 3 : LoadState >= 20 ? 2 : LoadState >= 10 ? 1 : 0;
    for (int slot = 1; slot < riders; ++slot) {
        const TRiderStep& s = Step.Riders[static_cast<size_t>(slot)];
        const int gap = static_cast<int>(std::lround(s.Time * SecsPerDay));
        // A level rider counts as 0 whatever Time holds, since ComputeStep also stores the ride
        // time there. Slot 0 keeps its lead of 0 and so takes part in the ranking.
        r.Lead[static_cast<size_t>(slot)] = s.Lead == LeadAhead ? gap : s.Lead == LeadBehind ? -gap : 0;
    }
    // The distinct leads from the largest down are the ranks.
    std::vector<int> leads(r.Lead.begin(), r.Lead.begin() + riders);
    // Leads 0, 40 and -20 sort to 40, 0, -20: the ranks by slot are 1, 0, 2 and the gaps 40 and
    // 20. With 0, 0 and -20 the ranks are 0, 0, 1 and the one gap is 20.
    std::sort(leads.begin(), leads.end(), std::greater<>());
    leads.erase(std::unique(leads.begin(), leads.end()), leads.end());
    r.Ranks = static_cast<int>(leads.size());
    for (int slot = 0; slot < riders; ++slot)
        r.Rank[static_cast<size_t>(slot)] = static_cast<int>(
            std::find(leads.begin(), leads.end(), r.Lead[static_cast<size_t>(slot)]) - leads.begin());
    for (int i = 0; i + 1 < r.Ranks; ++i) r.Gap[static_cast<size_t>(i)] = leads[i] - leads[i + 1];
    return r;
}

int PanelSpacing(int GapSeconds, int Largest) {
    const int g = std::max(GapSeconds, 0) / 10;
    int spacing = g;
    // The floors keep the spacing from shrinking where the factor drops: g 13 gives 130, g 14
    // max(126, 130) = 130. A gap of 150 s has g 15 and gets 135 pixels if Largest allows.
    if (g >= 2 && g <= 8)
        spacing = 80;
    else if (g >= 9 && g <= 13)
        spacing = 10 * g;
    else if (g >= 14 && g <= 17)
        spacing = std::max(9 * g, 130);
    else if (g >= 18 && g <= 40)
        spacing = std::max(6 * g, 165);
    else if (g >= 41 && g <= 100)
        spacing = std::max(3 * g, 240);
    else if (g >= 101 && g <= 255)
        spacing = Largest;
    // At least one pixel even when Largest is zero or negative, as with panels wider than the
    // area.
    return std::max(std::min(spacing, Largest), 1);
}

int LargestSpacing(int AreaWidth, int PanelWidths) {
    const int half = (AreaWidth - PanelWidths) / 2;
    return half > AreaWidth / 2 - 10 ? 130 : half;
}

TRankLayout LayoutRankPanels(const TRanking& Ranking, QSize AreaSize, const std::array<QSize, 3>& PanelSizes) {
    TRankLayout l;
    l.Count = std::clamp(Ranking.Ranks, 0, 3);
    int widths = 0;
    for (int i = 0; i < l.Count; ++i) widths += PanelSizes[static_cast<size_t>(i)].width();
    const int largest = LargestSpacing(AreaSize.width(), widths);
    // Works from the right edge leftwards: in 800 pixels, with panels 100 wide and a first spacing
    // of 135, panel 0 starts at 700 and panel 1 at 465.
    int right = AreaSize.width();
    for (int i = 0; i < l.Count; ++i) {
        const QSize size = PanelSizes[static_cast<size_t>(i)];
        if (i > 0) {
            const int spacing = PanelSpacing(Ranking.Gap[static_cast<size_t>(i - 1)], largest);
            l.Spacing[static_cast<size_t>(i - 1)] = spacing;
            right -= spacing;
        }
        l.Panels[static_cast<size_t>(i)] =
            QRect(right - size.width(), (AreaSize.height() - size.height()) / 2, size.width(), size.height());
        right -= size.width();
    }
    return l;
}

// --- data frames -------------------------------------------------------------------

namespace {

const THacSet* SampleOf(const TRiderStep& Rider, const THacBase& Processed) {
    if (Rider.SampleIndex < 0 || Processed.empty()) return nullptr;
    return &Processed[static_cast<size_t>(std::min(Rider.SampleIndex, Processed.High()))];
}

QString WithUnit(const QString& Value, const char* Unit) { return Value + QLatin1Char(' ') + QLatin1String(Unit); }

}  // namespace

TRiderTexts PlaceholderTexts() {
    return {QStringLiteral("--,-- km"), QStringLiteral("--- hm"),  QStringLiteral("--,- km/h"),
            QStringLiteral("--- bpm"),  QStringLiteral("--- W"), QStringLiteral("--- rpm")};
}

TRiderTexts RiderTexts(int Slot, const TRiderStep& Rider, const THacBase& Processed) {
    TRiderTexts t = PlaceholderTexts();
    // A comparison rider's Distance is a gap, so its sign is written apart and the number
    // unsigned.
    if (Slot == 0)
        t.Pos = WithUnit(FixedText(Rider.Distance, 2), "km");
    else
        t.Pos = DifferenceSign(Rider.Distance) + QLatin1Char(' ') + WithUnit(FixedText(std::fabs(Rider.Distance), 2), "km");
    t.Height = WithUnit(FixedText(Rider.Altitude, 0), "hm");
    if (const THacSet* s = SampleOf(Rider, Processed)) {
        t.HeartRate = WithUnit(QString::number(s->HeartRate), "bpm");
        t.Power = WithUnit(FixedText(std::max(Pges(*s), 0.0), 0), "W");
        t.Speed = WithUnit(FixedText(s->dSpeed, 1), "km/h");
        t.Cadence = WithUnit(FixedText(s->dCadence, 0), "rpm");
    }
    return t;
}

TLiveValues LiveValues(const TRiderStep& Rider, const THacBase& Processed) {
    TLiveValues v;
    const THacSet* s = SampleOf(Rider, Processed);
    if (!s) return v;
    v.HasSample = true;
    v.Cadence = static_cast<int>(std::lround(s->dCadence));
    v.HeartRate = s->HeartRate;
    v.Speed = s->dSpeed;
    v.Power = std::max(Pges(*s), 0.0);
    if (s->TempValid) v.Temperature = s->dTemperature;
    v.Km = s->dDistance;
    return v;
}
