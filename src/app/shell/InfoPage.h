#pragma once
// The page "Allgemeine Tourinformationen": the title bar with the tour name,
// seven value panels with their headers, the marker list with the notes
// beside it and the info box (reInfo) at the bottom. What the controls show
// is computed without widgets (SummaryPage, MarkerListRows, InfoDetails);
// this class puts it on screen and lays the page out (ArrangeInfoPage).
//
// The detail texts of the info box follow the pointer: when it rests on the
// pause time, the temperature or the difficulty, PointerRests() runs the
// handler OnPointerRests, which by default writes that field's detail text
// into reInfo. The hint system may replace the handler.
#include <QWidget>
#include <array>
#include <functional>

#include "app/slots/InfoDetails.h"
#include "app/slots/SummaryPage.h"

class QLabel;
class QFrame;
class QTreeWidget;
class QPlainTextEdit;
class QTextEdit;

namespace shell {

// Fields of the page that have a detail text (or, for the marker list, the
// block statistics).
enum class TInfoField { PauseTime, Temperature, Category, MarkerList };

class TInfoPage : public QWidget {
    Q_OBJECT
public:
    explicit TInfoPage(QWidget* parent = nullptr);

    QLabel* pnTitle = nullptr;
    // The recording interval of a tour not recorded at 20 s, in the title bar.
    QLabel* lbSampleInterval = nullptr;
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
    QPlainTextEdit* reNote = nullptr;
    QTextEdit* reInfo = nullptr;
    // Which explanation reInfo shows (TInfoTag): 0 none, 10 block,
    // 11 pauses, 12 temperatures, 13 difficulty.
    int InfoTag = 0;

    // Every field back to its design caption, the lists emptied.
    void Clear();
    // The reference tour's page: values, hints, notes and marker rows. The
    // tour and MinPauseTimeDiff (s) are kept for the detail texts.
    void ShowSummary(const TTourInfo& TourInfo, const TSummaryPage& Page, const QStringList& MarkerRows,
                     int MinPauseTimeDiff);
    // The difficulty stars into lbCat1 and lbCat2.
    void ShowStars(const TDifficultyStars& Stars);
    // Clears reInfo and writes the text's lines; InfoTag becomes its tag.
    void ShowInfoText(const TInfoText& Text);
    // The detail text of a field for the shown tour (empty for the marker
    // list, whose block statistics come from elsewhere).
    TInfoText DetailText(TInfoField Field) const;

    // The pointer rests on a field: runs OnPointerRests.
    void PointerRests(TInfoField Field);
    std::function<void(TInfoField)> OnPointerRests;
    // The default handler: writes the field's detail text into reInfo unless
    // it shows it already; nothing without a tour.
    void ShowDetailFor(TInfoField Field);

    // Spreads the value panels over the title's width and splits the lists.
    void ArrangeInfoPage();

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TValuePanel {
        QLabel* Header = nullptr;
        QFrame* Panel = nullptr;
        QLabel* First = nullptr;
        QLabel* Second = nullptr;
    };
    TValuePanel MakePanel(const QString& name, const QString& header, QLabel* first, QLabel* second);
    void PlaceCategoryLabels(int Top1, int Top2);

    std::array<TValuePanel, 7> panels_;
    std::array<int, 2> catTops_{};
    QLabel* lbHdNotes_ = nullptr;
    bool hasTour_ = false;
    TTourInfo tour_;
    TSummaryPage page_;
    int minPauseTimeDiff_ = 300;
};

}  // namespace shell
