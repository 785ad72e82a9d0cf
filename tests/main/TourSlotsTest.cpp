// The slot operations: loads, delete, reload, mirroring and the jogging-mode
// refusal, with the calls they make on the screen in order, their messages,
// log entries and LoadState.
#include <gtest/gtest.h>

#include "TourSlotsTestSupport.h"

namespace {

// Drives the slot operations of TTourSlots with TUR files written into a temporary folder and a
// view that keeps its calls as text. A typical test loads one or more tours, empties the record
// with Take(), runs the operation and compares the new call list with the expected one. What the
// calls cannot show is checked on the slots and on disk: LoadState, sample lengths, the mirrored
// flag, message boxes, log sections and INI keys. LoadState stands at 0 without a tour, 10 with
// the reference, 20 and 30 with one and two comparison tours. Tests that loop over cases build a
// new TSlotTestEnv for each combination, so nothing carries over between them.
const QString kJogging = QStringLiteral(
    "Es werden keine TUR-Dateien unterstützt, die im\"Jogging-Modus\" aufgezeichnet wurden!");

// The length is passed explicitly because the test data may hold zero bytes. Built from a plain C
// string, the PNG header used below would end at its first zero, after 8 of its 16 bytes.
QByteArray Bytes(const std::string& data) { return QByteArray(data.data(), static_cast<qsizetype>(data.size())); }

// Builds the full exception text for a missing file. The function is the name of the loader that
// raised, so the reload test can use it too and put it behind the reload's own introduction.
QString Missing(const QString& file, const QString& function) {
    return QStringLiteral("Angegebene Datei\r\n\"") + file +
           QStringLiteral("\"\r\nkonnte nicht gefunden werden!\r\n\r\nFunktion: ") + function + "()";
}

// Each test gets a new fixture and with it an empty folder, no loaded tour and an empty call
// record. The two references point into env, which therefore has to stay declared before them.
class TourSlotsTest : public ::testing::Test {
protected:
    TSlotTestEnv env;
    TTourSlots& tours = env.Slots;
    TRecordingSlotView& view = env.View;

