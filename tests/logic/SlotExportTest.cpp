// "Exportieren..." of the window: the tour of a slot as it is now, written to
// the path the save dialog gave, and the dialog's filters.
#include <gtest/gtest.h>

#include <QFile>

#include "ExportTestSupport.h"
#include "app/slots/TourSlot.h"
#include "calc/ConvertFuncs.h"

using namespace exporttest;

namespace {

// Members are initialised in the order they are declared, so Folder has to stand before TourFile,
// whose initialiser writes the tour into it. The time zone is set first of all, before the tour is
// written and read.
struct TSlotFixture {
    TScopedTimeZone Berlin{"Europe/Berlin"};
    TTourFolder Folder;
    std::string TourFile = Folder.Write(SmallTour());
    TTourSlot Slot;
    TSlotFixture() {
        Slot.FileName = QString::fromStdString(TourFile);
        // The slot keeps its data sets and the file's path, because an export goes back to the
        // tour file for the times of the data sets.
        ExtractTURFile(TourFile, Slot.HacBase, Slot.TourInfo, Slot.BikerInfo, false, TCalcSettings{});
    }
    QString Target(const std::string& name) const { return QString::fromStdString(Folder.Path(name)); }
};

// EXPECT is used because ASSERT cannot be used in a function that returns a value; if the file
// does not open, the test is marked failed and goes on with empty contents.
QByteArray Contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST(SlotExport, WritesTheSlotsTourAsItIsNow) {
    TSlotFixture f;
    const QString tcx = f.Target("tour.tcx");
    EXPECT_EQ(ExportSlotTour(f.Slot, tcx, TExportFormat::Tcx), std::nullopt);
    const TTcxActivity before = ReadTcx(Contents(tcx));
    ASSERT_EQ(before.Points().size(), 12u);
    // 85 kg at 10 m/s: 244.0125 W + 10 * 85 * 0.0051 * 9.81 W = 286.539 W, rounded to 287.
    EXPECT_EQ(before.Points()[0].Watts, 287);

    // The rider strip made the rider 20 kg heavier: the powers follow. 105 kg
    // at 10 m/s: 244.0125 W + 10 * 105 * 0.0051 * 9.81 W = 296.545 W.
    f.Slot.BikerInfo.BikerWeight = 95;
    // The powers are stored in the data sets, so a new weight shows in them only after this call.
    CalculatePowersAndCED(f.Slot.HacBase, f.Slot.BikerInfo, f.Slot.TourInfo);
    ASSERT_EQ(ExportSlotTour(f.Slot, tcx, TExportFormat::Tcx), std::nullopt);
    const TTcxActivity heavier = ReadTcx(Contents(tcx));
    EXPECT_EQ(heavier.Points()[0].Watts, 297);
    EXPECT_EQ(heavier.Points()[0].Time, before.Points()[0].Time);

    // A mirrored profile is a view: the file holds the tour as ridden.
    const QString csv = f.Target("tour.csv");
    ASSERT_EQ(ExportSlotTour(f.Slot, csv, TExportFormat::CsvGerman), std::nullopt);
    const QByteArray plain = Contents(csv);
    // The copy must be independent of HacBase: the loop's second half reads data sets that its
    // first half has already overwritten.
    f.Slot.MirrorBackup = f.Slot.HacBase.Copy();
    const int high = f.Slot.HacBase.High();
    for (int i = 0; i <= high; ++i) {
        f.Slot.HacBase[i] = f.Slot.MirrorBackup[high - i];
        // Distances are counted from the new start, so they still ascend: 0 at i = 0 and the whole
        // length at i = high.
        f.Slot.HacBase[i].dDistance = f.Slot.MirrorBackup[high].dDistance - f.Slot.MirrorBackup[high - i].dDistance;
    }
    f.Slot.SamplesMirrored = true;
    ASSERT_EQ(ExportSlotTour(f.Slot, csv, TExportFormat::CsvGerman), std::nullopt);
    EXPECT_EQ(Contents(csv), plain);
}

TEST(SlotExport, ErrorTextsInsteadOfAFile) {
    TSlotFixture f;
    const QString target = f.Target("out.tcx");
    EXPECT_EQ(ExportSlotTour(TTourSlot{}, target, TExportFormat::Tcx), QStringLiteral("Es ist keine Tour geladen."));

    // No folder to write into: the message names the file.
    const QString nowhere = f.Target("fehlt/out.tcx");
    const std::optional<QString> unwritable = ExportSlotTour(f.Slot, nowhere, TExportFormat::Tcx);
    ASSERT_TRUE(unwritable.has_value());
    // Only the beginning is compared; the reason after the colon is left open.
    EXPECT_TRUE(unwritable->startsWith("Die Datei \"" + nowhere + "\" konnte nicht geschrieben werden:"))
        << unwritable->toStdString();

    // The tour file was rewritten since the tour was loaded.
    turgen::TurFileSpec other = SmallTour();
    other.Records[2].Distance10m = 30;
    // Written under the same default name as in the fixture, this replaces the file the slot
    // points to, while the slot keeps the data sets loaded before.
    f.Folder.Write(other);
    const std::optional<QString> changed = ExportSlotTour(f.Slot, target, TExportFormat::Tcx);
    ASSERT_TRUE(changed.has_value());
    EXPECT_TRUE(changed->contains("passen nicht mehr zur Tour-Datei")) << changed->toStdString();

    // ... or is gone.
    QFile::remove(f.Slot.FileName);
    const std::optional<QString> gone = ExportSlotTour(f.Slot, target, TExportFormat::Tcx);
    ASSERT_TRUE(gone.has_value());
    EXPECT_TRUE(gone->startsWith("Die Zeiten der Datensätze konnten nicht aus der Tour-Datei \"" + f.Slot.FileName))
        << gone->toStdString();
    // The three failed exports to this path, with an empty slot, a changed tour file and a missing
    // one, must not leave a file behind.
    EXPECT_FALSE(QFile::exists(target));
}

TEST(SlotExport, FiltersOfTheSaveDialog) {
    const QStringList filters = ExportFileFilters();
    const QStringList expected{"TCX-Datei (*.tcx)", "CSV-Datei (*.csv)",
                               "CSV-Datei für Tabellenkalkulation, Semikolon und Dezimalkomma (*.csv)"};
    EXPECT_EQ(filters, expected);
    const TExportFormat formats[] = {TExportFormat::Tcx, TExportFormat::Csv, TExportFormat::CsvGerman};
    const char* suffixes[] = {"tcx", "csv", "csv"};
    // Both CSV forms share one suffix, so the format has to be told from the whole filter text.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(ExportFormatOfFilter(expected[k]), formats[k]);
        EXPECT_EQ(ExportFileSuffix(formats[k]), suffixes[k]);
    }
    EXPECT_EQ(ExportFormatOfFilter("Alle Dateien (*)"), std::nullopt);
}

}  // namespace
