// The TCX files validate against the published schema (xmllint), and the
// check itself refuses a file that breaks it.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "ExportTestSupport.h"
#include "turgen/KnownRide.h"

using namespace exporttest;

namespace {

const QString kSchema = QStringLiteral(ROVANTA_FIXTURES "/schemas/TrainingCenterDatabasev2.xsd");

// xmllint's verdict on Bytes, and what it said.
std::pair<bool, std::string> Validate(const TTourFolder& folder, const QByteArray& Bytes, const std::string& name) {
    const QString file = QString::fromStdString(folder.Path(name));
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(Bytes);
    out.close();
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), kSchema, file});
    if (!xmllint.waitForFinished(60000)) return {false, "xmllint did not run (scripts/install-deps.sh installs it)"};
    const std::string said = xmllint.readAllStandardError().toStdString();
    return {xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0, said};
}

TEST(TcxSchema, ExportsValidate) {
    TScopedTimeZone berlin("Europe/Berlin");
    TTourFolder folder;
    turgen::TurFileSpec odd = SmallTour();
    // Control bytes, markup characters and umlauts in the texts.
    odd.TourName = "Runde <1> & \"2\" \x01 Gr\xFC\xDF" "e";
    odd.Notes = {"Wind & Wetter", "  "};
    const struct {
        const char* Name;
        turgen::TurFileSpec TourFile;
    } tours[] = {
        {"small", SmallTour()},
        {"odd", odd},
        {"known1", turgen::MakeKnownRide(1)},
        {"known20", turgen::MakeKnownRide(20)},
        {"demo", {}},
    };
    for (const auto& t : tours) {
        SCOPED_TRACE(t.Name);
        const std::string path = std::string(t.Name) == "demo" ? ROVANTA_SOURCE_DIR "/src/resources/demo/Alpenpass.tur"
                                                               : folder.Write(t.TourFile, std::string(t.Name) + ".tur");
        const auto [valid, said] = Validate(folder, ExportOf(path, TExportFormat::Tcx), std::string(t.Name) + ".tcx");
        EXPECT_TRUE(valid) << said;
    }
}

TEST(TcxSchema, AHeartRateOfZeroThatTheFilterLetPassIsLeftOut) {
    // With a lower limit of 0 bpm a chest strap that sent nothing passes the
    // filter; the schema knows heart rates from 1 bpm on.
    TScopedTimeZone berlin("Europe/Berlin");
    TTourFolder folder;
    turgen::TurFileSpec tourFile = SmallTour();
    for (turgen::TurRecord& r : tourFile.Records) r.HeartRate = 0;
    TCalcSettings settings;
    settings.LowerFilterLimit = 0;
    const std::string path = folder.Write(tourFile);
    const QByteArray tcx = ExportOf(path, TExportFormat::Tcx, settings);
    const auto [valid, said] = Validate(folder, tcx, "zero.tcx");
    EXPECT_TRUE(valid) << said;
    const TTcxActivity a = ReadTcx(tcx);
    ASSERT_EQ(a.Points().size(), 12u);
    for (const TTcxLap& lap : a.Laps) EXPECT_FALSE(lap.AverageHeartRate.has_value());
    for (const TTcxPoint& p : a.Points()) EXPECT_FALSE(p.HeartRate.has_value());
    // The CSV leaves the heart rate empty as well (the seventh field).
    const std::vector<std::string> rows = CsvLines(ExportOf(path, TExportFormat::Csv, settings));
    EXPECT_EQ(rows[1], "2024-06-01T07:00:00Z,0,0.00,400,36.0,,,80,,287,");
}

TEST(TcxSchema, TheCheckRefusesABrokenFile) {
    TTourFolder folder;
    QByteArray tcx = ExportOf(folder.Write(SmallTour()), TExportFormat::Tcx);
    ASSERT_TRUE(Validate(folder, tcx, "whole.tcx").first);
    // Calories are required in every lap.
    const qsizetype from = tcx.indexOf("<Calories>");
    ASSERT_GE(from, 0);
    tcx.remove(from, tcx.indexOf("</Calories>") + 11 - from);
    const auto [valid, said] = Validate(folder, tcx, "broken.tcx");
    EXPECT_FALSE(valid);
    EXPECT_NE(said.find("Calories"), std::string::npos) << said;
}

}  // namespace
