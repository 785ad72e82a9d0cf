#pragma once
// One QApplication for every widget test of this program, German numbers.
#include <QApplication>
#include <QLocale>

namespace charttest {

inline void EnsureApp() {
    static int argc = 1;
    static char name[] = "test_charts";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    new QApplication(argc, argv);
}

}  // namespace charttest
