// The small parts of the main window's shell: text fitting of the status
// panels, the tour position, the error box text, arrow-key scrolling, dialog
// filters and the recent-file entries of the "&Datei" menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QVBoxLayout>
#include <QPushButton>
#include <stdexcept>

#include "app/shell/ChartKeys.h"
#include "app/shell/Dialogs.h"
#include "app/slots/FileNavigation.h"
#include "app/shell/MainActions.h"
#include "app/shell/PageControl.h"
#include "app/shell/StatusBar.h"
#include "app/shell/UnhandledError.h"
#include "data/RovantaError.h"

namespace {

int TenPerChar(const QString& s) { return 10 * static_cast<int>(s.size()); }

}  // namespace

TEST(StatusPanelFit, CutsAfterTheCharacterThatCrossesTheLimit)
{
    struct Case {
        const char* text;
        int width, margin;
        const char* expected;
    };
    // Each character is 10 px, "..." 30 px.
    const Case cases[] = {
        {"abc", 50, 5, "abc"},               // 30 < 45: fits
        {"abcd", 45, 5, "ab..."},             // 40 is not below 40; limit 10: "a" fits, "b" crosses
        {"abcdefghij", 60, 5, "abc..."},      // limit 25: "ab" fits, "c" crosses and stays
        {"abcdefghij", 60, 20, "ab..."},      // limit 10: "a" fits, "b" crosses
        {"abcdefghij", 20, 20, "..."},        // no room at all
        {"abcdefgh", 75, 5, "abcde..."},      // limit 40: "abcd" fits, "e" crosses
        {"ab", 10, 5, "..."},
        {"", 10, 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::FitPanelText(c.text, c.width, c.margin, TenPerChar), QString(c.expected))
            << c.text << " in " << c.width;
}

TEST(StatusPanelFit, NeverTakesTheLastCharacter)
{
    // With a narrow "..." the limit is not reached before the last character.
    const auto narrowDots = [](const QString& s) { return 10 * static_cast<int>(s.size()) - 9 * s.count('.'); };
    EXPECT_EQ(shell::FitPanelText("abcd", 45, 5, narrowDots), "abc...");
}

TEST(StatusPanelFit, TourPositionInTheReferenceList)
{
    const QStringList list = {"/t/a.tur", "/t/B.TUR", "/t/c.tur"};
    auto pos = shell::DescribeTourPosition(10, &list, "/t/b.tur", "x", "y");
    EXPECT_EQ(pos.Panel2, "Tour 2/3");
    EXPECT_EQ(pos.Panel3, "b.tur");
    EXPECT_FALSE(pos.Panel0Changed);

    pos = shell::DescribeTourPosition(10, &list, "/t/gone.tur", "x", "y");
    EXPECT_EQ(pos.Panel2, "TUR-Datei nicht im aktuellen Verzeichnis!");
    EXPECT_EQ(pos.Panel0, pos.Panel2);
    EXPECT_TRUE(pos.Panel0Changed);
    EXPECT_EQ(pos.Panel3, "gone.tur");

    // No tour, no list or no file: the stored texts stay.
    for (const auto& p : {shell::DescribeTourPosition(0, &list, "/t/a.tur", "<Tour --/-->", "<Filename>"),
                          shell::DescribeTourPosition(10, nullptr, "/t/a.tur", "<Tour --/-->", "<Filename>"),
                          shell::DescribeTourPosition(10, &list, "", "<Tour --/-->", "<Filename>")}) {
        EXPECT_EQ(p.Panel2, "<Tour --/-->");
        EXPECT_EQ(p.Panel3, "<Filename>");
    }
}

// The owner sets the tour position before every paint; a text cut to fit
// its panel is stored as drawn, so the owner sets the whole text again. That
// must not ask for yet another paint, or the bar repaints without end.
TEST(StatusPanelFit, ATextCutToFitDoesNotRepaintTheBarWithoutEnd)
{
    QMainWindow window;
    auto* bar = new shell::TStatusBar(&window);
    window.setStatusBar(bar);
    bar->BeforePaint = [bar] { bar->SetPanelText(2, "TUR-Datei nicht im aktuellen Verzeichnis!"); };
    struct TPaintCounter : QObject {
        int Paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            Paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    bar->installEventFilter(&counter);
    window.resize(800, 200);
    window.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_GT(counter.Paints, 0) << "the bar was painted";
    EXPECT_TRUE(bar->PanelText(2).endsWith("...")) << "the text was cut to its panel";

    counter.Paints = 0;
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_EQ(counter.Paints, 0) << "nothing changed, nothing to paint";

    bar->SetPanelText(1, "Meldung");
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(counter.Paints, 1) << "a new text is painted once";
}

// A value on a page changes its text with every zoom step: the page control
// repaints that value, not itself whole. A page that needs more room still
// makes the page control lay itself out again.
TEST(PageControl, LaysOutAgainOnlyWhenItsOwnLayoutChanges)
{
    shell::TPageControl pages;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* value = new QLabel("1,0 km");
    value->setMinimumWidth(200);  // a new text changes the value's preferred size only
    layout->addWidget(value);
    layout->addStretch();
    pages.addTab(page, "Grafik");
    pages.resize(600, 400);
    pages.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    struct TPaintRegions : QObject {
        QRegion Painted;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                Painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } spy;
    pages.installEventFilter(&spy);
    value->setText("123,45 km");
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(spy.Painted.contains(QRect(300, 300, 10, 10))) << "far from the value nothing is painted";

    const QSize before = pages.minimumSizeHint();
    page->setMinimumSize(700, 500);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_GT(pages.minimumSizeHint().width(), before.width());
    EXPECT_GE(pages.minimumSizeHint().width(), 700);
}

TEST(UnhandledErrorBox, TextNamesErrorAndSender)
{
    EXPECT_EQ(shell::UnhandledErrorText("ERovanta", "kaputt", "TfrmMain", false, ""),
              "Eine bisher unbehandelte 'exception' vom Typ \"ERovanta\" ist aufgetreten!\r\n\r\n"
              "Fehlermeldung:\r\nkaputt\r\nSender-Object: TfrmMain");
    EXPECT_EQ(shell::UnhandledErrorText("ERovanta", "kaputt", "QPushButton", true, "btnGo"),
              "\r\nEine bisher unbehandelte 'exception' vom Typ \"ERovanta\" ist aufgetreten!\r\n\r\n"
              "Fehlermeldung:\r\nkaputt\r\nSender-Object: QPushButton\r\nSender-Name: btnGo");
    EXPECT_EQ(shell::ErrorTypeName(ERovanta("x")), "ERovanta");
    EXPECT_EQ(shell::ErrorTypeName(std::out_of_range("x")), "std::out_of_range");
}

TEST(ArrowKeys, ScrollByThreePercentOfTheRange)
{
    auto r = shell::ScrollRange({10, 110}, 1);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->first, 13);
    EXPECT_DOUBLE_EQ(r->second, 113);
    r = shell::ScrollRange({-25, 25}, -1);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->first, -26.5);
    EXPECT_DOUBLE_EQ(r->second, 23.5);
    EXPECT_FALSE(shell::ScrollRange({5, 5}, 1));   // empty range: not handled
    EXPECT_FALSE(shell::ScrollRange({6, 5}, -1));
}

