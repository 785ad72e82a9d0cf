// The application object and the start-up as a user meets them: errors no
// command caught end in one box and the program goes on; Qt's own texts are
// German; a bad value in the configuration does not stop the start.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QKeySequence>
#include <QMessageBox>
#include <QTemporaryDir>

#include "app/MainForm.h"
#include "MainWindowFixture.h"
#include "app/settings/AppPaths.h"
#include "app/shell/RovantaApplication.h"
#include "data/RovantaError.h"
#include "turgen/TurWriter.h"

namespace {

class TThrowingObject : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw ERovanta("Fehler bei Bereichsprüfung");
        return QObject::event(e);
    }
};

class ApplicationTest : public TMainWindowTest {};

}  // namespace

TEST_F(ApplicationTest, AnErrorNoCommandCaughtEndsInTheWindowsBox)
{
    auto* app = dynamic_cast<shell::TRovantaApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    TfrmMain window;
    window.SetMessageBoxes(&Boxes);
    app->OnUnhandledError = [&](const QObject* sender, const std::exception& e) {
        window.ShowUnhandledError(sender, e);
    };
    TThrowingObject thrower;
    thrower.setObjectName("werfer");
    QEvent e(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &e));
    app->OnUnhandledError = nullptr;
    ASSERT_EQ(Boxes.Texts.size(), 1);
    EXPECT_EQ(Boxes.Texts[0], "Eine bisher unbehandelte 'exception' vom Typ \"ERovanta\" ist aufgetreten!\r\n\r\n"
                              "Fehlermeldung:\r\nFehler bei Bereichsprüfung\r\nSender-Object: " +
                                  QString::fromLatin1(typeid(thrower).name()).mid(0, 0) + "QObject");
    // Without a handler the error is dropped and the program goes on.
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &e));
}

TEST_F(ApplicationTest, QtsOwnButtonsAndKeyNamesAreGerman)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Open);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Ja");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Nein");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
    EXPECT_EQ(box.button(QMessageBox::Open)->text(), QString::fromUtf8("Öffnen"));
    EXPECT_EQ(QKeySequence(Qt::Key_PageUp).toString(QKeySequence::NativeText), QString::fromUtf8("Bild aufwärts"));
}

// "MaxAxisValue" outside a byte is a range error: one box tells it with the
// file, and the start-up goes on with the tour of the command line.
TEST_F(ApplicationTest, OutOfRangeOptionShowsTheErrorBoxAndTheStartCompletes)
{
    WriteIni("[WKG]\nMaxAxisValue=300\n");
    QTemporaryDir tours;
    const QString path = tours.filePath("runde.tur");
    turgen::WriteTurFile(path.toStdString(), turgen::MakeSyntheticTour(200, 4));
    TfrmMain w({path});
    w.SetMessageBoxes(&Boxes);
    w.show();
    w.MyIdle();
    QApplication::processEvents();
    EXPECT_TRUE(w.StartUpDone());
    EXPECT_EQ(w.Slots().LoadState, 10);
    EXPECT_EQ(w.Slots().Ref().FileName, path);
    const QString ini = ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath;
    ASSERT_EQ(Boxes.Texts.size(), 1) << Boxes.Texts.join("|").toStdString();
    EXPECT_EQ(Boxes.Texts[0], "Die Einstellungen in\r\n\"" + ini +
                                  "\"\r\nkonnten nicht vollständig gelesen werden:\r\nFehler bei Bereichsprüfung"
                                  "\r\n\r\nFür die übrigen Werte gelten die bisherigen Einstellungen.");
}
