#pragma once
// The strip above the page control (pnWhatIf): one rider panel per loaded
// slot with the rider's name, total weight and energy; the reference panel
// also holds the three what-if questions. The logo fills the rest of the
// strip; while no tour is loaded it slides in from the left.
#include <QFrame>
#include <array>

class QLabel;
class QLineEdit;
class QSpinBox;
class QTimer;
class QToolButton;

namespace shell {

class TLogo : public QWidget {
    Q_OBJECT
public:
    explicit TLogo(QWidget* parent = nullptr);
    // Slides from -450 to 0 by 2 pixels every 18 ms, then starts again.
    void StartAnimation();
    // A tour is shown: the logo rests with its left edge at 0.
    void StopAnimation();
    int LeftEdge() const { return left_; }
    QSize sizeHint() const override { return {900, 96}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTimer* timer_ = nullptr;
    int left_ = 0;
};

struct TRiderPanel {
    QFrame* Panel = nullptr;
    QLabel* lbName = nullptr;
    QLabel* lbWeight = nullptr;        // "Gesamtgewicht:"
    QSpinBox* sedWeight = nullptr;
    QLabel* lbEnergy = nullptr;
    QToolButton* btnMax = nullptr;     // "max": extreme-value markers
    QToolButton* btnMarker = nullptr;  // "Marke" (comparison slots)
    QToolButton* btnInfo = nullptr;    // "Info..." (comparison slots)
    QLineEdit* reFileName = nullptr;   // comparison slots: "Datei: " + name
};

class TWhatIfStrip : public QFrame {
    Q_OBJECT
public:
    explicit TWhatIfStrip(QWidget* parent = nullptr);

    std::array<TRiderPanel, 3> Riders;  // pnRefGuy, pnAddGuy1, pnAddGuy2
    TLogo* imgLogo = nullptr;

    QSpinBox* sedWeightChange = nullptr;
    QLabel* lbHdWeightChange = nullptr;
    QLabel* lbWeightChange = nullptr;
    QSpinBox* sedTimeChange = nullptr;
    QLabel* lbHdTimeChange = nullptr;
    QLabel* lbTimeChange = nullptr;
    QSpinBox* sedMoreWatts = nullptr;
    QLabel* lbHdMoreWatts = nullptr;
    QLabel* lbMoreWatts = nullptr;
    QToolButton* pnZeroWhatIf = nullptr;

    // Shows the panels of the loaded slots; the logo fills the rest.
    void ShowPanels(bool ref, bool add1, bool add2);

private:
    TRiderPanel MakeRider(int slot);
};

}  // namespace shell
