#pragma once
// The pictures of the about box's product panel, drawn by code: a pass
// with its climb category on the left, a racing bike on the right and the
// four curves of the main window's charts in the middle.
#include <QWidget>

class TAboutPictures : public QWidget {
    Q_OBJECT
public:
    explicit TAboutPictures(QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* Event) override;
};
