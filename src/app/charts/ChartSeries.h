#pragma once
// The series of the four main charts as data. The charts only draw them; every
// operation on "a series" (first visible point, nearest point, moving curves,
// statistics) works on these lists.
//
// x is always km. A point whose colour is the chart's background colour hides
// the segment that ends at it: that is how gaps are drawn.
#include <QColor>
#include <QString>
#include <array>
#include <vector>

// The four charts, top to bottom.
enum TChartId { ctMain = 0, ctHR = 1, ctPower = 2, ctFitness = 3 };
constexpr int ChartCount = 4;

// Tour slots: the reference tour and the two comparison tours.
constexpr int SlotRef = 0;
constexpr int SlotAdd1 = 1;
constexpr int SlotAdd2 = 2;
constexpr int SlotCount = 3;
// The program's load state counts the loaded slots in tens: 10 the
// reference, 20 also comparison 1, 30 both comparisons.
constexpr bool SlotLoaded(int LoadState, int Slot) { return LoadState >= 10 * (Slot + 1); }

enum class TSeriesKind {
    Area,            // filled down to the bottom of the chart, no pointers
    Line,            // per-point colours, gaps
    FastLine,        // one colour, no gaps
    LabelledPoints,  // pointers with text labels and arrows
    Points,          // pointers only
};

// Which vertical axis a series belongs to. Both: the left and the right axis
// show the same scale.
enum class TAxisSide { Left, Right, Both };

struct TSeriesPoint {
    double X = 0;  // km
    double Y = 0;
    QColor Color;
    QString Label;  // only for labelled points
    bool operator==(const TSeriesPoint&) const = default;
};

struct TChartSeries {
    QString Name;               // e.g. "srProfile"
    TSeriesKind Kind = TSeriesKind::Line;
    int Slot = SlotRef;
    QColor Color;               // the series' own colour
    QColor ArrowColor;          // labelled points: colour of the label arrows
    QColor LabelTextColor = Qt::black;
    // Labelled points: the label's frame, the arrow's width and length, the
    // label font (0 px: the chart's), and a small cross instead of a dot.
    QColor LabelFrameColor{0x60, 0x60, 0x60};
    int ArrowWidth = 1;
    int ArrowLength = 12;
    int LabelPixelSize = 0;
    bool ItalicLabels = false;
    bool CrossPointer = false;
    int PenWidth = 1;
    TAxisSide Axis = TAxisSide::Left;
    bool Active = true;         // shown (visibility rules)
    bool IsTrend = false;       // filled as a trend line
    std::vector<TSeriesPoint> Points;

    void Clear() { Points.clear(); }
    void Add(double x, double y, const QColor& c, const QString& label = {}) {
        Points.push_back(TSeriesPoint{x, y, c, label});
    }
    bool IsEmpty() const { return Points.empty(); }
};

// Indices of the series within their chart; the order is fixed.
namespace sr {
// ctMain
constexpr int Profile = 0, MarkerRef = 1, SlopeRef = 2;
constexpr int ProfileAdd1 = 3, MarkerAdd1 = 4, SlopeAdd1 = 5;
constexpr int ProfileAdd2 = 6, MarkerAdd2 = 7, SlopeAdd2 = 8;
constexpr int MarkerInfosRef = 9, MarkerInfosAdd1 = 10, MarkerInfosAdd2 = 11;
constexpr int MainCount = 12;
// ctHR, ctPower, ctFitness: index = slot; the reference trend behind them.
constexpr int HRRefTrend = 3, HRCount = 4;
constexpr int PowerRefTrend = 3, PowerCount = 4;
constexpr int FitnessCount = 3;

constexpr int ProfileOf(int slot) { return 3 * slot; }
constexpr int MarkerOf(int slot) { return 3 * slot + 1; }
constexpr int SlopeOf(int slot) { return 3 * slot + 2; }
constexpr int MarkerInfosOf(int slot) { return 9 + slot; }
}  // namespace sr

// Title line of a chart (messages such as "Keine Werte berechenbar").
struct TChartTitle {
    QString Text;
    bool Visible = false;
};

// All series of the four charts, in their fixed order, with each chart's
// background colour (the gap colour) and title.
struct TChartSet {
    std::array<std::vector<TChartSeries>, ChartCount> Charts;
    std::array<QColor, ChartCount> Background{Qt::white, Qt::white, Qt::white, Qt::white};
    std::array<TChartTitle, ChartCount> Titles;

    TChartSet();  // creates every series with its kind, colour, width and axis

    TChartSeries& Series(TChartId chart, int index) { return Charts[chart][static_cast<size_t>(index)]; }
    const TChartSeries& Series(TChartId chart, int index) const {
        return Charts[chart][static_cast<size_t>(index)];
    }
    // Empties every series of every chart.
    void ClearAll();
    // Empties every series of one slot (profile, marker, slope, extreme
    // values, heart rate, power, effectiveness; the reference also its trends).
    void ClearSlot(int slot);
};

// Slot colours of the comparison tours.
inline const QColor Add1Colour{0xFF, 0x80, 0x00};
inline const QColor Add2Colour{0x00, 0x00, 0xFF};

// True when the point hides the segment that ends at it.
inline bool IsGapPoint(const TSeriesPoint& p, const QColor& background) { return p.Color == background; }
