#pragma once
// The recently loaded reference files (slRefFile): entries "1" = path to
// "4" = path, "1" the newest; and the recent-file entries of the "&Datei"
// menu as data that the window turns into menu items.
#include <QString>
#include <functional>
#include <vector>

struct TRecentFileEntry {
    QString Name;  // "1".."4"
    QString Path;
    bool operator==(const TRecentFileEntry&) const = default;
};
using TRecentFiles = std::vector<TRecentFileEntry>;

constexpr int MaxRecentFiles = 4;

// Moves FileName to the front as "1" and renumbers the others; with no entry
// of that exact path and four or more entries the last one goes.
void RememberRefFile(TRecentFiles& slRefFile, const QString& FileName);

struct TRecentMenuItem {
    QString Caption;  // name + " " + path
    QString Name;     // "slRefFile_" + name
    QString Path;
};
struct TRecentFileMenu {
    std::vector<TRecentMenuItem> Items;  // in menu order, existing files only
    bool Divider = false;                // separator "FileNameDividers" after them
};

// The menu entries for slRefFile: one per entry whose file exists, in list
// order, and a divider whenever the list is not empty. Exists defaults to a
// test for a regular file.
TRecentFileMenu BuildRecentFileMenu(const TRecentFiles& slRefFile,
                                    const std::function<bool(const QString&)>& Exists = {});
