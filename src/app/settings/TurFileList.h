#pragma once
// The TUR files of a tour's folder, one list per tour slot, in the slot's
// sort order; previous/next navigation walks these lists.
#include <QString>
#include <QStringList>
#include <cstdint>

class TErrorLog;

// Sort order of a file list (one byte per slot).
using TTURSortOrder = uint8_t;
constexpr TTURSortOrder tsoTourDate = 0;  // StartTime of the tour, ascending
constexpr TTURSortOrder tsoFileDate = 1;  // modification time, ascending
constexpr TTURSortOrder tsoNone = 2;      // folder order
constexpr TTURSortOrder tsoTURName = 3;   // tour name, letter case ignored
constexpr TTURSortOrder tsoFileName = 4;  // full path, letter case ignored

// Class name used in the messages of the list operations.
inline const QString MainFormClassName = QStringLiteral("TfrmMain");

// Log sections of reader errors met while listing and sorting.
inline const std::string LogSectionFill = "Exception_ExtractTURFile_FillTURFileList";
inline const std::string LogSectionSort = "Exception_ExtractTURFile_SortTURFileListBy";
inline const std::string LogSectionSortName = "Exception_ExtractTURFile_SortTURFileListBy_tsoTURName";

// Empties List and fills it with the TUR files ("*.tur", any letter case,
// hidden ones too, no folders) of FileName's folder, in folder order; the
// file itself need not exist. Tours recorded in jogging mode are left out;
// files the reader fails on are logged and kept.
// Raises ERovanta when List is null or the folder holds no TUR file.
void FillTURFileList(QStringList* List, const QString& FileName, const TErrorLog& Log,
                     const QString& ClassName = MainFormClassName);

// Puts List into Order, in place. Orders outside 0..4 leave it unchanged.
// Tour date and tour name drop jogging-mode tours, file date drops files
// whose time cannot be read. Raises ERovanta when List is null or sorting
// fails ("Sortierung konnte nicht durchgeführt werden!...").
void SortTURFileListBy(TTURSortOrder Order, QStringList* List, const TErrorLog& Log,
                       const QString& ClassName = MainFormClassName);

// Position of Path in List, letter case ignored; -1 when absent.
int IndexOfTURFile(const QStringList& List, const QString& Path);
