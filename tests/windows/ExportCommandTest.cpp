// "Datei" > "Exportieren..." in the real window: the chosen filter decides
// the format, the file is written, the status bar says so; a file that
// cannot be written is told in a warning.
#include <QFile>

#include "app/shell/Dialogs.h"
#include "app/shell/StatusBar.h"
#include "main/MainWindowFixture.h"

namespace {

// Answers the save dialog with a path and a filter, and remembers its filters.
class TAnsweringDialogs : public shell::IFileDialogs {
public:
    QString Path, Filter;
    QStringList Offered;
    QString StartedAt;
    std::optional<QStringList> OpenFiles(const QString&, const QString&, const QString&, const QString&,
                                         const std::function<bool(const QStringList&)>&) override {
        return std::nullopt;
    }
    std::optional<QString> SaveFile(const QString&, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> SaveFileAs(const QString&, const QString& FileName, const QStringList& Filters,
                                      QString& Chosen) override {
        StartedAt = FileName;
        Offered = Filters;
        Chosen = Filter;
        return Path;
    }
};

class ExportCommandTest : public TMainWindowTest {};

}  // namespace

TEST_F(ExportCommandTest, TheChosenFilterDecidesTheFormatAndTheStatusBarTellsWhereItWent) {
    TAnsweringDialogs dialogs;  // outlives the window
    auto w = Start({Tour("Runde", 300, 2, "Muster")});
    w->SetFileDialogs(&dialogs);
    QAction* exportTour = w->Actions()[shell::TCmd::Export];
    ASSERT_TRUE(exportTour->isEnabled());
    ASSERT_EQ(exportTour->text(), QStringLiteral("Exportieren..."));

    dialogs.Path = Tours.filePath(QStringLiteral("runde.tcx"));
    dialogs.Filter = QStringLiteral("TCX-Datei (*.tcx)");
    exportTour->trigger();
    EXPECT_EQ(dialogs.Offered.size(), 3);
    EXPECT_EQ(dialogs.StartedAt, Tours.filePath(QStringLiteral("Runde")));
    QFile tcx(dialogs.Path);
    ASSERT_TRUE(tcx.open(QIODevice::ReadOnly));
    const QByteArray xml = tcx.readAll();
    EXPECT_TRUE(xml.contains("<Activity Sport=\"Biking\">"));
    EXPECT_EQ(w->StatusPanels()->PanelText(0), QStringLiteral("Tour exportiert: runde.tcx"));

    dialogs.Path = Tours.filePath(QStringLiteral("runde.csv"));
    dialogs.Filter = dialogs.Offered.value(2);  // semicolon and decimal comma
    exportTour->trigger();
    QFile csv(dialogs.Path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_GT(lines.size(), 300);
    EXPECT_TRUE(lines[0].contains(';'));
    EXPECT_TRUE(lines[5].contains(',')) << "decimal commas";

    // A folder that is not there: the user is told, nothing is written.
    Boxes.Texts.clear();
    dialogs.Path = Tours.filePath(QStringLiteral("gibt-es-nicht/runde.tcx"));
    dialogs.Filter = dialogs.Offered.value(0);
    exportTour->trigger();
    ASSERT_EQ(Boxes.Texts.size(), 1);
    EXPECT_FALSE(QFile::exists(dialogs.Path));
}
