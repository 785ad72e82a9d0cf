#pragma once
// The two markup windows over the charts: the crosshair window (navy, near
// the crosshair's start point, changing sides when the pointer comes into
// it) and the additional information window ("zusätzliche Auswertung",
// following the pointer or standing in a top corner of the chart). Both are
// children of the chart they belong to; mouse moves over them reach that
// chart. Their texts and places come from Crosshair and AddInfoTexts.
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

#include "app/charts/AddInfoTexts.h"
#include "app/charts/Crosshair.h"
#include "markup/widgets/PanelHint.h"

class TChartInteraction;
class TMainCharts;


namespace shell {

class TChartInfoWindows : public QObject {
    Q_OBJECT
public:
    TChartInfoWindows(TMainCharts& Charts, TChartInteraction& Interaction, QObject* Parent = nullptr);
    ~TChartInfoWindows() override;

    // What the additional information window needs from the main window.
    std::function<int()> LoadState;
    std::function<std::array<QString, SlotCount>()> RiderNames;
    // True once after a load or delete: the window fits its height anew.
    std::function<bool()> TakePointerReset;

    // "zusätzliche Auswertung" and "Fenster am Cursor".
    void SetAddInfo(bool On, bool AtCursor);

    // The pointer left the charts (or a button was pressed for the
    // crosshair): the additional information window goes.
    void DestroyAddInfo();

    TPanelHint* CrosshairWindow() const { return crosshairWindow_; }
    TPanelHint* AddInfoWindow() const { return addInfo_; }
    int CrosshairPlacement() const { return placement_; }

private:
    void CrosshairMoved(TChartId Chart, QPoint Pointer);
    void DestroyCrosshairWindow();
    void PointerMoved(TChartId Chart, QPoint Pos);
    void Fill(TPanelHint* Panel, const std::vector<TPanelLine>& Lines);

    TMainCharts& charts_;
    TChartInteraction& interaction_;
    QPointer<TPanelHint> crosshairWindow_;
    int placement_ = TCrosshair::Fresh;
    QPointer<TPanelHint> addInfo_;
    int addInfoChart_ = -1;
    QPoint addInfoCorner_{-1, -1};
    bool addInfoOn_ = false, atCursor_ = false;
};

}  // namespace shell