TEST(DialogFilters, PipeFormBecomesThePlatformForm)
{
    EXPECT_EQ(shell::DialogFilter("HAC-Dateien (*.tur; *.hsr)|*.tur;*.hsr|HAC Scriptdatei (*.hsr)|*.hsr|"
                                  "Alle Dateien (*.*)|*.*"),
              "HAC-Dateien (*.tur; *.hsr) (*.tur *.TUR *.hsr *.HSR);;HAC Scriptdatei (*.hsr) (*.hsr *.HSR);;"
              "Alle Dateien (*.*) (*)");
    EXPECT_EQ(shell::DialogFilter("TUR-Datei (*.tur)|*.tur"), "TUR-Datei (*.tur) (*.tur *.TUR)");
}

TEST(RecentFileMenu, EntriesSitBetweenPrintingAndExit)
{
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the widget test environment";
    QMainWindow w;
    const shell::TMainActions a = shell::CreateMainActions(&w);
    std::vector<QString> opened;
    const auto open = [&](const QString& p) { opened.push_back(p); };
    TRecentFileMenu menu;
    menu.Items = {{"1 /t/b.tur", "slRefFile_1", "/t/b.tur"}, {"2 /t/a.tur", "slRefFile_2", "/t/a.tur"}};
    menu.Divider = true;
    shell::ApplyRecentFileMenu(a, menu, open);

    auto captions = [&] {
        QStringList out;
        for (QAction* act : a.mnuFile->actions())
            out << (act->isSeparator() ? (act->objectName().isEmpty() ? "-" : act->objectName()) : act->text());
        return out.mid(out.indexOf("Drucken..."));
    };
    EXPECT_EQ(captions(), QStringList({"Drucken...", "FileNameDividers", "1 /t/b.tur", "2 /t/a.tur", "-", "&Beenden"}));
    a.mnuFile->actions()[a.mnuFile->actions().indexOf(a.actExit) - 2]->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "/t/a.tur");

    // A rebuild replaces the old entries; an empty list leaves none.
    menu.Items.resize(1);
    shell::ApplyRecentFileMenu(a, menu, open);
    EXPECT_EQ(captions(), QStringList({"Drucken...", "FileNameDividers", "1 /t/b.tur", "-", "&Beenden"}));
    shell::ApplyRecentFileMenu(a, TRecentFileMenu{}, open);
    EXPECT_EQ(captions(), QStringList({"Drucken...", "-", "&Beenden"}));
}

