#pragma once
// What the two halves of TfrmAnimate share: its sizes, its settings'
// section and the colour of a label's text.
#include <QColor>
#include <QString>
#include <QWidget>

namespace animform {

const QString kSection = QStringLiteral("ANIMATION");
const QString kPositionKey = QStringLiteral("frmAnimate");
constexpr int kMinWidth = 868, kMaxHeight = 250;
constexpr int kRankingHeight = 80, kDataHeight = 90;
constexpr int kReplayBlinkMs = 500;
const QString kStartText = QStringLiteral("00 : 00 : 00 h");

inline bool InRace(int Slot, int LoadState) { return LoadState >= 10 + 10 * Slot; }

inline void SetTextColour(QWidget* W, const QColor& Colour) {
    QPalette pal = W->palette();
    pal.setColor(QPalette::WindowText, Colour);
    W->setPalette(pal);
}

}  // namespace animform
