#pragma once
// A picture drawn by code and kept: the window's pictures overlap, so each
// repaint of one repaints the others, which then only copy what they drew.
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <functional>

class TCachedPicture : public QWidget {
public:
    TCachedPicture(QWidget* Parent, const QString& Name, std::function<void(QPainter&)> Paint)
        : QWidget(Parent), paint_(std::move(Paint)) {
        setObjectName(Name);
    }
    // What the picture shows changed: it is drawn anew at the next paint.
    void Invalidate() {
        valid_ = false;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!valid_ || picture_.size() != size()) {
            picture_ = QPixmap(size());
            picture_.fill(Qt::transparent);
            QPainter p(&picture_);
            p.setRenderHint(QPainter::TextAntialiasing);
            paint_(p);
            valid_ = true;
        }
        QPainter(this).drawPixmap(0, 0, picture_);
    }

private:
    std::function<void(QPainter&)> paint_;
    QPixmap picture_;
    bool valid_ = false;
};
