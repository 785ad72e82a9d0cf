/*
 * Keeps the reference files ordered newest first and turns them into menu data; an entry's name is
 * its position, so each change to the list renumbers it.
 */
#include "app/settings/RecentFiles.h"

#include <QFileInfo>

#include <algorithm>

void RememberRefFile(TRecentFiles& slRefFile, const QString& FileName) {
    auto found = std::find_if(slRefFile.begin(), slRefFile.end(),
                              [&](const TRecentFileEntry& e) { return e.Path == FileName; });
    if (found != slRefFile.end())
        slRefFile.erase(found);
    else if (static_cast<int>(slRefFile.size()) >= MaxRecentFiles)
        slRefFile.pop_back();
    // The remaining entries become "2", "3" and so on before the new "1" goes in front: reloading
    // the third of four names the other three 2, 3 and 4.
    for (size_t i = 0; i < slRefFile.size(); ++i) slRefFile[i].Name = QString::number(i + 2);
    slRefFile.insert(slRefFile.begin(), TRecentFileEntry{QStringLiteral("1"), FileName});
}

TRecentFileMenu BuildRecentFileMenu(const TRecentFiles& slRefFile,
                                    const std::function<bool(const QString&)>& Exists) {
    auto exists = Exists ? Exists : [](const QString& path) { return QFileInfo(path).isFile(); };
    TRecentFileMenu menu;
    for (const TRecentFileEntry& e : slRefFile) {
        if (!exists(e.Path)) continue;
        menu.Items.push_back({e.Name + QLatin1Char(' ') + e.Path, QStringLiteral("slRefFile_") + e.Name, e.Path});
    }
    menu.Divider = !slRefFile.empty();
    return menu;
}