TEST(MainActionsTable, CaptionsHintsAndShortcutsOfTheCommands)
{
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the widget test environment";
    QMainWindow w;
    const shell::TMainActions a = shell::CreateMainActions(&w);
    using shell::TCmd;
    // Every command of the state table exists and is reachable by name.
    for (std::size_t i = 0; i < shell::kCmdCount; ++i)
        ASSERT_NE(a.ByCmd[i], nullptr) << i;
    EXPECT_EQ(a[TCmd::DeleteAdd]->text(), "Vergleichstour löschen");
    EXPECT_EQ(a[TCmd::DeleteAdd]->iconText(), "löschen");
    // The long hints that reach the status bar, as the user reads them.
    const std::pair<QAction*, QString> hints[] = {
        {a[TCmd::DeleteAdd], "letzte Vergleichsdatei löschen"},
        {a[TCmd::Reload], "Aktuell geöffnete TUR-Dateien neu öffnen und Programm in den Grundzustand setzen"},
        {a.actSwap, "\"Spiegeln\" des Höhenprofils"},
        {a[TCmd::AddInfo], "Blendet automatisch zusätzliches Hinweis-Fenster mit akt. Position, Puls etc. und "
                           "Vergleich z.B. der Pulskurven ein"},
        {a[TCmd::AddMinMax], "Blendet automatisch Anzeige zusätzlicher Daten wie Ort der max. Steigung, Puls, "
                             "Geschwindigkeit etc.ein"},
        {a[TCmd::WKg], "Leistung pro Gewicht (\"Leistungsgewicht\")"},
        {a[TCmd::Cat], "Sucht alle Anstiege und teilt ihnen eine Bergkategoriewertung zu"},
        {a[TCmd::SaveScript], "geöffnetet Tour-Dateinamen in HAC Scriptdatei (ASCII-Text im INI-Format) speichern"},
        {a[TCmd::HRRanges], "Zeigt, in welchen Pulsbereichen während der Tour gefahren wurde"},
        {a[TCmd::MoveMode], "Höhenprofilkurven können in der Grafik verschoben werden (\"Hand\"-Cursor)"},
        {a[TCmd::Undo], "Macht letzte Verschiebungsaktion rückgängig"},
        {a[TCmd::CommonZoom], "Passt Grafik auf gemeinsamen Bereich aller Touren (km-Achse) an"},
        {a[TCmd::FindNextSection], "auf nächsten Teilabschnitt zoomen"},
    };
    for (const auto& [action, hint] : hints)
        EXPECT_EQ(action->statusTip(), hint) << action->objectName().toStdString();
    EXPECT_EQ(a[TCmd::DeleteAdd]->toolTip(), "letzte Vergleichsdatei löschen");
    EXPECT_EQ(a.tbrChart->toolTip(), "Einblenden des Fadenkreuzes mit STRG und gedrückter linker Maustaste "
                                     "(rechte Maustaste für neuen Startpunkt)");
    EXPECT_EQ(a[TCmd::FindNextSlope]->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(a[TCmd::FindNextSlope]->statusTip(), "auf nächsten Anstieg zoomen");
    EXPECT_EQ(a[TCmd::FindNextSection]->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(a[TCmd::PowerCalc]->text(), "&Power Calculator...");
    EXPECT_EQ(a[TCmd::Unzoom]->statusTip(), "zurück zur Gesamttouransicht");
    // The snap targets and the two scalings are radio pairs.
    a[TCmd::SnapAdd2]->setEnabled(true);
    a[TCmd::SnapAdd2]->trigger();
    EXPECT_FALSE(a[TCmd::SnapRef]->isChecked());
    a[TCmd::ScaleStandard]->trigger();
    EXPECT_FALSE(a[TCmd::ScaleAuto]->isChecked());
    // No menu entry for mirroring: it lives on the chart tool bar only.
    for (QAction* act : a.mnuFile->actions())
        EXPECT_NE(act, a.actSwap);
}

TEST(FileNavigation, NeighboursWrapAtBothEnds)
{
    struct Case {
        int position, count;
        bool next;
        int expected;
    };
    const Case cases[] = {{4, 5, true, 0}, {0, 5, false, 4}, {2, 5, true, 3}, {2, 5, false, 1}, {0, 1, true, 0},
                          {0, 2, false, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(NeighbourPosition(c.position, c.count, c.next), c.expected)
            << c.position << "/" << c.count << (c.next ? " next" : " previous");
    EXPECT_EQ(NavigationCommandName(0, false), "actPreviousFileExecute()");
    EXPECT_EQ(NavigationCommandName(2, true), "actNextAdd2Execute()");
}
