#pragma once
// The page "Allgemeine Tourinformationen": the title bar with the tour name,
// seven value panels, the marker list with the notes beside it and the
// detail text area (reInfo). The summary of the reference tour is written
// into these controls by its own filler; this class builds and lays them out.
#include <QWidget>

class QLabel;
class QFrame;
class QTreeWidget;
class QPlainTextEdit;
class QTextEdit;

namespace shell {

class TInfoPage : public QWidget {
    Q_OBJECT
public:
    explicit TInfoPage(QWidget* parent = nullptr);

    QLabel* pnTitle = nullptr;
    QLabel* pnTourDate = nullptr;
    QLabel* lbStartTime = nullptr;
    QLabel* lbStopTime = nullptr;
    QLabel* lbDist = nullptr;
    QLabel* lbUphill = nullptr;
    QLabel* lbRideTime = nullptr;
    QLabel* lbPauseTime = nullptr;
    QLabel* pnAveSpeed = nullptr;
    QLabel* pnTemp = nullptr;
    QLabel* lbCat1 = nullptr;
    QLabel* lbCat2 = nullptr;
    QFrame* pnCategory = nullptr;
    QTreeWidget* lbxMarker = nullptr;
    QPlainTextEdit* mmNotes = nullptr;
    QTextEdit* reInfo = nullptr;
    // Which explanation reInfo shows: 0 none, 10 block, 11 pauses,
    // 12 temperatures, 13 difficulty.
    int InfoTag = 0;

    // Every field back to its design caption, the lists emptied.
    void Clear();

private:
    QFrame* ValuePanel(const QString& name, const QString& header, QLabel* first, QLabel* second);
};

}  // namespace shell
