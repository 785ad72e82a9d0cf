#pragma once
// The main window in a test: its own configuration folder and tour folder,
// boxes that record their texts instead of blocking, tours written by the
// project's TUR writer, the window started and grabbed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/MainForm.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/settings/AppPaths.h"
#include "support/Screenshots.h"
#include "turgen/TurWriter.h"

// Records the boxes instead of showing them; questions are answered Yes.
class TRecordingBoxes : public IMessageSink {
public:
    QStringList Texts;
    void ShowMessage(TMessageKind, const QString& Text) override { Texts << Text; }
    bool Confirm(const QString& Text) override
    {
        Texts << Text;
        return true;
    }
    void SetStatusText(int, const QString&) override {}
};

class TMainWindowTest : public ::testing::Test {
protected:
    QTemporaryDir Config;  // configuration file and error log
    QTemporaryDir Tours;
    TRecordingBoxes Boxes;

    void SetUp() override
    {
        ASSERT_TRUE(Config.isValid());
        qputenv("ROVANTA_CONFIG_DIR", Config.path().toUtf8());
    }
    void TearDown() override { qunsetenv("ROVANTA_CONFIG_DIR"); }

    // The configuration file with the given contents, before the start.
    static void WriteIni(const QByteArray& Text)
    {
        QFile ini(ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(Text);
    }

    // A synthetic tour of the TUR writer in the tour folder.
    QString Tour(const QString& Name, int Samples, unsigned Seed, const std::string& Rider,
                 const std::string& Club = "RSV")
    {
        turgen::TurFileSpec tourFile = turgen::MakeSyntheticTour(Samples, Seed);
        tourFile.TourName = Name.toStdString();
        tourFile.LastName = Rider;
        tourFile.Club = Club;
        return Write(Name + QStringLiteral(".tur"), tourFile);
    }
    QString Write(const QString& FileName, const turgen::TurFileSpec& TourFile)
    {
        const QString path = Tours.filePath(FileName);
        turgen::WriteTurFile(QFile::encodeName(path).toStdString(), TourFile);
        return path;
    }

    // Created, shown and through its deferred start-up.
    std::unique_ptr<TfrmMain> Start(const QStringList& Params)
    {
        auto w = std::make_unique<TfrmMain>(Params);
        w->SetMessageBoxes(&Boxes);
        w->resize(1280, 800);
        w->show();
        w->MyIdle();
        QApplication::processEvents();
        return w;
    }

    // The window at the given size, replotted and grabbed; saved for a
    // person to look at when ROVANTA_SCREENSHOT_DIR is set.
    static QImage Shot(TfrmMain& w, const QString& Name, QSize Size = QSize(1280, 800))
    {
        // The restored geometry follows the (small) offscreen screen.
        w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w.resize(Size);
        QApplication::processEvents();
        w.Charts()->ReplotNow();
        // The after-draw cascade (statistics rows, category bar) runs next.
        return SaveShot(w, Name);
    }
};

// Pixels of exactly this colour in a picture.
inline int CountColour(const QImage& Image, QRgb Colour)
{
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            n += (Image.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
    return n;
}
