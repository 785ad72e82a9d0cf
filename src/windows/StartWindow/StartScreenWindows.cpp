/*
 * Supplies the start-up sequence with callbacks that create the splash, look for an about box and
 * run the start window, and carries out the about command. The two dialogs run modally and are
 * freed when their function returns; the splash is handed over to the caller.
 */
#include "windows/StartWindow/StartScreenWindows.h"

#include <memory>

#include "app/shell/WindowHost.h"
#include "windows/AboutBox/AboutBoxForm.h"
#include "windows/StartWindow/StartForm.h"

shell::TStartScreens::TWindows StartScreenWindows(const QString& IniPath)
{
    shell::TStartScreens::TWindows windows;
    windows.CreateSplash = []() -> QWidget* {
        auto splash = std::make_unique<TfrmAboutBox>();
        splash->SetMode(TfrmAboutBox::amSplash);
        splash->show();
        // The caller owns the splash from here on; until then an exception would free it.
        return splash.release();
    };
    windows.AboutWindowExists = [] { return TfrmAboutBox::Existing() != nullptr; };
    // IniPath is captured by value, because the callback outlives the function's argument.
    windows.RunStartWindow = [IniPath](QWidget& Main) {
        TfrmStart start(IniPath, &Main);
        start.CentreOver(Main);
        start.exec();
    };
    return windows;
}

QWidget* RunAboutBox(const shell::TWindowContext& Context)
{
    // The command's first call with a box present just removes it; a further call opens the
    // dialog.
    if (TfrmAboutBox* existing = TfrmAboutBox::Existing()) {
        delete existing;
        return nullptr;
    }
    std::unique_ptr<TfrmAboutBox> box;
    try {
        box = std::make_unique<TfrmAboutBox>(Context.MainWindow);
    } catch (const std::exception&) {
        Context.Messages->ShowMessage(TMessageKind::Error,
                                      QStringLiteral("Infodialog konnte nicht aufgebaut werden!\r\n"
                                                     "Funktion: \"TfrmMain.Info1Click()\""));
        return nullptr;
    }
    box->SetMode(TfrmAboutBox::amAbout);
    box->exec();
    return nullptr;
}
