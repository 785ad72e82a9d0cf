#pragma once
// The ranking area of the race-mode window: on the road to the finish at
// the right, one panel per rank held with the pictures and short names of
// its riders, the leader's panel at the right edge, and between two panels
// the time between them. The places come from LayoutRankPanels.
#include <QPixmap>
#include <QWidget>
#include <array>

#include "race/RaceBoard.h"

class TRankingArea : public QWidget {
    Q_OBJECT
public:
    explicit TRankingArea(QWidget* Parent);

    void SetRiders(const std::array<QString, 3>& ShortNames);
    // No ranking until the first step.
    void Clear();
    void ShowRanking(const TRanking& Ranking);

    const TRanking& Ranking() const { return ranking_; }
    const TRankLayout& Layout() const { return layout_; }
    bool HasRanking() const { return shown_; }
    // The riders of a rank, in slot order.
    std::vector<int> RidersOf(int Rank) const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    QSize PanelSize(int Rank) const;
    void Relayout();

    std::array<QString, 3> names_;
    std::array<QPixmap, 3> pictures_;
    TRanking ranking_;
    TRankLayout layout_;
    bool shown_ = false;
};
