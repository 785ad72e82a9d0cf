#pragma once
// A sunken panel that shows one value, centred, in its own colour on white.
// Its size follows the widest text it was made for, not the text it shows:
// a new value repaints the panel alone instead of laying out the window
// around it again, so the panels stay put while the values change.
#include <QFrame>
#include <QString>

namespace shell {

class TValuePanel : public QFrame {
    Q_OBJECT
public:
    // Design: the widest text the panel is made for.
    TValuePanel(const QString& Design, int MinimumWidth, const QColor& TextColour, QWidget* Parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& Text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_, design_;
};

}  // namespace shell
