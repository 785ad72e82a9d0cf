/*
 * Brings up the splash before the slower objects exist, then creates the main window and links the
 * two, so that the screens can call the window's MyIdle.
 */
#include "app/ProgramStart.h"

#include "app/MainForm.h"

TProgramStart::TProgramStart(const QStringList& Params, const QString& IniPath,
                             shell::TStartScreens::TWindows Windows, const ITickClock& Clock)
    : screens_(std::make_unique<shell::TStartScreens>(IniPath, std::move(Windows), Clock))
{
    screens_->ShowSplash();
    window_ = std::make_unique<TfrmMain>(Params);
    window_->SetStartScreens(screens_.get());
    TfrmMain* window = window_.get();
    screens_->Attach(*window, [window] { window->MyIdle(); });
    screens_->ShowMainWindow();
}

// Defined here because deleting the window needs the complete TfrmMain.
TProgramStart::~TProgramStart() = default;
