#pragma once
// The status bar of the main window: four panels (status/hint, messages,
// position of the tour in its folder, file name) drawn by the window itself
// so that long texts end in "...".
#include <QStatusBar>
#include <QString>
#include <array>
#include <functional>

namespace shell {

// Fits text into a panel of the given width with a margin: a text that is
// too wide keeps as many leading characters as fit before "..." (the one
// that crosses the limit included) and ends in "...".
QString FitPanelText(const QString& text, int panelWidth, int margin,
                     const std::function<int(const QString&)>& width);

// What panels 2 and 3 show for the reference tour.
struct TTourPosition {
    QString Panel0, Panel2, Panel3;
    bool Panel0Changed = false;
};
// Position of refFileName in the reference list (letter case ignored).
TTourPosition DescribeTourPosition(int loadState, const QStringList* refList, const QString& refFileName,
                                   const QString& stored2, const QString& stored3);

class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    static constexpr int kPanelCount = 4;
    QString PanelText(int panel) const { return Texts[panel]; }
    void SetPanelText(int panel, const QString& text);
    int PanelWidth(int panel) const { return Widths[panel]; }
    void SetPanelWidth(int panel, int width);
    // The last panel takes what the others leave of the bar.
    void GiveRestToLastPanel();
    // Panel under a point of the bar, -1 when none.
    int PanelAt(int x) const;

    // ResetStatusBar: "bereit", empty, "<Tour --/-->", "<Filename>".
    void Reset();
    // Panels 2 and 3 are computed by the owner on each repaint.
    std::function<void()> BeforePaint;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<QString, kPanelCount> Texts;
    std::array<int, kPanelCount> Widths{330, 380, 75, 50};
    bool painting_ = false;
};

}  // namespace shell
