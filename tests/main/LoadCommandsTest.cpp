// The two load commands: the can-close checks of the open dialogs, the load
// lists, scripts, the file lists per slot and the error reports.
#include <gtest/gtest.h>

#include "TourSlotsTestSupport.h"

namespace {

// Builds the expected report by hand instead of through CommandErrorReport(), so the load tests
// also notice a change in that function. The operation is passed with its parentheses, as in
// "actLoadRefExecute()".
QString Report(const QString& opening, const QString& operation, const QString& message) {
    return opening + "TfrmMain." + operation + "\r\nReason:\r\n" + message;
}

// The function name comes without parentheses here, since they are appended: "DoLoadRefTUR" ends
// the text as "Funktion: DoLoadRefTUR()". The result is the bare message; Report() wraps it for
// the message box.
QString Missing(const QString& file, const QString& function) {
    return QStringLiteral("Angegebene Datei\r\n\"") + file +
           QStringLiteral("\"\r\nkonnte nicht gefunden werden!\r\n\r\nFunktion: ") + function + "()";
}

// The type is taken from the extension without regard to letter case. Up to three files may be
// chosen if they are tours, but only one of any other type. Mixed types are refused as such,
// whichever type comes first.
TEST(LoadSelection, RefDialogAcceptsOneTypeAndAtMostThreeTours) {
    struct Case {
        QStringList files;
        // nullopt means the dialog may close; otherwise this is the text shown while it stays
        // open.
        std::optional<QString> refusal;
    };
    const Case cases[] = {
        {{"/t/a.tur"}, std::nullopt},
        {{"/t/a.TUR", "/t/b.tur", "/t/c.Tur"}, std::nullopt},
        {{"/t/a.tur", "/t/b.tur", "/t/c.tur", "/t/d.tur"}, loadtext::MaxThreeFiles},
        {{"/t/a.tur", "/t/s.hsr"}, loadtext::OnlySameTypes},
        {{"/t/s.hsr", "/t/a.tur"}, loadtext::OnlySameTypes},
        {{"/t/s.hsr"}, std::nullopt},
        {{"/t/s.hsr", "/t/t.HSR"}, loadtext::MaxOneFile},
        {{"/t/x.txt"}, std::nullopt},
        {{"/t/x.txt", "/t/y.txt"}, loadtext::MaxOneFile},
        // names without an extension before the first typed one are not
        // compared; the first name then is no tour, so one file at most
        {{"/t/ohne", "/t/a.tur", "/t/b.tur"}, loadtext::MaxOneFile},
        {{"/t/ohne", "/t/a.tur", "/t/s.hsr"}, loadtext::OnlySameTypes},
        // after it every name must carry the type
        {{"/t/a.tur", "/t/ohne"}, loadtext::OnlySameTypes},
        // a dot in a folder name is no extension
        {{"/t/v.1/ohne", "/t/a.tur"}, loadtext::MaxOneFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckRefSelection(c.files), c.refusal) << c.files.join(' ').toStdString();
}

// The limit is the number of free comparison places: two at state 10, where only the reference is
// loaded, and one at state 20. The check for mixed types applies as in the reference dialog.
TEST(LoadSelection, AddDialogLimitsTheToursByLoadState) {
    struct Case {
        QStringList files;
        int state;
        std::optional<QString> refusal;
    };
    const QStringList two = {"/t/a.tur", "/t/b.tur"};
    const QStringList three = {"/t/a.tur", "/t/b.tur", "/t/c.tur"};
    const Case cases[] = {
        {two, 10, std::nullopt},
        {three, 10, loadtext::MaxTwoAddFiles},
        {{"/t/a.tur"}, 20, std::nullopt},
        {two, 20, loadtext::MaxOneAddFile},
        {three, 30, std::nullopt},  // in other states the dialog closes
        {{"/t/a.tur", "/t/s.hsr"}, 10, loadtext::OnlySameTypes},
        {{"/t/x.txt", "/t/y.txt"}, 10, loadtext::MaxOneFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckAddSelection(c.files, c.state), c.refusal) << c.files.join(' ').toStdString() << c.state;
}

// Capitals sort before small letters, so "/t/B.tur" comes before "/t/a.TUR", and the folder counts
// first, which puts "/s/z.tur" at the top. This order decides which file becomes the reference
// tour, whatever order the user clicked them in. A single file of another type passes through
// unchanged.
TEST(LoadSelection, TourListIsSortedCaseSensitivelyByFullPath) {
    EXPECT_EQ(TLoadCommands::TurLoadList({"/t/b.tur", "/t/a.TUR", "/t/B.tur", "/s/z.tur"}),
              QStringList({"/s/z.tur", "/t/B.tur", "/t/a.TUR", "/t/b.tur"}));
    EXPECT_EQ(TLoadCommands::TurLoadList({"/t/x.txt"}), QStringList({"/t/x.txt"}));
    EXPECT_TRUE(TLoadCommands::TurLoadList({}).isEmpty());
}

TEST(LoadSelection, ErrorReportForm) {
    EXPECT_EQ(CommandErrorReport("Fehler in\r\n", "actLoadRefExecute()", "kaputt"),
              "Fehler in\r\nTfrmMain.actLoadRefExecute()\r\nReason:\r\nkaputt");
}

// Runs the real commands on real files in the environment's folder, with scripted dialogs and
// recorded view calls and messages. The members are built in the order they are declared, so env
// must come first and commands last: the references and the commands all point into members above
// them.
class LoadCommandsTest : public ::testing::Test {
protected:
    TSlotTestEnv env;
    TTourSlots& tours = env.Slots;
    TRecordingSlotView& view = env.View;
    TScriptedDialogs dialogs;
    TLoadCommands commands{tours, view, dialogs, env.Messages, env.Log, env.Dir.path()};

    // The file name also becomes the tour's name, and the sample count its length, so a test can
    // tell from the loaded data, not just from the stored path, which file ended up in a slot.
    QString Tour(const QString& name, int samples = 30) {
        return env.Write(name, SmallTour(name.toStdString(), samples));
    }
    // The recording mode line "0" is what makes this a jogging tour, a kind that the load commands
    // refuse.
    QString JoggingTour(const QString& name) {
        auto tourFile = SmallTour("Lauf");
        tourFile.RecModeLine = "0";
        return env.Write(name, tourFile);
    }
    QString Script(const QString& name, const QString& body) {
        return env.WriteText(name, ("[HAC_Script]\r\n" + body).toUtf8());
    }
    // Selections are queued and used up in order, one for each answer of the open dialog. A
    // refused selection makes the dialog take the next one, and an empty queue counts as cancel.
    void Select(QStringList files) { dialogs.Selections.push_back(std::move(files)); }
    QStringList Boxes() const {
        QStringList out;
        for (const auto& b : env.Messages.Boxes) out << b.Text;
        return out;
    }
    // Every command ends the same way on every path.
    void ExpectFrameClosed() {
        // The calls pile up over all commands of a test, so first() belongs to the command at hand
        // only if the list was cleared before it. An ASSERT that fails here leaves this helper but
        // not the test that called it.
        ASSERT_FALSE(dialogs.Calls.isEmpty());
        EXPECT_EQ(dialogs.Calls.first(), "StartOpenTimer");
        EXPECT_EQ(dialogs.Calls.last(), "StopOpenTimer");
        EXPECT_EQ(view.Calls.last(), "Repaint");
        EXPECT_TRUE(tours.PointerReset);
        EXPECT_FALSE(dialogs.Busy);
    }
};

// The load order is case-sensitive while the file list of comparison slot 1 ignores case. So
// "C.tur" becomes the reference, yet it stands last in that list. The state rises by 10 with each
// loaded tour and ends at 30.
TEST_F(LoadCommandsTest, ThreeToursLoadInPathOrderWithTheirFileLists) {
    const QString a = Tour("a.tur"), b = Tour("b.tur", 40), c = Tour("C.tur", 50);
    Tour("sub/d.tur");  // another folder: not in the lists
    tours.Slot(TSlotId::Add1).SortOrder = 4;  // by file name, letter case ignored
    Select({b, a, c});
    commands.LoadRefExecute();

    EXPECT_EQ(tours.LoadState, 30);
    EXPECT_EQ(tours.Ref().FileName, c);  // "C" comes first case-sensitively
    EXPECT_EQ(tours.Add1().FileName, a);
    EXPECT_EQ(tours.Add2().FileName, b);
    EXPECT_EQ(tours.Ref().TourInfo.TourName, "C.tur");
    // b.tur was written with 40 samples, so the length proves that the slot holds its data and not
    // just its name.
    EXPECT_EQ(tours.Add2().HacBase.Length(), 40);
    EXPECT_EQ(view.FileLine[1], "Datei: a.tur");
    EXPECT_EQ(view.FileHint[1], "Datei: " + a);
    EXPECT_EQ(view.FileLine[2], "Datei: b.tur");
    EXPECT_EQ(tours.Add1().TURFileList, QStringList({a, b, c}));
    EXPECT_EQ(tours.Ref().TURFileList.size(), 3);
    EXPECT_EQ(tours.RefDialogFileName, c);
    EXPECT_EQ(tours.AddDialogFileName, c);  // synchronised with the reference dialog
    EXPECT_TRUE(env.Messages.Boxes.empty());
    EXPECT_EQ(dialogs.Calls, QStringList({"StartOpenTimer", "ResetStatusBar", "RunOpenDialog Ref", "StopOpenTimer"}));
    ExpectFrameClosed();
}

TEST_F(LoadCommandsTest, RefusedSelectionKeepsTheDialogOpen) {
    const QString a = Tour("a.tur");
    const QString s = Script("s.hsr", "REF_File=" + a + "\r\n");
    // Two selections that must be refused, then a valid one: the command has to go through all
    // three within one call and report the refusals in that order.
    Select({a, s});
    Select({a, Tour("b.tur"), Tour("c.tur"), Tour("d.tur")});
    Select({a});
    commands.LoadRefExecute();
    EXPECT_EQ(Boxes(), QStringList({loadtext::OnlySameTypes, loadtext::MaxThreeFiles}));
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_EQ(tours.Ref().FileName, a);
}

// A new reference would drop the loaded comparison tours, so the command asks before it opens the
// dialog. After a "no" everything stays as it was; after a "yes" the comparison slots are emptied
// and the state falls from 20 to 10.
TEST_F(LoadCommandsTest, NewReferenceOverComparisonToursNeedsConsent) {
    Select({Tour("a.tur"), Tour("b.tur")});
    commands.LoadRefExecute();
    ASSERT_EQ(tours.LoadState, 20);
    // Clears the calls of the first command, which did open the dialog; otherwise the check for
    // "RunOpenDialog Ref" below would find that earlier entry.
    dialogs.Calls.clear();

    env.Messages.Answer = false;
    Select({Tour("c.tur")});
    commands.LoadRefExecute();
    ASSERT_EQ(env.Messages.Questions.size(), 1u);
    EXPECT_EQ(env.Messages.Questions[0], loadtext::NewRefQuestion);
    EXPECT_FALSE(dialogs.Calls.contains("RunOpenDialog Ref"));
    EXPECT_EQ(tours.LoadState, 20);
    ExpectFrameClosed();

    env.Messages.Answer = true;
    // No new selection is needed: the refused question kept the dialog shut, so c.tur is still
    // waiting in the queue.
    commands.LoadRefExecute();
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_EQ(tours.Ref().FileName, env.Path("c.tur"));
    EXPECT_TRUE(tours.Add1().FileName.isEmpty());
}

// No selection is queued, so the dialog is cancelled. It must open at the remembered file, and
// that name has to survive the cancel.
TEST_F(LoadCommandsTest, CancelEndsTheCommand) {
    tours.RefDialogFileName = env.Path("vorher.tur");
    commands.LoadRefExecute();
    EXPECT_EQ(dialogs.OpenedAt, env.Path("vorher.tur"));
    EXPECT_EQ(tours.LoadState, 0);
    EXPECT_EQ(tours.RefDialogFileName, env.Path("vorher.tur"));
    ExpectFrameClosed();
}

TEST_F(LoadCommandsTest, ScriptLoadsItsTours) {
    const QString a = Tour("a.tur"), b = Tour("b.tur"), c = Tour("c.tur");
    // Relative to the program's folder, in any order of the keys.
    Select({Script("s.hsr", "ADD2_File=c.tur\r\nREF_File=" + a + "\r\nADD1_File=b.tur\r\n")});
    commands.LoadRefExecute();
    EXPECT_TRUE(env.Messages.Boxes.empty());
    EXPECT_EQ(tours.LoadState, 30);
    EXPECT_EQ(tours.Ref().FileName, a);
    EXPECT_EQ(tours.Add1().FileName, b);
    EXPECT_EQ(tours.Add2().FileName, c);
}

// Comparison slots are filled without gaps: the tour named for slot 2 moves into the empty slot 1.
// The user gets a warning, but the load goes on and ends at state 20.
TEST_F(LoadCommandsTest, ScriptWithoutComparisonOneLoadsComparisonTwoInItsPlace) {
    const QString a = Tour("a.tur"), c = Tour("c.tur");
    Select({Script("s.hsr", "REF_File=" + a + "\r\nADD1_File=\r\nADD2_File=" + c + "\r\n")});
    commands.LoadRefExecute();
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_EQ(env.Messages.Boxes[0].Kind, TMessageKind::Warning);
    EXPECT_TRUE(env.Messages.Boxes[0].Text.startsWith("HAC-Script Datei enthält Dateinamen für Zusatzfahrer 2"));
    EXPECT_EQ(tours.LoadState, 20);
    EXPECT_EQ(tours.Add1().FileName, c);
}

TEST_F(LoadCommandsTest, FailedScriptRestoresTheDialogAndLoadsNothing) {
    tours.RefDialogFileName = env.Path("vorher.tur");
    // The reference exists and only the comparison file is missing. The script still fails as a
    // whole, so not even the reference may be loaded.
    Select({Script("s.hsr", "REF_File=" + Tour("a.tur") + "\r\nADD1_File=fehlt.tur\r\n")});
    commands.LoadRefExecute();
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_TRUE(env.Messages.Boxes[0].Text.contains("fehlt.tur"));
    EXPECT_EQ(tours.LoadState, 0);
    EXPECT_EQ(tours.RefDialogFileName, env.Path("vorher.tur"));
    // contains() on the list matches whole entries only. Joining them first also finds the name
    // inside an entry that carries more text.
    EXPECT_FALSE(view.Calls.join(',').contains("BuildSlotSeries"));
    EXPECT_TRUE(view.Calls.contains("RepaintStatusBar"));
    ExpectFrameClosed();
}

// a.tur is never written, and as the first path it is the one meant for the reference slot.
// Without a reference the comparison tour must not load either, so the state stays 0. The message
// box gets the full report, the status bar the bare message.
TEST_F(LoadCommandsTest, MissingReferenceIsReportedAndNoComparisonTourComesWithoutOne) {
    const QString gone = env.Path("a.tur");
    Select({gone, Tour("b.tur")});
    commands.LoadRefExecute();
    const QString message = Missing(gone, "DoLoadRefTUR");
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_EQ(env.Messages.Boxes[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(env.Messages.Boxes[0].Text, Report("Fehler in\r\n", "actLoadRefExecute()", message));
    EXPECT_EQ(env.Messages.Status[StatusPanelError], message);
    EXPECT_EQ(tours.LoadState, 0);
    EXPECT_TRUE(tours.Ref().FileName.isEmpty());
    EXPECT_TRUE(tours.Add1().FileName.isEmpty());
    ExpectFrameClosed();
}

// Comparison tours need some reference, not the one just chosen. The earlier a.tur is still
// loaded, so c.tur joins it and the state goes from 10 to 20, with one box for the missing file.
TEST_F(LoadCommandsTest, MissingReferenceOverALoadedOneStillLoadsTheComparisonTour) {
    Select({Tour("a.tur")});
    commands.LoadRefExecute();
    ASSERT_EQ(tours.LoadState, 10);
    QFile::remove(env.Path("b.tur"));
    Select({env.Path("b.tur"), Tour("c.tur")});
    commands.LoadRefExecute();
    EXPECT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_EQ(tours.Ref().FileName, env.Path("a.tur"));
    EXPECT_EQ(tours.LoadState, 20);
    EXPECT_EQ(tours.Add1().FileName, env.Path("c.tur"));
}

// The refusal of a jogging tour is told as information, not as a warning, and it ends the command
// before slot 1 is touched, although b.tur and c.tur are fine.
TEST_F(LoadCommandsTest, JoggingReferenceLoadsNoComparisonTours) {
    Select({JoggingTour("a.tur"), Tour("b.tur"), Tour("c.tur")});
    commands.LoadRefExecute();
    EXPECT_EQ(tours.LoadState, 0);
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_EQ(env.Messages.Boxes[0].Kind, TMessageKind::Information);
    EXPECT_FALSE(view.Calls.join(',').contains("Add1"));
}

// A refused reference tour leaves the open one as it was: its file name, the
// dialog's folder and the file list that the status bar counts.
TEST_F(LoadCommandsTest, RefusedReferenceKeepsTheOpenTourItsNameAndItsList) {
    QDir().mkpath(env.Path("lauf"));
    const QString a = Tour("a.tur");
    Tour("b.tur");  // a neighbour in the list
    Select({a});
    commands.LoadRefExecute();
    ASSERT_EQ(tours.LoadState, 10);
    // A copy taken before the refused loads. It names the two files of the main folder, so a list
    // refilled from the folder "lauf" would differ from it.
    const QStringList list = tours.Ref().TURFileList;
    ASSERT_EQ(list.size(), 2);
    // A jogging tour, and a file whose data block goes back (no readable
    // tour), in another folder.
    auto jogging = SmallTour("Lauf");
    jogging.RecModeLine = "0";
    auto damaged = SmallTour("Kaputt");
    // The distance falls back to 0 in the middle of the records, which makes the file unreadable
    // as a tour. The jogging tour, by contrast, can be read and is refused for its mode, so both
    // ways to fail are covered.
    damaged.Records[5].Distance10m = 0;
    for (const QString& refused : {env.Write("lauf/lauf.tur", jogging), env.Write("lauf/kaputt.tur", damaged)}) {
        SCOPED_TRACE(refused.toStdString());
        Select({refused});
        commands.LoadRefExecute();
        EXPECT_EQ(tours.LoadState, 10);
        EXPECT_EQ(tours.Ref().FileName, a);
        EXPECT_EQ(tours.RefDialogFileName, a);
        EXPECT_EQ(tours.Ref().TURFileList, list);
        EXPECT_EQ(tours.Ref().TourInfo.TourName, "a.tur");
    }
}

// The reference stays loaded, but the refusal in slot 1 also stops slot 2: c.tur must not move up,
// and no view call for it may appear.
TEST_F(LoadCommandsTest, JoggingComparisonOneLoadsNoComparisonTwo) {
    Select({Tour("a.tur"), JoggingTour("b.tur"), Tour("c.tur")});
    commands.LoadRefExecute();
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_FALSE(view.Calls.join(',').contains("Add2"));
}

// Here the reference is already in place when slot 1 fails, so the state stays 10 and c.tur is not
// tried. The report's opening names the failed inner call, unlike the one for a missing reference.
TEST_F(LoadCommandsTest, FailedComparisonOneEndsTheReferenceCommand) {
    const QString a = Tour("a.tur"), b = Tour("b.tur"), c = Tour("c.tur");
    dialogs.Selections.push_back({a, b, c});
    QFile::remove(b);  // gone between the dialog and the load
    commands.LoadRefExecute();
    const QString message = Missing(b, "DoLoadAdd1TUR");
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_EQ(env.Messages.Boxes[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(env.Messages.Boxes[0].Text,
              Report("Fehler beim Aufruf von DoLoadAdd1TUR() in\r\n", "actLoadRefExecute()", message));
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_TRUE(tours.Add1().FileName.isEmpty());
    EXPECT_EQ(tours.AddDialogFileName, b);  // not synchronised: the command ended
    ExpectFrameClosed();
}

// Walks through the states of the add command: at 0 it doesn't even open the dialog, at 10 it
// takes two tours, at 20 one. Each step builds on the state the one before it left.
TEST_F(LoadCommandsTest, ComparisonToursAreAddedByLoadState) {
    const QString a = Tour("a.tur"), b = Tour("b.tur"), c = Tour("c.tur"), d = Tour("d.tur");
    // Nothing loaded: the command loads nothing.
    commands.LoadAddExecute();
    EXPECT_FALSE(dialogs.Calls.contains("RunOpenDialog Add"));
    EXPECT_EQ(tours.LoadState, 0);

    Select({a});
    commands.LoadRefExecute();
    tours.AddDialogFileName = a;
    // Three tours are refused at 10, then two are taken in path order.
    Select({b, c, d});
    // Chosen as c, b but loaded in path order, so b.tur lands in slot 1 and c.tur in slot 2.
    Select({c, b});
    commands.LoadAddExecute();
    EXPECT_EQ(Boxes(), QStringList({loadtext::MaxTwoAddFiles}));
    EXPECT_EQ(dialogs.OpenedAt, a);
    EXPECT_EQ(tours.LoadState, 30);
    EXPECT_EQ(tours.Add1().FileName, b);
    EXPECT_EQ(tours.Add2().FileName, c);
    EXPECT_EQ(tours.RefDialogFileName, c);  // synchronised with the comparison dialog
    // The list holds every tour of the folder, a to d, not just the loaded ones.
    EXPECT_EQ(tours.Add2().TURFileList.size(), 4);

    // Removes one comparison tour, which takes the state from 30 back to 20 and leaves a single
    // free place for the second round.
    tours.DeleteAdd();
    ASSERT_EQ(tours.LoadState, 20);
    env.Messages.Boxes.clear();
    Select({c, d});
    Select({d});
    commands.LoadAddExecute();
    EXPECT_EQ(Boxes(), QStringList({loadtext::MaxOneAddFile}));
    EXPECT_EQ(tours.LoadState, 30);
    EXPECT_EQ(tours.Add2().FileName, d);
    ExpectFrameClosed();
}

// A missing file counts as an error in the add command, while the reference command only warns
// about it. The loaded reference stays, and the dialogs aren't synchronised.
TEST_F(LoadCommandsTest, FailedComparisonLoadIsAnErrorReportOfTheAddCommand) {
    Select({Tour("a.tur")});
    commands.LoadRefExecute();
    tours.RefDialogFileName = env.Path("a.tur");
    const QString gone = env.Path("weg.tur");
    Select({gone});
    commands.LoadAddExecute();
    const QString message = Missing(gone, "DoLoadAdd1TUR");
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_EQ(env.Messages.Boxes[0].Kind, TMessageKind::Error);
    EXPECT_EQ(env.Messages.Boxes[0].Text, Report("Fehler in\r\n", "actLoadAddExecute()", message));
    EXPECT_EQ(env.Messages.Status[StatusPanelError], message);
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_EQ(tours.RefDialogFileName, env.Path("a.tur"));  // no synchronising after an error
}

// The tour itself can be read in spite of its extension, but the folder has no TUR files to list.
// The command reports the listing error in a box and still fills slot 1, whose file list stays
// empty.
TEST_F(LoadCommandsTest, FileListErrorIsReportedAndTheLoadGoesOn) {
    Select({Tour("a.tur")});
    commands.LoadRefExecute();
    // A tour under another extension in a folder without TUR files.
    QDir().mkpath(env.Path("leer"));
    turgen::WriteTurFile(env.Path("leer/tour.dat").toStdString(), SmallTour("Dat"));
    Select({env.Path("leer/tour.dat")});
    commands.LoadAddExecute();
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_EQ(env.Messages.Boxes[0].Kind, TMessageKind::Error);
    EXPECT_TRUE(env.Messages.Boxes[0].Text.startsWith(
        "Fehler bei Aufruf von FillTURFileList() und SortTURFileListBy() in\r\nTfrmMain.actLoadAddExecute()\r\n"
        "Reason:\r\naktuelles Verzeichnis enthält keine TUR-Dateien!"))
        << env.Messages.Boxes[0].Text.toStdString();
    EXPECT_EQ(tours.LoadState, 20);
    EXPECT_EQ(tours.Add1().FileName, env.Path("leer/tour.dat"));
    EXPECT_TRUE(tours.Add1().TURFileList.isEmpty());
}

// The same listing error as in the add command, but for the reference it must not open a message
// box. The tour loads all the same.
TEST_F(LoadCommandsTest, ReferenceFileListErrorOnlyReachesTheStatusBar) {
    QDir().mkpath(env.Path("leer"));
    turgen::WriteTurFile(env.Path("leer/tour.dat").toStdString(), SmallTour("Dat"));
    Select({env.Path("leer/tour.dat")});
    commands.LoadRefExecute();
    EXPECT_TRUE(env.Messages.Boxes.empty());
    EXPECT_TRUE(env.Messages.Status[StatusPanelError].startsWith("aktuelles Verzeichnis enthält keine TUR-Dateien!"));
    EXPECT_EQ(tours.LoadState, 10);
    EXPECT_EQ(tours.Ref().FileName, env.Path("leer/tour.dat"));
}

// Both tours of the command load; the range error of the configuration is
// told once, after the command, not once per refresh.
TEST_F(LoadCommandsTest, OptionsRangeErrorIsToldOnceByTheLoadCommand) {
    // The view hands out this error when the options are refreshed. Two tours load in this
    // command, yet the single box expected below shows that the error isn't repeated for the
    // second one.
    view.RefreshOptionsError = "Fehler bei Bereichsprüfung";
    Select({Tour("a.tur"), Tour("b.tur")});
    commands.LoadRefExecute();
    ASSERT_EQ(env.Messages.Boxes.size(), 1u);
    EXPECT_TRUE(env.Messages.Boxes[0].Text.contains("Fehler bei Bereichsprüfung"));
    EXPECT_EQ(tours.LoadState, 20);
    EXPECT_EQ(tours.Ref().FileName, env.Path("a.tur"));
    ExpectFrameClosed();
}

TEST_F(LoadCommandsTest, ASingleReferenceTourSynchronisesTheComparisonDialogOnlyWhenAsked) {
    const QString elsewhere = env.Path("woanders/x.tur");
    const QString a = Tour("a.tur");
    for (const bool synchronise : {false, true}) {
        SCOPED_TRACE(synchronise);
        view.Options.SynchronizeDialogs = synchronise;
        // Set again in each round, because the round with synchronising overwrites it. The second
        // load meets state 10 without comparison tours, so no question about a new reference comes
        // up.
        tours.AddDialogFileName = elsewhere;
        Select({a});
        commands.LoadRefExecute();
        EXPECT_EQ(tours.LoadState, 10);
        EXPECT_EQ(tours.AddDialogFileName, synchronise ? a : elsewhere);
    }
}

}  // namespace
