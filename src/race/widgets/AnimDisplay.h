#pragma once
// TfrAnimDisplay: the data frame of one rider in the race-mode window, its
// picture and short name over the rows "Ort:", "Höhe:", "Geschw.:" and
// "Puls:", "Leistung:", "Cadence:". Rows can be hidden one by one; while
// the race runs the frame is greyed.
#include <QFrame>
#include <array>

#include "race/RaceBoard.h"

class QLabel;

// The rows in the order of the display switches' table.
enum TAnimRow { arPos, arHeight, arSpeed, arHeartRate, arPower, arCadence, arCount };
using TAnimRows = std::array<bool, arCount>;

class TfrAnimDisplay : public QFrame {
    Q_OBJECT
public:
    TfrAnimDisplay(int Slot, QWidget* Parent);

    void SetRiderName(const QString& ShortName);
    void SetTexts(const TRiderTexts& Texts);
    void SetRowsVisible(const TAnimRows& Rows);
    // Greyed while the race runs; the rider's colour and picture otherwise.
    void SetGreyed(bool Greyed);

    QString Value(TAnimRow Row) const;
    bool RowShown(TAnimRow Row) const;
    bool Greyed() const { return greyed_; }
    QLabel* NameLabel() const { return lbName_; }

private:
    void ApplyColours();

    const int slot_;
    bool greyed_ = false;
    QLabel* imgRider_ = nullptr;
    QLabel* lbName_ = nullptr;
    std::array<QLabel*, arCount> captions_{};
    std::array<QLabel*, arCount> values_{};
    TAnimRows shown_{};
};