    // Writes the file and returns its path, so that the call can stand directly as the argument of
    // a load. The markers are sample indexes: marker 5 is written at 5 * 20 + 5 = 105 s, which is
    // 5 s after sample 5.
    QString Tour(const QString& name, const std::string& tourName = "Runde", int samples = 30,
                 std::vector<int> markers = {}) {
        return env.Write(name, SmallTour(tourName, samples, std::move(markers)));
    }
    // The samples are those of an ordinary short tour; the recording mode line alone makes the
    // difference. With the default line the same kind of file loads and gives RefRecMode 1.
    QString JoggingTour(const QString& name) {
        auto tourFile = SmallTour("Lauf");
        tourFile.RecModeLine = "0";
        return env.Write(name, tourFile);
    }
    // Reference and two comparison tours, LoadState 30.
    void LoadThree() {
        // The reference has to come first, because loading it sets LoadState back to 10 and drops
        // the comparison tours. The lengths 30, 40 and 50 differ so that a mix-up of slots shows
        // in the sample counts.
        tours.DoLoadRefTUR(Tour("ref.tur", "Referenz"), true);
        // The file names are assigned here after each load, since the delete and reload tests
        // depend on them.
        tours.Ref().FileName = env.Path("ref.tur");
        tours.DoLoadAdd1TUR(Tour("add1.tur", "Eins", 40));
        tours.AssignAddFileName(TSlotId::Add1, env.Path("add1.tur"));
        tours.DoLoadAdd2TUR(Tour("add2.tur", "Zwei", 50));
        tours.AssignAddFileName(TSlotId::Add2, env.Path("add2.tur"));
        // A fatal assertion in a helper leaves the helper but not the test that called it. After a
        // failure here the calling test goes on, with the load calls still in the record.
        ASSERT_EQ(tours.LoadState, 30);
        view.Take();
    }
};

TEST_F(TourSlotsTest, FirstReferenceLoadRunsEveryStepInOrder) {
    // Both flags are set beforehand so that the checks for false below prove that the load itself
    // resets them.
    tours.AnalysisRefreshed = true;
    tours.Mirrored = true;
    tours.DoLoadRefTUR(Tour("a.tur", "Runde", 30, {5, 12}), true);

    // The view adds "(updating)" while WhatIfUpdating is set, so the list also proves that the
    // flag is up during the reset of the edits and the setting of the weight. It has to be down
    // again at the end. The second UnzoomAll follows the load options, unlike the one before
    // reading. 200/50 are the pulse values used when the INI file has none.
    const QStringList expected = {
        "UnzoomAll",                       // first load: unzoom before reading
        "ClearAllViews", "ClearMoveUndoList", "ResetWhatIfEdits (updating)",
        "RefreshOptions", "RememberRefFile a.tur",
        "ClearAllViews",                   // ShowRefTour
        "BuildSlotSeries Ref 200/50", "SetRiderName Ref Muster Max",
        "SetRiderWeight Ref 85 (updating)", "FillSummaryPage", "SetProfileTitle Runde", "RunWhatIfHandlers",
        "UnzoomAll", "ShowDifficultyStars", "SlotsChanged RefShown Ref 10", "RepaintStatusBar"};
    EXPECT_EQ(view.Calls, expected);
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_FALSE(tours.Mirrored);
    EXPECT_FALSE(tours.AnalysisRefreshed);
    EXPECT_FALSE(tours.WhatIfUpdating);
    EXPECT_EQ(tours.RefRecMode, 1);
    EXPECT_TRUE(env.Messages.Boxes.empty());

    // The visible range starts as a separate copy of the whole tour.
    const TTourSlot& ref = tours.Ref();
    ASSERT_EQ(ref.HacBase.Length(), 30);
    EXPECT_FALSE(ref.VisibleHacBase.SharesWith(ref.HacBase));
    EXPECT_EQ(ref.VisibleHacBase.Length(), 30);
    EXPECT_EQ(ref.VisibleHacBase[29].dDistance, ref.HacBase[29].dDistance);
    EXPECT_EQ(ref.VisibleTourInfo.TourName, "Runde");
    EXPECT_EQ(ref.VisibleBikerInfo.LastName, "Muster");

    // The samples that carry a marker, in sample order.
    ASSERT_EQ(tours.RefMarkers.size(), 2u);
    EXPECT_EQ(tours.RefMarkers[0].MarkerText, "Marke 5");
    EXPECT_EQ(tours.RefMarkers[1].MarkerText, "Marke 12");

    // The rider's pulse keys are completed in his section.
    const TIniFile ini = env.Ini();
    // Ini() reads the file from disk again, so these lines prove that the keys were saved and not
    // just used in memory. The default "-" would reveal a missing key.
    EXPECT_EQ(ini.ReadString("Muster_Max", "MaxPuls", "-"), "200");
    EXPECT_EQ(ini.ReadString("Muster_Max", "Ruhepuls", "-"), "50");
}

TEST_F(TourSlotsTest, LaterReferenceLoadKeepsTheZoomAndShowsExtremeMarkers) {
    tours.DoLoadRefTUR(Tour("a.tur"), true);
    view.Take();
    view.Options.UnzoomAfterLoad = false;
    view.Options.AutoZoomWindow = false;
    // Index 0 is the reference. Its toggle adds ShowExtremeMarkers between the what-if handlers
    // and the difficulty stars. Compared with a first load, both UnzoomAll calls and
    // RememberRefFile are absent from the list.
    view.MaxToggle[0] = true;
    tours.DoLoadRefTUR(Tour("b.tur", "Zweite"), false);

    const QStringList expected = {
        "ClearAllViews", "ClearMoveUndoList", "ResetWhatIfEdits (updating)", "RefreshOptions",
        "ClearAllViews", "BuildSlotSeries Ref 200/50",
        "SetRiderName Ref Muster Max", "SetRiderWeight Ref 85 (updating)", "FillSummaryPage",
        "SetProfileTitle Zweite", "RunWhatIfHandlers", "ShowExtremeMarkers Ref", "ShowDifficultyStars",
        "SlotsChanged RefShown Ref 10", "RepaintStatusBar"};
    EXPECT_EQ(view.Calls, expected);
}

TEST_F(TourSlotsTest, ReferenceLoadDiscardsComparisonToursAndShowsOnlyTheReferenceShift) {
    // The recording view starts a series at the slot's first distance plus this value. The offset
    // reported in SlotsChanged is the series start minus the first visible distance, so a tour
    // that starts at 0 with a shift of 0.5 reports 0.5.
    view.Shift = {0.5, 1.25, 2.0};
    LoadThree();
    // LoadThree left three series with shifts behind. A reference load clears all views and goes
    // back to state 10, so the entries of the two comparison slots must be 0 again although Shift
    // still holds 1.25 and 2.0.
    tours.DoLoadRefTUR(env.Path("ref.tur"), true);
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_DOUBLE_EQ(view.LastShifts[0], 0.5);
    EXPECT_EQ(view.LastShifts[1], 0.0);
    EXPECT_EQ(view.LastShifts[2], 0.0);
}

// A name made of blanks counts as no name: the title gets the placeholder instead of an empty
// line.
TEST_F(TourSlotsTest, BlankTourNameGivesThePlaceholderTitle) {
    tours.DoLoadRefTUR(Tour("a.tur", "   "), true);
    EXPECT_EQ(view.ProfileTitle, "<Tourname n.a.>");
}

TEST_F(TourSlotsTest, MissingFileRaisesBeforeAnythingChanges) {
    tours.DoLoadRefTUR(Tour("a.tur"), true);
    view.Take();
    const QString gone = env.Path("fehlt.tur");
    struct Case {
        const char* function;
        std::function<void()> load;
    };
    // An empty path and a folder have to fail in the same way as a path that does not exist. Each
    // entry names the loader expected at the end of the message, since that is what tells the
    // three loaders apart.
    const Case cases[] = {
        {"DoLoadRefTUR", [&] { tours.DoLoadRefTUR(gone, true); }},
        {"DoLoadAdd1TUR", [&] { tours.DoLoadAdd1TUR(gone); }},
        {"DoLoadAdd2TUR", [&] { tours.DoLoadAdd2TUR(gone); }},
        {"DoLoadRefTUR", [&] { tours.DoLoadRefTUR(QString(), true); }},
        {"DoLoadAdd1TUR", [&] { tours.DoLoadAdd1TUR(env.Dir.path()); }},  // a folder is no file
    };
    for (const Case& c : cases) {
        try {
            c.load();
            // Without this line a loader that returned quietly would pass, because the checks on
            // the message run only in the handler.
            ADD_FAILURE() << c.function << " did not raise";
        } catch (const ERovanta& e) {
            EXPECT_TRUE(QString::fromStdString(e.Message()).endsWith(QStringLiteral("Funktion: ") + c.function + "()"))
                << e.Message();
        }
    }
    // Exact text for one of them.
    try {
        tours.DoLoadAdd2TUR(gone);
    } catch (const ERovanta& e) {
        EXPECT_EQ(QString::fromStdString(e.Message()), Missing(gone, "DoLoadAdd2TUR"));
    }
    // Checked after all the failed loads together: the existence check has to come before the
    // first call to the view, or the open tour would already be cleared from the screen when the
    // exception is raised.
    EXPECT_TRUE(view.Calls.isEmpty());
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_EQ(tours.Ref().TourInfo.TourName, "Runde");
}

// A file damaged behind its data block is logged and shown as far as it was
// read, and the user is told: once per load command, with every file and
// the reader's message.
TEST_F(TourSlotsTest, ReaderErrorIsLoggedTheTourShownAsReadAndTheUserTold) {
    auto tourFile = SmallTour("Kaputt", 30);
    // The count promises two markers and the file holds none, so the reader fails after all 30
    // records have been read. That is why the tour is kept here, whereas a file cut inside its
    // data block is refused.
    tourFile.MarkerCountLine = "2";  // the file ends before the announced markers
    const QString file = env.Write("kaputt.tur", tourFile);
    // The log uses the tick count as its key, so fixing the clock makes the entry name
    // predictable.
    env.Clock.Ticks = 123456;
    tours.DoLoadRefTUR(file, true);

    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_EQ(tours.Ref().HacBase.Length(), 30);
    EXPECT_TRUE(view.Calls.contains("BuildSlotSeries Ref 200/50"));
    const auto entries = env.LogFile().ReadSectionValues("Exception_ExtractTURFile_DoLoadRefTUR");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, "Ticks_123456");
    // The log keeps each entry on one line.
    EXPECT_EQ(entries[0].second, "Stream read error") << entries[0].second.toStdString();
    // A load outside a TLoadCommandScope is a command of its own and shows its box before it
    // returns.
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_EQ(env.Messages.Boxes[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(env.Messages.Boxes[0].Text, "Die Tour-Datei konnte nicht vollständig gelesen werden:\r\n\r\n\"" + file +
                                              "\"\r\nStream read error\r\n\r\n"
                                              "Angezeigt wird, was gelesen werden konnte.");
    // The status bar has room for one line: it gets the bare file name and the message, while the
    // box shows the full path.
    EXPECT_EQ(env.Messages.Status[StatusPanelError], "kaputt.tur: Stream read error");

    // Two comparison loads of one command: one box naming both files; the
    // comparison loads log under their own sections.
    env.Messages.Boxes.clear();
    const QString second = env.Write("kaputt2.tur", tourFile);
    {
        // The scope gathers the reader errors of the loads inside it, and its end at the closing
        // brace shows them in one box. The checks after the block therefore have to stay outside
        // it. With two files the text changes from the singular to the plural form.
        TLoadCommandScope command(tours);
        tours.DoLoadAdd1TUR(file);
        tours.DoLoadAdd2TUR(second);
        EXPECT_TRUE(env.Messages.Boxes.empty());  // not before the command ends
    }
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    const QString text = env.Messages.Boxes[0].Text;
    EXPECT_TRUE(text.startsWith("Die Tour-Dateien konnten nicht vollständig gelesen werden:\r\n\r\n\"" + file))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\"" + second + "\"\r\nStream read error"));
    EXPECT_EQ(env.LogFile().ReadSectionValues("Exception_ExtractTURFile_DoLoadAdd1TUR").size(), 1u);
    EXPECT_EQ(env.LogFile().ReadSectionValues("Exception_ExtractTURFile_DoLoadAdd2TUR").size(), 1u);
    EXPECT_EQ(tours.LoadState, 30);
}

