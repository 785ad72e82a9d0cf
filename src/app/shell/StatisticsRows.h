#pragma once
// The statistics of the visible km range above the charts: one row per
// loaded slot (pnGraphData, pnGraphDataAdd1, pnGraphDataAdd2) with eleven
// value panels. Their values come from the range statistics; this class
// builds the rows with their placeholders and hints.
#include <QFrame>
#include <QLabel>
#include <array>

#include "app/shell/ValuePanel.h"
#include "app/slots/StatisticsTexts.h"

namespace shell {

// The value panels of a row, in row order.
using ::TStatPanel;
using enum ::TStatPanel;

struct TStatisticsRow {
    QFrame* Row = nullptr;
    QLabel* Caption = nullptr;
    std::array<TValuePanel*, spCount> Panels{};
};

class TStatisticsRows : public QFrame {
    Q_OBJECT
public:
    explicit TStatisticsRows(QWidget* parent = nullptr);

    std::array<TStatisticsRow, 3> Rows;
    // The texts and hints of a row; a panel without text keeps what it shows,
    // one without hint its hint.
    void ShowRow(int slot, const TRowTexts& texts);
    void ShowPanel(int slot, TStatPanel panel, const TPanelText& text);
    // Height of rows * one row; the comparison rows follow their flags.
    void ShowRows(int rows, bool add1, bool add2);
    int RowHeight() const { return rowHeight_; }

private:
    int rowHeight_ = 26;
};

}  // namespace shell
