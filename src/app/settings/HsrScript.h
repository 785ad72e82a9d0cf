#pragma once
// HSR script files: section "HAC_Script" with "REF_File", "ADD1_File" and
// "ADD2_File" in the INI format of the configuration file.
#include <QString>
#include <QStringList>
#include <optional>

class IMessageSink;

// The tour files of a script: entry 1 the reference tour, 2 and 3 the
// comparison tours, each an existing file (a path that does not exist as
// given is tried relative to ExeDir). On failure shows its one message box
// and returns nothing.
std::optional<QStringList> ResolveScript(const QString& ScriptPath, const QString& ExeDir,
                                         IMessageSink& Messages);

// Writes the three keys into ScriptPath (an unloaded slot gets an empty
// value); other content of an existing file stays. Raises ERovanta.
void WriteScript(const QString& ScriptPath, const QString& RefFileName, const QString& Add1FileName,
                 const QString& Add2FileName);

// The writing part of the save command: WriteScript, and on failure the
// error text in status panel 1 and the box "Speichern fehlgeschlagen!...".
// True when the file was written.
bool SaveScript(const QString& ScriptPath, const QString& RefFileName, const QString& Add1FileName,
                const QString& Add2FileName, IMessageSink& Messages);
