#pragma once
// The command line of the program: a TUR file and up to two more for the
// comparison tours, or one HSR script. The steps run against a host (the
// main window) so that every path can be followed without a window.
#include <QString>
#include <QStringList>

namespace shell {

// What the command line needs from the main window.
class IStartUpHost {
public:
    virtual ~IStartUpHost() = default;
    virtual int LoadState() const = 0;
    virtual void UpdateSystemState() = 0;
    virtual void RepaintStatusBar() = 0;
    virtual void SetStatusPanel1(const QString& text) = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    // File name of the reference (0) or the comparison (1) open dialog.
    virtual void SetDialogFileName(int slot, const QString& path) = 0;
    // FillTURFileList + SortTURFileListBy for the slot; throws on failure.
    virtual void RebuildFileList(int slot, const QString& path) = 0;
    // DoLoadRefTUR(path, remember) / DoLoadAdd1TUR / DoLoadAdd2TUR; throw on
    // failure; false when the tour was refused and the slot left as it was.
    virtual bool LoadSlot(int slot, const QString& path) = 0;
    // RefFileName / Add1FileName / Add2FileName after a load returned.
    virtual void SetSlotFileName(int slot, const QString& path) = 0;
    // The comparison file-name box: "Datei: " + name, hint "Datei: " + path.
    virtual void ShowComparisonFileName(int slot, const QString& path) = 0;
    // Resolves a script into up to three tour files; false after it showed its message.
    virtual bool ResolveScript(const QString& script, QStringList& files) = 0;
    virtual void ShowError(const QString& text) = 0;
    virtual void ShowWarning(const QString& text) = 0;
};

// Kind of a file argument by its extension, letter case ignored.
enum class TArgKind { Tur, Hsr, Other };
TArgKind ArgumentKind(const QString& path);

// Runs the command-line handling of the deferred start-up. Params are the
// arguments after the program path; relative paths count from the current
// folder and are used absolute from here on.
void HandleCommandLine(const QStringList& params, IStartUpHost& host);

}  // namespace shell