TEST_F(TourSlotsTest, UnwritableLogPutsTheReaderErrorIntoTheStatusBar) {
    // A folder where the log file should be: the log cannot be written.
    QDir().mkpath(env.Path("ordner.log"));
    // A directory occupies the path, so opening it as a file fails.
    TErrorLog badLog(env.Path("ordner.log"), env.Clock);
    TTourSlots other(view, env.Messages, badLog, env.Path("rovanta.ini"));
    // The view reads the samples for a series through its Slots pointer. Left on env.Slots it
    // would look at a slot object in which nothing has been loaded.
    view.Slots = &other;
    auto tourFile = SmallTour("Kaputt", 30);
    tourFile.MarkerCountLine = "2";
    other.DoLoadRefTUR(env.Write("kaputt.tur", tourFile), true);
    EXPECT_EQ(other.LoadState, 10);
    // The failed log entry must neither stop the load nor hide the reader's error, which is still
    // reported in its box below.
    EXPECT_FALSE(env.Messages.Status[StatusPanelError].isEmpty());
    EXPECT_EQ(env.Messages.Boxes.size(), 1u);  // the reader's error is still told
}

// A refused tour touches nothing of the open tours: not the screen, not the
// slot's records, not the state.
TEST_F(TourSlotsTest, JoggingTourIsRefusedBeforeAnythingOfTheOpenTourChanges) {
    const QString recorded = QStringLiteral(ROVANTA_FIXTURES "/recorded-jogging-markers.tur");
    struct Case {
        int before;  // 0: nothing loaded, 10: a reference tour, 20: and a comparison tour
        QString file;
        bool comparison;  // refused as comparison tour 1 or 2
    };
    // The cases cover a recorded file and a written one, in each state in which a tour can be
    // refused here. The target of a comparison load follows from the state: slot 1 at 10, slot 2
    // at 20.
    const Case cases[] = {{0, recorded, false}, {10, recorded, false}, {10, JoggingTour("lauf.tur"), false},
                          {20, JoggingTour("lauf.tur"), false},    {10, recorded, true},
                          {20, JoggingTour("lauf.tur"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TSlotTestEnv e;
        if (c.before >= 10) e.Slots.DoLoadRefTUR(e.Write("a.tur", SmallTour("Rad")), true);
        if (c.before >= 20) e.Slots.DoLoadAdd1TUR(e.Write("b.tur", SmallTour("Zweirad", 40)));
        // Set by hand in the cases with an open tour, so that a refusal that reset the mirrored
        // view would be noticed.
        e.Slots.Mirrored = c.before >= 10;
        e.View.Take();
        const bool loaded = !c.comparison ? e.Slots.DoLoadRefTUR(c.file, true)
                            : c.before == 10 ? e.Slots.DoLoadAdd1TUR(c.file)
                                             : e.Slots.DoLoadAdd2TUR(c.file);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(e.Slots.LoadState, c.before);
        ASSERT_EQ(e.Messages.Boxes.size(), 1u);
        EXPECT_EQ(e.Messages.Boxes[0].Kind, TMessageKind::Information);
        EXPECT_EQ(e.Messages.Boxes[0].Text, kJogging);
        // The refusal has to be decided before the views are cleared or the options refreshed, so
        // not even one recorded call is accepted.
        EXPECT_TRUE(e.View.Calls.isEmpty()) << e.View.Calls.join(',').toStdString();
        EXPECT_EQ(e.Slots.Mirrored, c.before >= 10);
        EXPECT_EQ(e.Slots.Ref().HacBase.Length(), c.before >= 10 ? 30 : 0);
        EXPECT_EQ(e.Slots.Ref().TourInfo.TourName, c.before >= 10 ? "Rad" : "");
        EXPECT_EQ(e.Slots.Add1().HacBase.Length(), c.before >= 20 ? 40 : 0);
        EXPECT_EQ(e.Slots.Add2().HacBase.Length(), 0);
    }
}

// A file that is no readable tour (empty, cut inside the header or the data
// block, not a tour at all, or holding values no ride has) is refused like
// a jogging tour: nothing of the open tours changes, the error goes to the
// log, and the user gets one warning that names the file.
TEST_F(TourSlotsTest, UnreadableFileIsRefusedBeforeAnythingOfTheOpenTourChanges) {
    // Holds the damaged files for the whole test, while each combination below loads them into an
    // environment of its own.
    TSlotTestEnv files;
    const std::string full = turgen::BuildTurFile(SmallTour("Ganz"));
    auto flipped = SmallTour("Gekippt");
    // Distances count in units of 10 m, so 900000 is 9000 km. Record 11 before it stands at 110
    // units or 1.10 km, which gives the 8998,90 km of the message. The message counts records from
    // 1, so index 12 is reported as 13.
    flipped.Records[12].Distance10m = 900000;  // 9000 km in 20 s
    auto descending = SmallTour("Rückwärts");
    // The distance falls from 600 m at index 6 to -30 m at index 7, reported as record 8. A tour's
    // distance may not decrease.
    descending.Records[7].Distance10m = -3;
    struct TDamaged {
        QString File;
        QString Reason;
    };
    // The first four files run out of data before the data block is complete and share one reason.
    // The last two can be read in full and are refused for their values, so their reason names the
    // record.
    const TDamaged damaged[] = {
        {files.WriteText("leer.tur", QByteArray()), "Stream read error in \r\nExtractTURFile()"},
        {files.WriteText("kopf.tur", Bytes(full.substr(0, 60))), "Stream read error in \r\nExtractTURFile()"},
        {files.WriteText("bild.tur", Bytes(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(400, '\xff'))),
         "Stream read error in \r\nExtractTURFile()"},
        {files.WriteText("block.tur", Bytes(full.substr(0, full.size() - 200))), "Stream read error in \r\nExtractTURFile()"},
        {files.Write("sprung.tur", flipped), "Unplausibler Datensatz 13 von 30: 8998,90 km in 20 s"},
        {files.Write("zurueck.tur", descending), "Unplausibler Datensatz 8 von 30: Die Strecke nimmt ab"},
    };
    for (const TDamaged& d : damaged) {
        for (int before : {0, 10, 20}) {
            for (bool comparison : {false, true}) {
                // A comparison load is tried only beside an open reference tour. That leaves five
                // situations for each file, 30 refused loads in all.
                if (comparison && before == 0) continue;
                SCOPED_TRACE(d.File.toStdString() + " before " + std::to_string(before) +
                             (comparison ? " as comparison" : " as reference"));
                TSlotTestEnv e;
                if (before >= 10) e.Slots.DoLoadRefTUR(e.Write("a.tur", SmallTour("Rad")), true);
                if (before >= 20) e.Slots.DoLoadAdd1TUR(e.Write("b.tur", SmallTour("Zweirad", 40)));
                e.View.Take();
                const bool loaded = !comparison      ? e.Slots.DoLoadRefTUR(d.File, true)
                                    : before == 10 ? e.Slots.DoLoadAdd1TUR(d.File)
                                                   : e.Slots.DoLoadAdd2TUR(d.File);
                EXPECT_FALSE(loaded);
                EXPECT_EQ(e.Slots.LoadState, before);
                EXPECT_TRUE(e.View.Calls.isEmpty()) << e.View.Calls.join(',').toStdString();
                EXPECT_EQ(e.Slots.Ref().TourInfo.TourName, before >= 10 ? "Rad" : "");
                EXPECT_EQ(e.Slots.Ref().HacBase.Length(), before >= 10 ? 30 : 0);
                EXPECT_EQ(e.Slots.Add1().HacBase.Length(), before >= 20 ? 40 : 0);
                EXPECT_EQ(e.Slots.Add2().HacBase.Length(), 0);
                ASSERT_EQ(e.Messages.Boxes.size(), 1u);
                EXPECT_EQ(e.Messages.Boxes[0].Kind, TMessageKind::Warning);
                const QString text = e.Messages.Boxes[0].Text;
                // The beginning and the end of the message are compared separately, which leaves
                // open what may follow the reason.
                EXPECT_TRUE(text.startsWith("Die folgende Datei ist keine lesbare HAC-Tour und wurde nicht geladen:"
                                            "\r\n\r\n\"" + d.File + "\"\r\n" + d.Reason))
                    << text.toStdString();
                EXPECT_TRUE(text.endsWith("\r\n\r\nDie geöffneten Touren bleiben, wie sie waren.")) << text.toStdString();
                // The log section carries the name of the loader, so it changes with the slot the
                // refused file was meant for.
                const QString section = !comparison ? "Exception_ExtractTURFile_DoLoadRefTUR"
                                        : before == 10 ? "Exception_ExtractTURFile_DoLoadAdd1TUR"
                                                       : "Exception_ExtractTURFile_DoLoadAdd2TUR";
                EXPECT_EQ(e.LogFile().ReadSectionValues(section).size(), 1u);
                EXPECT_TRUE(e.Messages.Status[StatusPanelError].startsWith(QFileInfo(d.File).fileName() + ": "));
            }
        }
    }
}

TEST_F(TourSlotsTest, ComparisonLoadsRunEveryStepInOrder) {
    view.Shift = {0.25, 1.5, 3.0};
    tours.DoLoadRefTUR(Tour("a.tur"), true);
    view.Take();
    view.MaxToggle = {true, true, true};
    tours.DoLoadAdd1TUR(Tour("b.tur", "Eins", 40));
    // All three toggles are down, yet ShowExtremeMarkers is missing because LoadState rises only
    // after that step. Comparison 1 refreshes the options a second time after its notice;
    // comparison 2 does not.
    QStringList expected = {
        "ClearSlotSeries Add1", "HideHeartRateTitle", "RefreshOptions", "BuildSlotSeries Add1 200/50",
        "SetRiderName Add1 Muster Max", "SetRiderWeight Add1 85 (updating)", "SetEnergyLabel Add1",
        // no extreme markers: the slot did not count as loaded yet
        "SlotsChanged AddLoaded Add1 20", "RefreshOptions", "UnzoomAll"};
    EXPECT_EQ(view.Take(), expected);
    EXPECT_EQ(tours.LoadState, 20);
    EXPECT_DOUBLE_EQ(view.LastShifts[0], 0.25);
    EXPECT_DOUBLE_EQ(view.LastShifts[1], 1.5);
    EXPECT_EQ(view.LastShifts[2], 0.0);
    EXPECT_FALSE(tours.AnalysisRefreshed);
    const TTourSlot& add1 = tours.Add1();
    EXPECT_EQ(add1.HacBase.Length(), 40);
    EXPECT_EQ(add1.VisibleHacBase.Length(), 40);
    EXPECT_FALSE(add1.VisibleHacBase.SharesWith(add1.HacBase));
    EXPECT_EQ(view.EnergyText[1], TTourSlots::EnergyText(add1.TourInfo.dCED));

    tours.DoLoadAdd2TUR(Tour("c.tur", "Zwei", 50));
    expected = {"ClearSlotSeries Add2", "HideHeartRateTitle", "RefreshOptions", "BuildSlotSeries Add2 200/50",
                "SetRiderName Add2 Muster Max", "SetRiderWeight Add2 85 (updating)", "SetEnergyLabel Add2",
                "SlotsChanged AddLoaded Add2 30", "UnzoomAll"};
    EXPECT_EQ(view.Take(), expected);
    EXPECT_EQ(tours.LoadState, 30);
    EXPECT_DOUBLE_EQ(view.LastShifts[2], 3.0);

    // Loaded again while counted as loaded: now with the extreme markers;
    // the state stays 30.
    view.Options.UnzoomAfterLoad = false;
    // With both options off the final UnzoomAll disappears, but the second RefreshOptions of
    // comparison 1 stays, so the two steps do not depend on each other.
    view.Options.AutoZoomWindow = false;
    tours.DoLoadAdd1TUR(env.Path("b.tur"));
    expected = {"ClearSlotSeries Add1", "HideHeartRateTitle", "RefreshOptions", "BuildSlotSeries Add1 200/50",
                "SetRiderName Add1 Muster Max", "SetRiderWeight Add1 85 (updating)", "SetEnergyLabel Add1",
                "ShowExtremeMarkers Add1", "SlotsChanged AddLoaded Add1 30", "RefreshOptions"};
    EXPECT_EQ(view.Take(), expected);
    EXPECT_EQ(tours.LoadState, 30);
}

// A value out of range in the configuration stops the options at its key;
// the tour loads all the same and the user is told once.
TEST_F(TourSlotsTest, OptionsRangeErrorIsToldOnceAndTheLoadGoesOn) {
    tours.DoLoadRefTUR(Tour("a.tur"), true);
    // Set after the reference load so that only the comparison load meets the error. The view
    // raises it at each refresh, so the load has to catch it twice and still report it once.
    view.RefreshOptionsError = "Fehler bei Bereichsprüfung";
    EXPECT_TRUE(tours.DoLoadAdd1TUR(Tour("b.tur")));  // refreshes the options twice
    EXPECT_EQ(tours.LoadState, 20);
    EXPECT_TRUE(view.Calls.contains("BuildSlotSeries Add1 200/50"));
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_EQ(env.Messages.Boxes[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(env.Messages.Boxes[0].Text, "Die Einstellungen in\r\n\"" + env.Path("rovanta.ini") +
                                              "\"\r\nkonnten nicht vollständig gelesen werden:\r\n"
                                              "Fehler bei Bereichsprüfung\r\n\r\n"
                                              "Für die übrigen Werte gelten die bisherigen Einstellungen.");
    EXPECT_EQ(env.Messages.Status[StatusPanelError], "Fehler bei Bereichsprüfung");
}

TEST_F(TourSlotsTest, RiderNamesGiveLabelSectionAndPulseValues) {
    struct Case {
        std::string last, first;
        QString label, section;
    };
    // Label and section treat blank parts differently: the label drops them, the section puts a
    // placeholder in their place. A missing last name thus gives the label "Max" but the section
    // "<Nachname>_Max", which keeps the two parts of the section name apart.
    const Case cases[] = {
        {"Muster", "Max", "Muster Max", "Muster_Max"},
        {"", "Max", "Max", "<Nachname>_Max"},
        {"M", "  ", "M", "M_<Vorname>"},
        {" ", "", "<Name n.a.>", "<Nachname>_<Vorname>"},
        {"M\xFCller", "J\xF6rg", "Müller Jörg", "Müller_Jörg"},  // Windows-1252 bytes of the file
    };
    for (const Case& c : cases) {
        TSlotTestEnv e;
        auto tourFile = SmallTour("Runde");
        tourFile.LastName = c.last;
        tourFile.FirstName = c.first;
        e.Slots.DoLoadRefTUR(e.Write("a.tur", tourFile), true);
        e.Slots.DoLoadAdd1TUR(e.Write("b.tur", tourFile));
        EXPECT_EQ(e.View.RiderName[0], c.label) << c.last;
        EXPECT_EQ(e.View.RiderName[1], c.label) << c.last;
        const TIniFile ini = e.Ini();
        EXPECT_EQ(ini.ReadString(c.section, "MaxPuls", "-"), "200") << c.section.toStdString();
        EXPECT_EQ(ini.ReadString(c.section, "Ruhepuls", "-"), "50") << c.section.toStdString();
    }
}

TEST_F(TourSlotsTest, StoredPulseValuesFeedTheSeriesAndOnlyMissingKeysAreWritten) {
    {
        TIniFile ini(env.Path("rovanta.ini"));
        // One of the two keys is stored in advance. The load has to use 182 from the file, take 50
        // as the default for the other and write that one alone.
        ini.WriteString("Muster_Max", "MaxPuls", "182");
        ini.WriteString("Anderes", "Wert", "1");
        ini.UpdateFile();
    }
    tours.DoLoadRefTUR(Tour("a.tur"), true);
    EXPECT_EQ(view.Pulse[0].MaxPuls, 182);
    EXPECT_EQ(view.Pulse[0].Ruhepuls, 50);
    const TIniFile ini = env.Ini();
    EXPECT_EQ(ini.ReadString("Muster_Max", "MaxPuls", "-"), "182");
    EXPECT_EQ(ini.ReadString("Muster_Max", "Ruhepuls", "-"), "50");
    // Saving the missing key must leave foreign sections of the file as they were.
    EXPECT_EQ(ini.ReadString("Anderes", "Wert", "-"), "1");
}

TEST_F(TourSlotsTest, UnwritableIniPutsThePulseKeyErrorIntoTheStatusBar) {
    // A folder where the configuration file should be.
    QDir().mkpath(env.Path("ordner.ini"));
    TTourSlots other(view, env.Messages, env.Log, env.Path("ordner.ini"));
    view.Slots = &other;
    other.DoLoadRefTUR(Tour("a.tur"), true);
    EXPECT_EQ(other.LoadState, 10);
    // The default values still feed the series when they cannot be saved. The failure goes to the
    // status bar without a box, and the load runs on to its last steps.
    EXPECT_EQ(view.Pulse[0].MaxPuls, 200);
    EXPECT_FALSE(env.Messages.Status[StatusPanelError].isEmpty());
    EXPECT_TRUE(env.Messages.Boxes.empty());
    EXPECT_TRUE(view.Calls.contains("ShowDifficultyStars"));
}

TEST(TourSlotsEnergy, LabelAndHintRoundHalvesToEven) {
    struct Case {
        double ced;
        const char *text, *hint;
    };
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The kcal value comes from
    // the unrounded energy: 2.5 / 4.187 = 0.597 gives 1, whereas the rounded 2 kJ would give 0.478
    // and thus 0.
    const Case cases[] = {
        {1234.4, "1234 kJ", "= 295 kcal (1 kcal = 4,187 kJ)"},
        {2.5, "2 kJ", "= 1 kcal (1 kcal = 4,187 kJ)"},
        {3.5, "4 kJ", "= 1 kcal (1 kcal = 4,187 kJ)"},
        {0, "0 kJ", "= 0 kcal (1 kcal = 4,187 kJ)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TTourSlots::EnergyText(c.ced), c.text) << c.ced;
        EXPECT_EQ(TTourSlots::EnergyHint(c.ced), c.hint) << c.ced;
    }
}

TEST_F(TourSlotsTest, DeleteRemovesComparisonTourTwoThenOne) {
    view.Shift = {0.5, 1.0, 2.0};
    LoadThree();
    // The visible range of comparison 1 starts later: its shift follows it.
    tours.Add1().VisibleHacBase = tours.Add1().HacBase.Copy(10, 5);
    const double add1Start = tours.Add1().VisibleHacBase[0].dDistance;

    // The state has to fall to 20 before UpdateSystemState runs, because the view passes the
    // current LoadState to ClearUnloadedFileNames and the name of comparison 2 goes with it.
    tours.DeleteAdd();
    QStringList expected = {"ClearSlotSeries Add2", "SlotsChanged AddDeleted Add2 20", "UpdateSystemState",
                            "Repaint", "UnzoomAll"};
    EXPECT_EQ(view.Take(), expected);
    EXPECT_EQ(tours.LoadState, 20);
    EXPECT_TRUE(tours.PointerReset);
    EXPECT_FALSE(tours.AnalysisRefreshed);
    EXPECT_DOUBLE_EQ(view.LastShifts[0], 0.5);
    EXPECT_DOUBLE_EQ(view.LastShifts[1], tours.Add1().HacBase[0].dDistance + 1.0 - add1Start);
    EXPECT_EQ(view.LastShifts[2], 0.0);
    // The data stay in memory; the file name goes with the state.
    EXPECT_EQ(tours.Add2().HacBase.Length(), 50);
    EXPECT_TRUE(tours.Add2().FileName.isEmpty());
    EXPECT_FALSE(tours.Add1().FileName.isEmpty());

    view.Options.UnzoomAfterLoad = false;
    view.Options.AutoZoomWindow = false;
    tours.DeleteAdd();
    expected = {"ClearSlotSeries Add1", "SlotsChanged AddDeleted Add1 10", "UpdateSystemState", "Repaint"};
    EXPECT_EQ(view.Take(), expected);
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_EQ(view.LastShifts[1], 0.0);
    EXPECT_TRUE(tours.Add1().FileName.isEmpty());
}

TEST_F(TourSlotsTest, ReloadAsksAndLoadsEveryOpenTourAgain) {
    LoadThree();
    env.Messages.Answer = false;
    tours.Reload();
    ASSERT_EQ(env.Messages.Questions.size(), 1u);
    EXPECT_EQ(env.Messages.Questions[0], "Alle derzeit geöffneten Touren neu laden?\r\n\r\nWirklich fortfahren?");
    // Answering no must end the reload before it touches the screen.
    EXPECT_TRUE(view.Calls.isEmpty());

    env.Messages.Answer = true;
    tours.Add1().HacBase.SetLength(3);  // changed in memory: the reload reads the file again
    tours.AddDialogFileName.clear();
    tours.Reload();
    EXPECT_EQ(tours.LoadState, 30);
    EXPECT_EQ(tours.Add1().HacBase.Length(), 40);
    // The UpdateSystemState after the reference load runs at state 10 and clears the names of both
    // comparison slots. The reload therefore has to take the paths before it starts, and assign
    // them again after each load.
    EXPECT_EQ(tours.Add1().FileName, env.Path("add1.tur"));
    EXPECT_EQ(tours.Add2().FileName, env.Path("add2.tur"));
    // The name for the next add dialog follows the comparison file loaded last.
    EXPECT_EQ(tours.AddDialogFileName, env.Path("add2.tur"));
    EXPECT_EQ(view.FileLine[1], "Datei: add1.tur");
    EXPECT_EQ(view.FileHint[2], "Datei: " + env.Path("add2.tur"));
    EXPECT_TRUE(env.Messages.Boxes.empty());
    // The sequence of loads with the state updates between them.
    QStringList marks;
    // Keeps just the calls that mark the start of a load, the file name label and the state
    // update. The full order of each load is covered by the tests above.
    for (const QString& c : view.Calls)
        if (c.startsWith("RememberRefFile") || c.startsWith("UpdateSystemState") || c.startsWith("ClearSlotSeries") ||
            c.startsWith("SetAddFileNameText"))
            marks << c;
    const QStringList expected = {"RememberRefFile ref.tur",  "UpdateSystemState",      "ClearSlotSeries Add1",
                                  "SetAddFileNameText Add1", "UpdateSystemState",      "ClearSlotSeries Add2",
                                  "SetAddFileNameText Add2", "UpdateSystemState"};
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(view.Calls.first(), "UnzoomAll");
}

TEST_F(TourSlotsTest, ReloadWithOnlyTheReferenceTour) {
    tours.DoLoadRefTUR(Tour("a.tur"), true);
    tours.Ref().FileName = env.Path("a.tur");
    view.Take();
    tours.Reload();
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_FALSE(view.Calls.join(',').contains("Add1"));
}

TEST_F(TourSlotsTest, ReloadFailureIsShownAsWarningAndEndsTheCommand) {
    LoadThree();
    // The reference is reloaded first and succeeds, which leaves the state at 10. Comparison 1
    // then raises, and comparison 2 is not tried although its file still exists.
    QFile::remove(env.Path("add1.tur"));
    tours.Reload();
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_EQ(env.Messages.Boxes[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(env.Messages.Boxes[0].Text, "Neuladen fehlgeschlagen!\r\nUrsache:\r\n" +
                                              Missing(env.Path("add1.tur"), "DoLoadAdd1TUR"));
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_FALSE(view.Calls.join(',').contains("Add2"));
}

TEST_F(TourSlotsTest, MirroringReversesTheTourAndTwiceRestoresIt) {
    tours.DoLoadRefTUR(Tour("a.tur", "Runde", 30, {4}), true);
    // Copy() gives separate storage and keeps the original order for the comparison. Share()
    // refers to the same samples and so sees what the mirroring does to them.
    THacBase loaded = tours.Ref().HacBase.Copy();
    THacBase shared = tours.Ref().HacBase.Share();  // a window that shows the tour
    view.Take();

    tours.Swap();
    EXPECT_TRUE(tours.Mirrored);
    EXPECT_EQ(view.Calls.first(), "UnzoomAll");
    EXPECT_TRUE(view.Calls.contains("BuildSlotSeries Ref 200/50"));
    const THacBase& m = tours.Ref().HacBase;
    const int high = loaded.High();
    ASSERT_EQ(m.Length(), loaded.Length());
    for (int i = 0; i <= high; ++i) {
        // Sample i takes over sample high - i, with its distance counted from the other end. With
        // 30 samples 100 m apart, high is 29 and sample 1 takes sample 28: 2900 m - 2800 m = 100
        // m.
        EXPECT_DOUBLE_EQ(m[i].dDistance, loaded[high].dDistance - loaded[high - i].dDistance) << i;
        EXPECT_EQ(m[i].Altitude, loaded[high - i].Altitude) << i;
        EXPECT_EQ(m[i].HeartRate, loaded[high - i].HeartRate) << i;
        EXPECT_EQ(m[i].dSlope, loaded[high - i].dSlope) << i;                  // taken over, not recomputed
        EXPECT_EQ(m[i].dMarkerDistance, loaded[high - i].dMarkerDistance) << i;
        EXPECT_EQ(m[i].MarkerText, loaded[high - i].MarkerText) << i;
    }
    EXPECT_EQ(shared[0].Altitude, loaded[high].Altitude);  // changed in place
    // The marker moves with its sample from index 4 to 29 - 4 = 25 and keeps its text.
    ASSERT_EQ(tours.RefMarkers.size(), 1u);
    EXPECT_EQ(tours.RefMarkers[0].MarkerText, "Marke 4");

    tours.Swap();
    EXPECT_FALSE(tours.Mirrored);
    for (int i = 0; i <= high; ++i) {
        // Compared for exact equality, unlike the mirrored distances above: the second mirroring
        // may not leave a rounding difference behind.
        EXPECT_EQ(tours.Ref().HacBase[i].dDistance, loaded[i].dDistance) << i;
        EXPECT_EQ(tours.Ref().HacBase[i].Altitude, loaded[i].Altitude) << i;
    }

    // A new reference tour ends the mirrored view.
    tours.Swap();
    tours.DoLoadRefTUR(env.Path("a.tur"), true);
    EXPECT_FALSE(tours.Mirrored);
    EXPECT_EQ(tours.Ref().HacBase[0].Altitude, loaded[0].Altitude);
}

TEST_F(TourSlotsTest, MirroringWithComparisonToursShowsOnlyTheReference) {
    LoadThree();
    const THacBase add1 = tours.Add1().HacBase.Copy();
    // The mirroring covers all three loaded tours, but afterwards the reference alone is shown and
    // counted.
    tours.Swap();
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_FALSE(view.Calls.join(',').contains("BuildSlotSeries Add"));
    // The comparison tours stay mirrored in memory.
    EXPECT_EQ(tours.Add1().HacBase[0].Altitude, add1[add1.High()].Altitude);
    // Unmirroring now restores only the reference tour.
    tours.Swap();
    EXPECT_EQ(tours.Add1().HacBase[0].Altitude, add1[add1.High()].Altitude);
    EXPECT_FALSE(tours.Mirrored);
}

// A comparison tour loaded while the view is mirrored was never mirrored:
// unmirroring leaves it whole and gives the reference its own samples back,
// whatever was mirrored before.
TEST_F(TourSlotsTest, UnmirroringKeepsAComparisonTourLoadedWhileMirrored) {
    LoadThree();
    const THacBase ref = tours.Ref().HacBase.Copy();
    tours.Swap();  // mirrors all three, shows the reference alone
    ASSERT_TRUE(tours.Mirrored);
    // This load raises the state from 10 to 20 while the view is mirrored. A second Swap that went
    // by LoadState alone would now reverse this tour, although its samples are in their original
    // order.
    tours.DoLoadAdd1TUR(Tour("neu.tur", "Neu", 40));
    const THacBase fresh = tours.Add1().HacBase.Copy();
    tours.Swap();
    EXPECT_FALSE(tours.Mirrored);
    ASSERT_EQ(tours.Add1().HacBase.Length(), 40);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(tours.Add1().HacBase[i].dDistance, fresh[i].dDistance) << i;
        EXPECT_EQ(tours.Add1().HacBase[i].Altitude, fresh[i].Altitude) << i;
    }
    ASSERT_EQ(tours.Ref().HacBase.Length(), ref.Length());
    // The reference has to come back unmirrored even though the set of loaded tours has changed
    // since the first Swap.
    for (int i = 0; i <= ref.High(); ++i) EXPECT_EQ(tours.Ref().HacBase[i].Altitude, ref[i].Altitude) << i;
}

// Without a tour not even the UnzoomAll that opens a mirroring is sent, and the flag stays down. A
// raised flag would make the first Swap after a load count as unmirroring.
TEST_F(TourSlotsTest, MirroringWithoutATourDoesNothing) {
    tours.Swap();
    EXPECT_TRUE(view.Calls.isEmpty());
    EXPECT_FALSE(tours.Mirrored);
    EXPECT_EQ(tours.LoadState, 0);
}

}  // namespace
