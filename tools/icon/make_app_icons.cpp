// Writes the program's icon as DIR/hicolor/NxN/apps/rovanta.png for every
// size of the installed icon.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "app/shell/AppIcon.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_app_icons DIR\n");
        return 2;
    }
    // Drawing needs no window system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int size : shell::AppIconSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!out.mkpath(folder) || !shell::DrawAppIcon(size).save(out.filePath(folder + QStringLiteral("/rovanta.png")))) {
            std::fprintf(stderr, "make_app_icons: cannot write %s\n", qPrintable(out.filePath(folder)));
            return 1;
        }
    }
    return 0;
}
