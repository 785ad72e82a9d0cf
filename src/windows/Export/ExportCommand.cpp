/*
 * Runs the export command from start to end: it checks that there is a reference tour, asks for a
 * file, settles the format, writes and reports. Each stage returns early when it has nothing to
 * pass on, so the success text appears only after a completed write.
 */
#include "windows/Export/ExportCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "app/export/TourExport.h"
#include "app/settings/Messages.h"
#include "app/shell/Dialogs.h"
#include "app/shell/WindowHost.h"
#include "app/slots/TourSlots.h"

void ExportReferenceTour(const shell::TWindowContext& Context) {
    TTourSlots& tours = *Context.Slots;
    // Tested before Ref() is read; without a reference tour the command ends silently.
    if (!SlotLoaded(tours.LoadState, TSlotId::Ref)) return;
    const TTourSlot& ref = tours.Ref();
    // completeBaseName() cuts only the last suffix: "Alpen.2.hac" is proposed as "Alpen.2", with
    // no suffix of its own.
    const QFileInfo tour(ref.FileName);
    // Beside the tour, under its own name.
    const QString proposal = tour.absoluteDir().filePath(tour.completeBaseName());
    QString chosen;
    const auto path = Context.Files().SaveFileAs(QStringLiteral("Tour exportieren"), proposal, ExportFileFilters(),
                                                  chosen);
    if (!path) return;
    // The filter picked in the dialog decides. Only if it names no format does the suffix count:
    // "a.TCX" gives Tcx, while "a.txt" or a name without a suffix gives Csv.
    const auto format = ExportFormatOfFilter(chosen);
    const TExportFormat f = format ? *format
                                   : QFileInfo(*path).suffix().compare(QStringLiteral("tcx"), Qt::CaseInsensitive) == 0
                                         ? TExportFormat::Tcx
                                         : TExportFormat::Csv;
    // A returned value is the error text, an empty result means success. The text goes to the
    // status bar as well as to the message.
    if (const auto error = ExportSlotTour(ref, *path, f)) {
        Context.Messages->SetStatusText(StatusPanelError, *error);
        Context.Messages->ShowMessage(TMessageKind::Warning, *error);
        return;
    }
    Context.Messages->SetStatusText(StatusPanelHint,
                                    QStringLiteral("Tour exportiert: ") + QFileInfo(*path).fileName());
}
