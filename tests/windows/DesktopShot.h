#pragma once
// The screen as the user sees it: the main window filling it and the tool
// windows at their places, painted into one picture (the offscreen platform
// composes no desktop). Run the tests with
//   QT_QPA_PLATFORM=offscreen:configfile=screen.json
// and a screen of 1024 x 700 in that file to see the program on a small
// screen.
#include <QApplication>
#include <QPainter>
#include <QScreen>

#include "app/MainForm.h"
#include "app/charts/widgets/MainCharts.h"
#include "support/Screenshots.h"

// The main window over the whole screen, replotted, before the tool windows
// open (they place themselves by it).
inline void FillScreen(TfrmMain& Main) {
    Main.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Main.setGeometry(Main.screen()->geometry());
    QApplication::processEvents();
    Main.Charts()->ReplotNow();
    QApplication::processEvents();
}

inline QImage DesktopShot(TfrmMain& Main, std::initializer_list<QWidget*> Windows, const QString& Name) {
    const QRect screen = Main.screen()->geometry();
    QImage desktop(screen.size(), QImage::Format_RGB32);
    desktop.fill(QColor(0x3A, 0x6E, 0xA5));
    QPainter p(&desktop);
    p.drawPixmap(Main.geometry().topLeft() - screen.topLeft(), Main.grab());
    for (QWidget* w : Windows) {
        // A thin frame stands in for the window manager's.
        const QRect at(w->geometry().topLeft() - screen.topLeft(), w->size());
        p.drawPixmap(at.topLeft(), w->grab());
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawRect(at.adjusted(-1, -1, 0, 0));
    }
    p.end();
    desktop.save(ScreenshotPath(Name));
    return desktop;
}
