/*
 * Writes small scripts into a temporary folder, resolves them to a list of tour files and checks
 * both the list and what the user is told. A script that cannot be used gives no list and one
 * message box, while a usable one gives the reference tour first and then the comparisons. The
 * tests for saving go the other way and compare the file's text or the reported error. The
 * recording sink collects boxes for a whole test, so a test that expects several failures must
 * clear it in between.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "support/RecordingMessageSink.h"
#include "SettingsTestSupport.h"
#include "app/settings/HsrScript.h"
#include "app/settings/IniFile.h"
#include "data/RovantaError.h"

namespace {

const QString NoRefTour = "HAC-Script Datei enthält keine Referenztour!\r\n\r\nVorgang wird abgebrochen!";
const QString Add2WithoutAdd1 =
    "HAC-Script Datei enthält Dateinamen für Zusatzfahrer 2,\r\njedoch NICHT für Zusatzfahrer 1!\r\n\r\n"
    "Angegebene Zusatzfahrer2-Datei wird als Zusatztour 1 verwendet.";

// The entry appears in the message as the full text the script gave, so callers pass the same path
// they wrote.
QString Missing(const QString& entry) {
    return "Der in der gewählten hsr-Datei angegebene TUR-Dateiname \r\n\"" + entry +
           "\"\r\nexistiert nicht!\r\n\r\nVorgang wird abgebrochen!";
}

// Sets up three tour files in the temporary folder and one that exists only in the executable's
// folder. Their content is a plain "x", because resolving looks for the files and does not parse
// them.
class HsrScriptTest : public TempDirTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(ExeDir()));
        for (const char* name : {"a.tur", "b.tur", "c.tur"}) WriteAll(Path(name), "x");
        WriteAll(ExeDir() + "/beside.tur", "x");
    }
    QString ExeDir() const { return Path("bin"); }
    QString Script() const { return Path("s.hsr"); }
    // Replaces the script on each call, so no keys carry over from an earlier one. An empty
    // optional means that loading was cancelled.
    std::optional<QStringList> Resolve(const QByteArray& text) {
        WriteAll(Script(), text);
        return ResolveScript(Script(), ExeDir(), sink_);
    }
    QByteArray Line(const char* key, const QString& value) { return QByteArray(key) + "=" + value.toUtf8() + "\n"; }
    TRecordingMessageSink sink_;
};

TEST_F(HsrScriptTest, ThreeToursInOrder) {
    auto list = Resolve("[HAC_Script]\n" + Line("REF_File", Path("a.tur")) + Line("ADD1_File", Path("b.tur")) +
                        Line("ADD2_File", Path("c.tur")));
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (QStringList{Path("a.tur"), Path("b.tur"), Path("c.tur")}));
    EXPECT_TRUE(sink_.Boxes.empty());
}

TEST_F(HsrScriptTest, KeyNamesIgnoreCaseAndOtherContentIsIgnored) {
    // REF_File in the foreign section names a missing file, so reading it from there would make
    // the result fail. The empty add1_FILE counts as no comparison, which leaves a list of one.
    auto list = Resolve("[Other]\nREF_File=/nowhere.tur\n[hac_script]\nfoo=bar\n" + Line("ref_file", Path("a.tur")) +
                        "add1_FILE=\n");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, QStringList{Path("a.tur")});
}

TEST_F(HsrScriptTest, NoReferenceTour) {
    // An empty entry, an empty script and a script with only a comparison all end the same way.
    // The comparison file in the third case exists, so only the absent reference can be the cause.
    for (const QByteArray& text : {QByteArray("[HAC_Script]\nREF_File=\n"), QByteArray(""),
                                   QByteArray("[HAC_Script]\nADD1_File=") + Path("b.tur").toUtf8()}) {
        sink_.Boxes.clear();
        EXPECT_FALSE(Resolve(text)) << text.constData();
        ASSERT_EQ(sink_.Boxes.size(), 1u);
        EXPECT_EQ(sink_.Boxes[0].Kind, TMessageKind::Error);
        EXPECT_EQ(sink_.Boxes[0].Text, NoRefTour);
    }
}

TEST_F(HsrScriptTest, SecondComparisonWithoutFirstBecomesTheFirst) {
    // The list closes the gap: the second comparison moves up to index 1. This is only a warning,
    // and loading goes on.
    auto list = Resolve("[HAC_Script]\n" + Line("REF_File", Path("a.tur")) + Line("ADD2_File", Path("c.tur")));
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (QStringList{Path("a.tur"), Path("c.tur")}));
    ASSERT_EQ(sink_.Boxes.size(), 1u);
    EXPECT_EQ(sink_.Boxes[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(sink_.Boxes[0].Text, Add2WithoutAdd1);
}

TEST_F(HsrScriptTest, BareNameIsFoundBesideTheExecutable) {
    auto list = Resolve("[HAC_Script]\nREF_File=beside.tur\n");
    ASSERT_TRUE(list);
    // The result holds the full path, not the bare name from the script.
    EXPECT_EQ(*list, QStringList{ExeDir() + "/beside.tur"});
}

TEST_F(HsrScriptTest, MissingComparisonFileLoadsNothing) {
    // The reference tour exists, yet no partial list comes back: one missing file cancels the
    // whole load.
    auto list = Resolve("[HAC_Script]\n" + Line("REF_File", Path("a.tur")) + Line("ADD1_File", Path("gone.tur")));
    EXPECT_FALSE(list);
    ASSERT_EQ(sink_.Boxes.size(), 1u);
    EXPECT_EQ(sink_.Boxes[0].Text, Missing(Path("gone.tur")));
    // A folder is no tour file either.
    sink_.Boxes.clear();
    EXPECT_FALSE(Resolve("[HAC_Script]\nREF_File=" + dir_.path().toUtf8() + "\n"));
    ASSERT_EQ(sink_.Boxes.size(), 1u);
    EXPECT_EQ(sink_.Boxes[0].Text, Missing(dir_.path()));
}

TEST_F(HsrScriptTest, UnreadableScript) {
    // A folder at the script's path makes reading fail. Only the start of the message is compared,
    // because the reason after it comes from the failed read.
    ASSERT_TRUE(QDir().mkpath(Script()));
    EXPECT_FALSE(ResolveScript(Script(), ExeDir(), sink_));
    ASSERT_EQ(sink_.Boxes.size(), 1u);
    EXPECT_TRUE(sink_.Boxes[0].Text.startsWith("Laden der Datei \r\n\"" + Script() +
                                               "\"\r\nfehlgeschlagen!\r\n\r\nFehlermeldung:\r\n"))
        << sink_.Boxes[0].Text.toStdString();
    EXPECT_FALSE(sink_.Status[StatusPanelError].isEmpty());
}

TEST_F(HsrScriptTest, SavingKeepsOtherContentAndWritesEmptyComparisons) {
    WriteAll(Script(), "[Notiz]\nText=Alpen 2024\n[HAC_Script]\nREF_File=/old.tur\nKommentar=bleibt\n");
    // REF_File is replaced where it stands, and the two new keys follow the section's last key.
    // Empty comparisons are written too, so a value from an earlier save cannot stay behind.
    ASSERT_TRUE(SaveScript(Script(), Path("a.tur"), "", "", sink_));
    EXPECT_EQ(ReadAll(Script()), "[Notiz]\nText=Alpen 2024\n[HAC_Script]\nREF_File=" + Path("a.tur").toUtf8() +
                                     "\nKommentar=bleibt\nADD1_File=\nADD2_File=\n");
    // What was saved resolves to the same tour.
    EXPECT_EQ(ResolveScript(Script(), ExeDir(), sink_).value(), QStringList{Path("a.tur")});
    EXPECT_TRUE(sink_.Boxes.empty());
}

TEST_F(HsrScriptTest, FailedSaveIsReportedOnce) {
    const QString target = Path("missing/s.hsr");
    EXPECT_FALSE(SaveScript(target, Path("a.tur"), "", "", sink_));
    ASSERT_EQ(sink_.Boxes.size(), 1u);
    const QString reason = sink_.Status[StatusPanelError];
    EXPECT_TRUE(reason.startsWith("Unable to write to " + target)) << reason.toStdString();
    EXPECT_EQ(sink_.Boxes[0].Text, "Speichern fehlgeschlagen!\r\n\r\nFehlermeldung:\r\n" + reason);
    // WriteScript throws on the same target; SaveScript turns such an error into false, one box
    // and the status text.
    EXPECT_THROW(WriteScript(target, "", "", ""), ERovanta);
}

}  // namespace
