/*
 * Runs HandleCommandLine against a fake host and checks which lists and tours it asks for, in what
 * order, and which texts it reports. The host stands in for the window: it logs the calls, raises
 * or refuses for chosen paths, and moves a load state that the code under test reads back to
 * decide whether the next tour may follow. Tours named directly and tours taken from a script go
 * through the same host, but their error texts differ. Failures must be set up before the call;
 * the results are read from the host afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <optional>
#include <set>

#include "app/shell/StartUp.h"
#include "data/RovantaError.h"

using shell::HandleCommandLine;

namespace {

// Records what the command line asks of the window; loads of the paths in
// FailingLoads raise, as a missing or broken file would.
class FakeHost : public shell::IStartUpHost {
public:
    // 0 is no tour, 10 the reference alone, 20 one comparison, 30 the second one too. A test may
    // preset it to act as if a tour were already loaded.
    int State = 0;
    QStringList Calls, Errors, Warnings;
    QString Panel1;
    // Matched against the exact path the host is given, so tests put in the absolute paths that
    // Make returns.
    std::set<QString> FailingLoads, FailingLists, RefusedLoads;
    std::optional<QStringList> Script;  // nothing: the script fails
    int Updates = 0;
    QString FileName[3], DialogFile[2];
    bool Busy = false;
    // Latches when a load runs under the busy cursor; Busy alone could not show this once the
    // cursor has been reset.
    bool BusyDuringLoad = false;

    int LoadState() const override { return State; }
    void UpdateSystemState() override { ++Updates; }
    void RepaintStatusBar() override {}
    void SetStatusPanel1(const QString& t) override { Panel1 = t; }
    void SetBusyCursor(bool b) override { Busy = b; }
    void SetDialogFileName(int d, const QString& p) override { DialogFile[d] = p; }
    void RebuildFileList(int slot, const QString& p) override
    {
        // Logged before the possible throw, so a failed rebuild still appears in Calls.
        Calls << QStringLiteral("list%1").arg(slot);
        if (FailingLists.count(p))
            throw ERovanta("aktuelles Verzeichnis enthält keine TUR-Dateien!");
    }
    bool LoadSlot(int slot, const QString& p) override
    {
        // The bare file name keeps the expected logs independent of the temporary folder.
        Calls << QStringLiteral("load%1 %2").arg(slot).arg(QFileInfo(p).fileName());
        BusyDuringLoad = BusyDuringLoad || Busy;
        if (FailingLoads.count(p))
            throw ERovanta("kaputt");
        if (RefusedLoads.count(p))
            return false;  // read, but refused: the state stays
        // A new reference drops the state to 10 even from 30, while slot 1 never lowers it: 10
        // becomes 20, but 30 stays 30. A throw or a refusal leaves it untouched.
        State = slot == 0 ? 10 : slot == 1 ? std::max(State, 20) : 30;
        return true;
    }
    // Not logged in Calls, so tests check the stored name but not when it was set.
    void SetSlotFileName(int slot, const QString& p) override { FileName[slot] = p; }
    void ShowComparisonFileName(int slot, const QString& p) override
    {
        Calls << QStringLiteral("name%1").arg(slot);
    }
    bool ResolveScript(const QString&, QStringList& files) override
    {
        if (!Script)
            return false;
        files = *Script;
        return true;
    }
    void ShowError(const QString& t) override { Errors << t; }
    void ShowWarning(const QString& t) override { Warnings << t; }
};

class StartUpTest : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    // The single byte is only there to make the file exist; the fake host never opens it. A
    // subfolder in the name must already have been created.
    QString Make(const QString& name)
    {
        const QString p = Dir.filePath(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return p;
    }
};

}  // namespace

TEST_F(StartUpTest, ThreeTourFilesFillTheSlotsInOrder)
{
    const QString a = Make("a.tur"), b = Make("b.TUR"), c = Make("c.tur");
    FakeHost h;
    HandleCommandLine({a, b, c}, h);
    EXPECT_EQ(h.Calls, QStringList({"list0", "load0 a.tur", "list1", "load1 b.TUR", "name1", "list2",
                                    "load2 c.tur", "name2"}));
    EXPECT_EQ(h.State, 30);
    EXPECT_EQ(h.FileName[0], a);
    EXPECT_EQ(h.FileName[1], b);
    EXPECT_EQ(h.FileName[2], c);
    EXPECT_EQ(h.DialogFile[0], a);
    // Both comparison slots share dialog 1, so the path of slot 2 replaces that of slot 1.
    EXPECT_EQ(h.DialogFile[1], c);
    EXPECT_TRUE(h.Errors.isEmpty());
    EXPECT_GE(h.Updates, 4);
}

// Relative paths count from the current folder and are used absolute, so
// that the recent-file list and the status bar name the file fully.
TEST_F(StartUpTest, RelativePathsBecomeAbsolute)
{
    Make("a.tur");
    QDir().mkpath(Dir.filePath("sub"));
    Make("sub/b.tur");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Dir.filePath("sub")));
    FakeHost h;
    HandleCommandLine({"../a.tur", "b.tur"}, h);
    // The current folder belongs to the whole process; it is restored before the checks so that
    // later tests do not start inside this temporary folder.
    QDir::setCurrent(before);
    EXPECT_EQ(h.FileName[0], QDir::cleanPath(Dir.filePath("a.tur")));
    EXPECT_EQ(h.DialogFile[0], QDir::cleanPath(Dir.filePath("a.tur")));
    EXPECT_EQ(h.FileName[1], QDir::cleanPath(Dir.filePath("sub/b.tur")));
}

TEST_F(StartUpTest, ErrorReportsOfTheTourArguments)
{
    const QString a = Make("a.tur"), b = Make("b.tur"), c = Make("c.tur");
    FakeHost h;
    // A failed list does not stop the load of its tour, whereas a failed load does stop the tours
    // after it. Hence two errors, one from each path.
    h.FailingLists = {a};
    h.FailingLoads = {b};
    HandleCommandLine({a, b, c}, h);
    ASSERT_EQ(h.Errors.size(), 2);
    EXPECT_EQ(h.Errors[0],
              "Fehler bei Aufruf von FillTURFileList() und SortTURFileListBy() in\r\nTfrmMain.MyIdle()\r\n"
              "Reason:\r\naktuelles Verzeichnis enthält keine TUR-Dateien!");
    EXPECT_EQ(h.Errors[1], "Fehler bei Aufruf von DoLoadAdd1TUR() in\r\nTfrmMain.MyIdle()\r\nReason:\r\nkaputt");
    // The panel gets the bare reason, without the opening lines of the box.
    EXPECT_EQ(h.Panel1, "kaputt");
    // The reference loaded despite its list; comparison 2 needs comparison 1.
    EXPECT_EQ(h.State, 10);
    EXPECT_TRUE(h.FileName[1].isEmpty());
    EXPECT_FALSE(h.Calls.contains("load2 c.tur"));
}

TEST_F(StartUpTest, ReferenceLoadFailureIsReported)
{
    const QString a = Make("a.tur");
    FakeHost h;
    h.FailingLoads = {a};
    HandleCommandLine({a}, h);
    ASSERT_EQ(h.Errors.size(), 1);
    EXPECT_EQ(h.Errors[0], "Fehler bei Aufruf von DoLoadRefTUR() in\r\nTfrmMain.MyIdle()\r\nReason:\r\nkaputt");
    EXPECT_TRUE(h.FileName[0].isEmpty());
}

TEST_F(StartUpTest, UnsupportedExtensionWarnsAndEnds)
{
    const QString x = Make("notes.txt"), b = Make("b.tur");
    FakeHost h;
    h.State = 10;  // even with a tour loaded parameter 2 is not examined
    HandleCommandLine({x, b}, h);
    ASSERT_EQ(h.Warnings.size(), 1);
    EXPECT_EQ(h.Warnings[0], "Programm mit ungültigem Parameter 1 (Dateiname) gestartet!\r\n\r\nDatei \"" + x +
                                 "\" wird nicht unterstützt!");
    EXPECT_TRUE(h.Calls.isEmpty());
}

TEST_F(StartUpTest, MissingFirstArgumentIsIgnoredSilently)
{
    const QString b = Make("b.tur");
    FakeHost h;
    HandleCommandLine({Dir.filePath("gone.tur"), b}, h);
    EXPECT_TRUE(h.Errors.isEmpty());
    EXPECT_TRUE(h.Warnings.isEmpty());
    // Parameter 2 is examined, but without a reference tour there is nothing
    // to compare it with.
    EXPECT_TRUE(h.Calls.isEmpty());
    EXPECT_EQ(h.State, 0);

    // Same arguments with a reference already loaded: parameter 2 now goes to slot 1, and the
    // reference list is not rebuilt.
    FakeHost loaded;
    loaded.State = 10;
    HandleCommandLine({Dir.filePath("gone.tur"), b}, loaded);
    EXPECT_EQ(loaded.Calls, QStringList({"list1", "load1 b.tur", "name1"}));
}

TEST_F(StartUpTest, ScriptLoadsItsToursWithTheBusyCursor)
{
    // The upper-case extension must still be recognised as a script.
    const QString s = Make("set.HSR"), a = Make("a.tur"), b = Make("b.tur"), c = Make("c.tur");
    FakeHost h;
    h.Script = QStringList{a, b, c};
    h.FailingLists = {a, b};  // list errors of a script go to panel 1 only
    HandleCommandLine({s}, h);
    EXPECT_TRUE(h.Errors.isEmpty());
    EXPECT_EQ(h.State, 30);
    EXPECT_TRUE(h.BusyDuringLoad);
    EXPECT_FALSE(h.Busy);
    EXPECT_EQ(h.FileName[2], c);
}

TEST_F(StartUpTest, ScriptCases)
{
    const QString s = Make("set.hsr"), a = Make("a.tur"), b = Make("b.tur"), c = Make("c.tur");
    {
        SCOPED_TRACE("comparison 1 fails: comparison 2 is not loaded");
        FakeHost h;
        h.Script = QStringList{a, b, c};
        h.FailingLoads = {b};
        HandleCommandLine({s}, h);
        ASSERT_EQ(h.Errors.size(), 1);
        // Script loads say "beim Aufruf", directly named tours "bei Aufruf"; the texts are
        // compared literally, so the two must stay distinct.
        EXPECT_EQ(h.Errors[0],
                  "Fehler beim Aufruf von DoLoadAdd1TUR() in\r\nTfrmMain.MyIdle()\r\nReason:\r\nkaputt");
        EXPECT_EQ(h.State, 10);
        EXPECT_FALSE(h.Calls.contains("load2 c.tur"));
    }
    {
        SCOPED_TRACE("reference fails: reported with the short opening, no comparison tour without it");
        FakeHost h;
        h.Script = QStringList{a, b, c};
        h.FailingLoads = {a};
        h.State = 0;
        HandleCommandLine({s}, h);
        EXPECT_EQ(h.Errors, QStringList({"Fehler in\r\nTfrmMain.MyIdle()\r\nReason:\r\nkaputt"}));
        // The list is rebuilt before the load is tried, and nothing follows the failure.
        EXPECT_EQ(h.Calls, QStringList({"list0", "load0 a.tur"}));
        EXPECT_EQ(h.State, 0);
    }
    {
        SCOPED_TRACE("comparison 1 refused without an error (jogging): comparison 2 does not follow");
        FakeHost h;
        h.Script = QStringList{a, b, c};
        h.State = 0;
        // A refusal returns false instead of raising, so there is no reason to report; the state
        // staying at 10 is what holds back comparison 2.
        h.RefusedLoads = {b};
        HandleCommandLine({s}, h);
        EXPECT_TRUE(h.Errors.isEmpty());
        EXPECT_FALSE(h.Calls.contains("load2 c.tur"));
        EXPECT_EQ(h.State, 10);
    }
    {
        SCOPED_TRACE("empty reference entry");
        FakeHost h;
        // One empty entry, unlike a script that fails: it resolves, but the empty name is reported
        // before any list or load is requested.
        h.Script = QStringList{QString()};
        HandleCommandLine({s}, h);
        EXPECT_EQ(h.Errors,
                  QStringList({"interner Fehler!\r\n\r\nungültiger Dateiname (Leerstring) für Ref-Tour beim Laden!"}));
        EXPECT_TRUE(h.Calls.isEmpty());
    }
    {
        SCOPED_TRACE("script fails to resolve: nothing is loaded, parameter 2 neither");
        // Script stays unset, so ResolveScript returns false.
        FakeHost h;
        HandleCommandLine({s, b}, h);
        EXPECT_TRUE(h.Calls.isEmpty());
        EXPECT_TRUE(h.Errors.isEmpty());  // the resolver showed its own box
    }
}

// Only the part after the last dot counts: "a.tur.bak" is not a tour, nor is a file called "tur"
// without a dot.
TEST(StartUpArgs, ArgumentKindIgnoresLetterCase)
{
    EXPECT_EQ(shell::ArgumentKind("/x/a.TuR"), shell::TArgKind::Tur);
    EXPECT_EQ(shell::ArgumentKind("/x/a.hsr"), shell::TArgKind::Hsr);
    EXPECT_EQ(shell::ArgumentKind("/x/a.tur.bak"), shell::TArgKind::Other);
    EXPECT_EQ(shell::ArgumentKind("/x/tur"), shell::TArgKind::Other);
}
