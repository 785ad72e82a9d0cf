/*
 * Creates the main window's actions, puts them into menus and two tool bars, and later applies
 * computed states to them. CreateMainActions() has to run first; it files the command actions in
 * ByCmd under their TCmd, so a menu entry and a tool button are the same object and one change
 * reaches both. ApplyCommandStates() then copies enabled state, visibility and sort images onto
 * them, while ApplyRecentFileMenu() rebuilds the recent-file entries in front of the separator
 * before the exit entry. Both share the RecentFiles action, which carries the enabled state of
 * those entries.
 */
#include "app/shell/MainActions.h"

#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>
#include <optional>

#include "app/shell/ToolIcons.h"

namespace shell {

namespace {

// The description of one action, filled by position in the braced lists below. A new field belongs
// at the end with a default, or the existing lists would assign their values to the wrong fields.
struct TSpec {
    const char* Name;
    QString Caption;
    // May hold two texts as "short|long"; Make() splits them into tool tip and status text.
    QString Hint;
    QKeySequence Shortcut = {};
    std::optional<TIcon> Icon = std::nullopt;
    bool Checkable = false;
};

// The window is the action's parent and deletes it, so the returned pointer is valid as long as
// the window lives.
QAction* Make(QMainWindow* w, const TSpec& s)
{
    auto* a = new QAction(s.Caption, w);
    a->setObjectName(QString::fromLatin1(s.Name));
    // With an empty hint nothing is set, and Qt derives the tool tip from the caption.
    if (!s.Hint.isEmpty()) {
        a->setToolTip(ShortHint(s.Hint));
        a->setStatusTip(LongHint(s.Hint));
    }
    if (!s.Shortcut.isEmpty())
        a->setShortcut(s.Shortcut);
    if (s.Icon)
        a->setIcon(ToolIcon(*s.Icon));
    a->setCheckable(s.Checkable);
    w->addAction(a);  // shortcuts work with hidden tool bars too
    return a;
}

}  // namespace

// The part before the first bar: "Referenztour laden|Referenztour (TUR-Datei)..." has its bar at
// 18, so the first 18 characters are returned. A hint without a bar serves as a whole for both
// texts.
QString ShortHint(const QString& Hint)
{
    const int bar = Hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? Hint : Hint.left(bar);
}

// The part after the first bar; further bars would stay in the text. A hint that ends with its bar
// gives an empty long text.
QString LongHint(const QString& Hint)
{
    const int bar = Hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? Hint : Hint.mid(bar + 1);
}

// First come all the actions, then the menus and tool bars that look them up by command; an action
// used before its creation would be a missing pointer. The result is a set of pointers to objects
// owned by the window or its menus and bars, so copying it copies no widgets.
TMainActions CreateMainActions(QMainWindow* w)
{
    TMainActions A;
    // Creates the action and files it under its command. Each command is to be created once: a
    // second action would replace the first in the table, yet the first would stay in the window
    // with its shortcut.
    auto cmd = [&](TCmd c, const TSpec& s) {
        QAction* a = Make(w, s);
        A.ByCmd[static_cast<std::size_t>(c)] = a;
        return a;
    };
    const QString slotNav1 = QStringLiteral(" (Vergleichstour 1)");
    const QString slotNav2 = QStringLiteral(" (Vergleichstour 2)");

    // --- Datei --------------------------------------------------------------
    cmd(TCmd::LoadRef, {"actLoadRef", QStringLiteral("Referenztour laden..."),
                        QStringLiteral("Referenztour laden|Referenztour (TUR-Datei) oder HAC-Scriptdatei laden"),
                        QKeySequence(Qt::CTRL | Qt::Key_O), TIcon::OpenRef});
    cmd(TCmd::LoadAdd, {"actLoadAdd", QStringLiteral("Vergleichstour hinzufügen..."),
                        QStringLiteral("Vergleichstour hinzufügen|Eine oder zwei Vergleichstouren hinzufügen"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), TIcon::OpenAdd});
    QAction* del = cmd(TCmd::DeleteAdd, {"actDeleteAdd", QStringLiteral("Vergleichstour löschen"),
                                         QStringLiteral("letzte Vergleichsdatei löschen"), {}, TIcon::Delete});
    // Text for a tool button, where the full caption is too long; menus keep the caption.
    del->setIconText(QStringLiteral("löschen"));
    cmd(TCmd::Reload, {"actReload", QStringLiteral("Neu öffnen"),
                       QStringLiteral("Aktuell geöffnete TUR-Dateien neu öffnen und Programm in den Grundzustand setzen"),
                       QKeySequence(Qt::CTRL | Qt::Key_R), TIcon::Reload});
    cmd(TCmd::SaveScript,
        {"actSaveScript", QStringLiteral("in HAC-Scriptdatei speichern..."),
         QStringLiteral("geöffnetet Tour-Dateinamen in HAC Scriptdatei (ASCII-Text im INI-Format) speichern"),
         QKeySequence(Qt::CTRL | Qt::Key_S), TIcon::Save});
    cmd(TCmd::PreviousFile, {"actPreviousFile", QStringLiteral("vorherige Datei"),
                             QStringLiteral("vorherige TUR-Datei des Verzeichnisses als Referenztour laden"),
                             QKeySequence(Qt::ALT | Qt::Key_PageUp), TIcon::Previous});
    cmd(TCmd::SortRef, {"actSortRef", QStringLiteral("Tour-File Sortierung wählen..."),
                        QStringLiteral("Reihenfolge der TUR-Dateien der Referenztour wählen"), {}, TIcon::SortClosed});
    cmd(TCmd::NextFile, {"actNextFile", QStringLiteral("nächste Datei"),
                         QStringLiteral("nächste TUR-Datei des Verzeichnisses als Referenztour laden"),
                         QKeySequence(Qt::ALT | Qt::Key_PageDown), TIcon::Next});
    // The commands of the two comparison slots have the same captions. In the menu their submenus
    // tell them apart, in the tool bar just the hints.
    cmd(TCmd::PreviousAdd1, {"actPreviousAdd1", QStringLiteral("vorherige Vergleichsdatei"),
                             QStringLiteral("vorherige TUR-Datei als Vergleichstour 1 laden"), {}, TIcon::Previous});
    cmd(TCmd::SortAdd1, {"actSortAdd1", QStringLiteral("Tour-File Sortierung wählen..."),
                         QStringLiteral("Reihenfolge der TUR-Dateien von Vergleichstour 1 wählen"), {},
                         TIcon::SortClosed});
    cmd(TCmd::NextAdd1, {"actNextAdd1", QStringLiteral("nächste Vergleichsdatei"),
                         QStringLiteral("nächste TUR-Datei als Vergleichstour 1 laden"), {}, TIcon::Next});
    cmd(TCmd::PreviousAdd2, {"actPreviousAdd2", QStringLiteral("vorherige Vergleichsdatei"),
                             QStringLiteral("vorherige TUR-Datei als Vergleichstour 2 laden"), {}, TIcon::Previous});
    cmd(TCmd::SortAdd2, {"actSortAdd2", QStringLiteral("Tour-File Sortierung wählen..."),
                         QStringLiteral("Reihenfolge der TUR-Dateien von Vergleichstour 2 wählen"), {},
                         TIcon::SortClosed});
    cmd(TCmd::NextAdd2, {"actNextAdd2", QStringLiteral("nächste Vergleichsdatei"),
                         QStringLiteral("nächste TUR-Datei als Vergleichstour 2 laden"), {}, TIcon::Next});
    cmd(TCmd::Export, {"actExport", QStringLiteral("Exportieren..."),
                       QStringLiteral("Referenztour als TCX-Datei (Trainingsplattformen) oder CSV-Datei "
                                      "(Tabellenkalkulation) speichern"),
                       QKeySequence(Qt::CTRL | Qt::Key_E), TIcon::Save});
    cmd(TCmd::PrintSetup, {"actPrintSetup", QStringLiteral("Druckmenü..."),
                           QStringLiteral("Druckmenü|Fußzeilen und Auflösung des Ausdrucks wählen"), {}, TIcon::Print});
    cmd(TCmd::Print, {"actPrint", QStringLiteral("Drucken..."), QStringLiteral("Höhenprofil drucken"),
                      QKeySequence(Qt::CTRL | Qt::Key_P), TIcon::Print});
    // Has no TCmd, so ApplyCommandStates() never disables or hides it. The object name is
    // "actClose", which a search by name has to use.
    A.actExit = Make(w, {"actClose", QStringLiteral("&Beenden"), QStringLiteral("Programm beenden"),
                         QKeySequence(Qt::CTRL | Qt::Key_Q), TIcon::Exit});
    // On macOS this role moves the entry into the application menu.
    A.actExit->setMenuRole(QAction::QuitRole);

    // --- Ansicht ------------------------------------------------------------
    cmd(TCmd::StatusBar, {"actViewStatusBar", QStringLiteral("Statusleiste"),
                          QStringLiteral("Statusleiste ein/aus"), {}, std::nullopt, true});
    cmd(TCmd::ToolBar, {"actViewToolBar", QStringLiteral("Symbolleiste"), QStringLiteral("Symbolleiste ein/aus"), {},
                        std::nullopt, true});
    cmd(TCmd::ShowMarker, {"actShowMarker", QStringLiteral("Marke"), QStringLiteral("Markierungen ein/aus"), {},
                           TIcon::Marker, true});
    cmd(TCmd::ShowSlope, {"actShowSlope", QStringLiteral("Steigung"), QStringLiteral("Steigungskurven ein/aus"), {},
                          TIcon::Slope, true});
    cmd(TCmd::ShowHR, {"actShowHR", QStringLiteral("Puls"), QStringLiteral("Pulsgrafik ein/aus"), {},
                       TIcon::HeartRate, true});
    cmd(TCmd::ShowPower, {"actShowPower", QStringLiteral("Leistung"), QStringLiteral("Leistungsgrafik ein/aus"), {},
                          TIcon::Power, true});
    cmd(TCmd::ShowFitness, {"actShowFitness", QStringLiteral("Effektivität"),
                            QStringLiteral("Grafik des Effektivitätswertes ein/aus"), {}, TIcon::Fitness, true});
    cmd(TCmd::Add1Curves, {"actViewAdd1Curves", QStringLiteral("Kurven von Vergleichstour 1"),
                           QStringLiteral("Puls-, Leistungs- und Effektivitätskurven von Vergleichstour 1 ein/aus"),
                           {}, std::nullopt, true});
    cmd(TCmd::Add2Curves, {"actViewAdd2Curves", QStringLiteral("Kurven von Vergleichstour 2"),
                           QStringLiteral("Puls-, Leistungs- und Effektivitätskurven von Vergleichstour 2 ein/aus"),
                           {}, std::nullopt, true});
    cmd(TCmd::ViewTrend, {"actViewTrend", QStringLiteral("Trendlinien (Puls, Leistung)"),
                          QStringLiteral("Trendlinien für Puls und Leistung ein/aus"), {}, std::nullopt, true});
    cmd(TCmd::ViewAddTrend, {"actViewAddTrend", QStringLiteral("Vergleichskurven -> Trendlinien"),
                             QStringLiteral("Puls und Leistung der Vergleichstouren als Trendlinien zeigen"), {},
                             std::nullopt, true});
    cmd(TCmd::FilterHR, {"actViewFilterHR", QStringLiteral("gefilterte Pulswerte"),
                         QStringLiteral("ungültige Pulswerte ausblenden"), {}, std::nullopt, true});
    // An action group is exclusive by default: checking one scale unchecks the other, and a click
    // on the checked one leaves it checked.
    A.ScaleGroup = new QActionGroup(w);
    A.ScaleGroup->addAction(cmd(TCmd::ScaleStandard, {"actScaleStandard", QStringLiteral("Skalierung Standard"),
                                                      QStringLiteral("feste Achsenbereiche aus den Programmoptionen"),
                                                      {}, std::nullopt, true}));
    A.ScaleGroup->addAction(cmd(TCmd::ScaleAuto, {"actScaleAuto", QStringLiteral("Skalierung automatisch"),
                                                  QStringLiteral("Achsenbereiche folgen den Werten"), {},
                                                  std::nullopt, true}));
    // Gives the group its starting choice, since a new group has none checked.
    A[TCmd::ScaleAuto]->setChecked(true);
    cmd(TCmd::AddInfo, {"actViewAddInfo", QStringLiteral("zusätzliche Auswertung"),
                        QStringLiteral("Blendet automatisch zusätzliches Hinweis-Fenster mit akt. Position, Puls etc. und "
                                       "Vergleich z.B. der Pulskurven ein"), {}, std::nullopt, true});
    cmd(TCmd::AddInfoAtCursor, {"actViewAddInfoAtCursor", QStringLiteral("Fenster am Cursor"),
                                QStringLiteral("Auswertungsfenster folgt dem Mauszeiger"), {}, std::nullopt, true});
    cmd(TCmd::AddMinMax, {"actViewAddMinMax", QStringLiteral("autom. min./max. Punkte"),
                          QStringLiteral("Blendet automatisch Anzeige zusätzlicher Daten wie Ort der max. Steigung, Puls, "
                                         "Geschwindigkeit etc.ein"), {}, std::nullopt, true});
    cmd(TCmd::CursorFang, {"actCursorFang", QStringLiteral("Fadenkreuz fangen"),
                           QStringLiteral("Fadenkreuz rastet auf der gewählten Kurve ein"), {}, std::nullopt, true});
    // The order in which the tours are added is also their order in the "Fang auf" menu, which is
    // filled from this group.
    A.SnapGroup = new QActionGroup(w);
    A.SnapGroup->addAction(cmd(TCmd::SnapRef, {"actCursorRef", QStringLiteral("Referenztour"),
                                               QStringLiteral("Fang auf der Referenztour"), {}, std::nullopt, true}));
    A.SnapGroup->addAction(cmd(TCmd::SnapAdd1, {"actCursorAdd1", QStringLiteral("Vergleichstour 1"),
                                                QStringLiteral("Fang auf Vergleichstour 1"), {}, std::nullopt, true}));
    A.SnapGroup->addAction(cmd(TCmd::SnapAdd2, {"actCursorAdd2", QStringLiteral("Vergleichstour 2"),
                                                QStringLiteral("Fang auf Vergleichstour 2"), {}, std::nullopt, true}));
    A[TCmd::SnapRef]->setChecked(true);
    // The short caption suits the tool button; the menu gets its own entry with the full word
    // further down.
    cmd(TCmd::Cat, {"actCat", QStringLiteral("Bergkateg."),
                    QStringLiteral("Bergkategorien|Sucht alle Anstiege und teilt ihnen eine Bergkategoriewertung zu"),
                    {}, TIcon::Categories, true});
    cmd(TCmd::Unzoom, {"actUnzoom", QStringLiteral("Total"),
                       QStringLiteral("Totalansicht / Zoom - Funktionen|zurück zur Gesamttouransicht"),
                       QKeySequence(Qt::Key_Home), TIcon::Unzoom});
    cmd(TCmd::CommonZoom, {"actCommonZoom", QStringLiteral("opt. Zoom"),
                           QStringLiteral("Passt Grafik auf gemeinsamen Bereich aller Touren (km-Achse) an"), {},
                           TIcon::CommonZoom});
    cmd(TCmd::FindNextSlope, {"actFindNextSlope", QStringLiteral("->Anstieg"),
                              QStringLiteral("Zoom auf nächsten Anstieg|auf nächsten Anstieg zoomen"),
                              QKeySequence(Qt::Key_F5), TIcon::NextClimb});
    cmd(TCmd::FindNextSection, {"actFindNextSection", QStringLiteral("->Sektion"),
                                QStringLiteral("auf nächsten Teilabschnitt zoomen"), QKeySequence(Qt::Key_F6),
                                TIcon::NextSection});
    cmd(TCmd::MoveMode,
        {"actMoveMode", QStringLiteral("Verschieben"),
         QStringLiteral("Verschieben der Höhenprofilkurven|Höhenprofilkurven können in der Grafik verschoben werden "
                        "(\"Hand\"-Cursor)"),
         {}, TIcon::Move, true});
    cmd(TCmd::Undo, {"actUndo", QStringLiteral("Rückgängig"), QStringLiteral("Macht letzte Verschiebungsaktion rückgängig"),
                     QKeySequence(Qt::CTRL | Qt::Key_Z), TIcon::Undo});
    // Like the exit action it is kept in a member of its own and not in ByCmd, so the command
    // states do not touch it.
    A.actSwap = Make(w, {"actSwap", QStringLiteral("Spiegeln"), QStringLiteral("\"Spiegeln\" des Höhenprofils"), {},
                         TIcon::Mirror});
    // The remaining fields keep their defaults: no shortcut, no icon, not checkable.
    cmd(TCmd::ZeroWhatIf, {"actZeroWhatIf", QStringLiteral("Felder zu null setzen"),
                           QStringLiteral("alle Eingabefelder mit \"null\" belegen")});

    // --- Auswertung / Extras / Hilfe ----------------------------------------
    cmd(TCmd::HRRanges, {"actHRRanges", QStringLiteral("Pulsbereiche..."),
                         QStringLiteral("Zeigt, in welchen Pulsbereichen während der Tour gefahren wurde"), {},
                         std::nullopt, true});
    cmd(TCmd::Cadence, {"actCadence", QStringLiteral("Cadence..."), QStringLiteral("Cadence-Werte"), {}, std::nullopt,
                        true});
    cmd(TCmd::Speed, {"actSpeed", QStringLiteral("Geschwindigkeit..."), QStringLiteral("Geschwindigkeitsdaten"), {},
                      std::nullopt, true});
    cmd(TCmd::WKg, {"actWKg", QStringLiteral("Leistungsgewicht..."), QStringLiteral("Leistung pro Gewicht (\"Leistungsgewicht\")"), {},
                    std::nullopt, true});
    cmd(TCmd::Temp, {"actTemp", QStringLiteral("Temperatur..."), QStringLiteral("Temperaturdaten"), {}, std::nullopt,
                     true});
    cmd(TCmd::Animation, {"actAnimation", QStringLiteral("Animation..."),
                          QStringLiteral("Animierter Verlauf der eingeblendeten Touren"), {}, TIcon::Race, true});
    cmd(TCmd::PowerCalc, {"actPowerCalc", QStringLiteral("&Power Calculator..."),
                          QStringLiteral("Leistungsrechner"), {}, TIcon::Calculator});
    // Also outside ByCmd, so the options stay available whatever the command states are.
    A.actOptions = Make(w, {"actOptions", QStringLiteral("Optionen..."), QStringLiteral("Programmoptionen"), {},
                            TIcon::Options});
    cmd(TCmd::Info, {"actAbout", QStringLiteral("Info..."), QStringLiteral("Programminformationen"), {}, TIcon::Info});
    cmd(TCmd::Donate, {"actDonate", QStringLiteral("Spenden"), QStringLiteral("Das Programm mit einer Spende unterstützen")});
    cmd(TCmd::RecentFiles, {"actRecentFiles", QStringLiteral("zuletzt geöffnete Dateien"), QString()});
    // Carries the state of the recent-file entries; it is in no menu itself
    // (hiding it would disable it).

    // --- Menus ----------------------------------------------------------------
    QMenuBar* bar = w->menuBar();
    A.mnuFile = bar->addMenu(QStringLiteral("&Datei"));
    A.mnuFile->setObjectName(QStringLiteral("mnuFile"));
    A.mnuFile->addActions({A[TCmd::LoadRef], A[TCmd::LoadAdd], A[TCmd::DeleteAdd], A[TCmd::Reload]});
    A.mnuFile->addSeparator();
    A.mnuFile->addAction(A[TCmd::SaveScript]);
    A.mnuFile->addAction(A[TCmd::Export]);
    A.mnuFile->addSeparator();
    A.mnuFile->addActions({A[TCmd::PreviousFile], A[TCmd::NextFile], A[TCmd::SortRef]});
    // The order here is previous, next, sort, while the tool bar puts the sort button between the
    // two arrows.
    QMenu* add1 = A.mnuFile->addMenu(QStringLiteral("Vergleichstour 1"));
    add1->addActions({A[TCmd::PreviousAdd1], A[TCmd::NextAdd1], A[TCmd::SortAdd1]});
    QMenu* add2 = A.mnuFile->addMenu(QStringLiteral("Vergleichstour 2"));
    add2->addActions({A[TCmd::PreviousAdd2], A[TCmd::NextAdd2], A[TCmd::SortAdd2]});
    A.mnuFile->addSeparator();
    A.mnuFile->addActions({A[TCmd::PrintSetup], A[TCmd::Print]});
    // Kept as the anchor for ApplyRecentFileMenu(), which inserts its entries in front of it;
    // without it they would have no fixed place.
    A.ExitSeparator = A.mnuFile->addSeparator();
    A.mnuFile->addAction(A.actExit);

    QMenu* view = bar->addMenu(QStringLiteral("&Ansicht"));
    view->addActions({A[TCmd::StatusBar], A[TCmd::ToolBar]});
    view->addSeparator();
    view->addActions({A[TCmd::ShowMarker], A[TCmd::ShowSlope], A[TCmd::ShowHR], A[TCmd::ShowPower],
                      A[TCmd::ShowFitness]});
    view->addSeparator();
    view->addActions({A[TCmd::Add1Curves], A[TCmd::Add2Curves], A[TCmd::ViewTrend], A[TCmd::ViewAddTrend],
                      A[TCmd::FilterHR]});
    view->addSeparator();
    view->addActions({A[TCmd::ScaleStandard], A[TCmd::ScaleAuto]});
    view->addSeparator();
    view->addActions({A[TCmd::AddInfo], A[TCmd::AddInfoAtCursor], A[TCmd::AddMinMax], A[TCmd::CursorFang]});
    QMenu* snap = view->addMenu(QStringLiteral("Fang auf"));
    // Takes the actions from the group itself, so a tour added to the group appears here too.
    snap->addActions(A.SnapGroup->actions());
    view->addSeparator();
    QAction* catMenu = view->addAction(QStringLiteral("Bergkategorie"));
    // A click toggles this entry and then triggers actCat, which toggles as well. Both must
    // therefore start unchecked and be checkable, or they would show opposite states.
    catMenu->setCheckable(true);
    // The menu entry mirrors actCat, whose tool button has the short caption.
    QObject::connect(catMenu, &QAction::triggered, A[TCmd::Cat], &QAction::trigger);
    // The way back: a change of actCat, by its button or by code, sets the check mark here.
    // setChecked() emits toggled but not triggered, so the two connections do not run in a circle.
    QObject::connect(A[TCmd::Cat], &QAction::toggled, catMenu, &QAction::setChecked);
    // The changed signal comes with any altered property, so the state is simply read again;
    // setting an equal one has no effect. Visibility is not copied.
    QObject::connect(A[TCmd::Cat], &QAction::changed, catMenu,
                     [catMenu, c = A[TCmd::Cat]] { catMenu->setEnabled(c->isEnabled()); });
    view->addSeparator();
    view->addActions({A[TCmd::Unzoom], A[TCmd::CommonZoom], A[TCmd::FindNextSlope], A[TCmd::FindNextSection]});

    QMenu* eval = bar->addMenu(QStringLiteral("A&uswertung"));
    eval->addActions({A[TCmd::HRRanges], A[TCmd::Cadence], A[TCmd::Speed], A[TCmd::WKg], A[TCmd::Temp]});

    QMenu* extras = bar->addMenu(QStringLiteral("E&xtras"));
    extras->addActions({A[TCmd::MoveMode], A[TCmd::Undo], A[TCmd::ZeroWhatIf]});
    extras->addSeparator();
    extras->addActions({A[TCmd::Animation], A[TCmd::PowerCalc]});
    extras->addSeparator();
    extras->addAction(A.actOptions);

    QMenu* help = bar->addMenu(QStringLiteral("&Hilfe"));
    help->addActions({A[TCmd::Info], A[TCmd::Donate]});

    // --- Tool bars ------------------------------------------------------------
    A.tbrMain = new QToolBar(QStringLiteral("Symbolleiste"), w);
    // QMainWindow identifies tool bars by object name when it saves and restores its state, so the
    // name should stay the same.
    A.tbrMain->setObjectName(QStringLiteral("tbrMain"));
    A.tbrMain->setIconSize(QSize(22, 22));
    A.tbrMain->setMovable(false);
    // These are the same action objects as in the menus, so state, icon and check mark need no
    // synchronising between entry and button.
    A.tbrMain->addActions({A[TCmd::LoadRef], A[TCmd::LoadAdd], A[TCmd::DeleteAdd], A[TCmd::Reload],
                           A[TCmd::SaveScript]});
    A.tbrMain->addSeparator();
    A.tbrMain->addActions({A[TCmd::PreviousFile], A[TCmd::SortRef], A[TCmd::NextFile]});
    A.tbrMain->addSeparator();
    A.tbrMain->addActions({A[TCmd::PreviousAdd1], A[TCmd::SortAdd1], A[TCmd::NextAdd1]});
    A.tbrMain->addSeparator();
    A.tbrMain->addActions({A[TCmd::PreviousAdd2], A[TCmd::SortAdd2], A[TCmd::NextAdd2]});
    A.tbrMain->addSeparator();
    A.tbrMain->addActions({A[TCmd::PrintSetup], A[TCmd::Animation], A[TCmd::PowerCalc], A.actOptions,
                           A[TCmd::Info]});
    w->addToolBar(Qt::TopToolBarArea, A.tbrMain);

    // The window is just the parent here: unlike tbrMain this bar is not added to a tool bar area,
    // so whoever uses the result has to place it.
    A.tbrChart = new QToolBar(QStringLiteral("Grafik"), w);
    A.tbrChart->setObjectName(QStringLiteral("tbrChart"));
    A.tbrChart->setIconSize(QSize(18, 18));
    QFont small = A.tbrChart->font();
    // Nine tenths of the inherited size, for example 8.1 points from 9, to make room for the texts
    // beside the icons.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    A.tbrChart->setFont(small);
    A.tbrChart->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    A.tbrChart->setToolTip(QStringLiteral(
        "Einblenden des Fadenkreuzes mit STRG und gedrückter linker Maustaste (rechte Maustaste für neuen Startpunkt)"));
    A.tbrChart->addActions({A[TCmd::Unzoom], A[TCmd::CommonZoom], A[TCmd::FindNextSlope],
                            A[TCmd::FindNextSection]});
    A.tbrChart->addSeparator();
    // The actions have to be in the bar before the loop below, because widgetForAction() finds a
    // button just for those already added.
    A.tbrChart->addActions({A[TCmd::MoveMode], A[TCmd::Undo], A[TCmd::Cat], A.actSwap});
    // The rarer commands show their image only; the hint names them.
    for (QAction* a : {A[TCmd::Undo], A.actSwap})
        if (auto* b = qobject_cast<QToolButton*>(A.tbrChart->widgetForAction(a)))
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    A.tbrChart->addSeparator();
    A.tbrChart->addActions({A[TCmd::ShowMarker], A[TCmd::ShowSlope], A[TCmd::ShowHR], A[TCmd::ShowPower],
                            A[TCmd::ShowFitness]});
    A.tbrChart->addSeparator();
    A.stZoom = new QLabel(QStringLiteral("---,- %"), A.tbrChart);
    A.stZoom->setObjectName(QStringLiteral("stZoom"));
    A.stZoom->setToolTip(QStringLiteral("sichtbarer Anteil der Fahrzeit"));
    // Has to come before sizeHint() is asked below, since the frame adds to the label's height.
    A.stZoom->setFrameShape(QFrame::StyledPanel);
    // Its size stays, so a new share repaints the label alone.
    A.stZoom->setFixedSize(70, A.stZoom->sizeHint().height());
    A.stZoom->setAlignment(Qt::AlignCenter);
    // Adding the label makes it an item of the bar at this position, after the last separator; its
    // text can then be set through stZoom.
    A.tbrChart->addWidget(A.stZoom);
    return A;
}

// Can be called as often as the state changes: a setter runs when its value differs, so actions
// already in the right state send no signals. S.Commands and ByCmd are indexed alike by TCmd,
// which the loop depends on.
void ApplyCommandStates(const TMainActions& A, const TSystemState& S)
{
    for (std::size_t i = 0; i < kCmdCount; ++i) {
        QAction* a = A.ByCmd[i];
        // A command may have no action in the table; its state is then passed over.
        if (!a)
            continue;
        if (a->isEnabled() != S.Commands[i].Enabled)
            a->setEnabled(S.Commands[i].Enabled);
        // RecentFiles is left out because hiding it would also disable it, and the recent-file
        // entries copy their enabled state from it.
        if (static_cast<TCmd>(i) != TCmd::RecentFiles && a->isVisible() != S.Commands[i].Visible)
            a->setVisible(S.Commands[i].Visible);
    }
    // The order matches the index of SortImage: 0 for the reference tour, 1 and 2 for the
    // comparison tours.
    const TCmd sorts[3] = {TCmd::SortRef, TCmd::SortAdd1, TCmd::SortAdd2};
    for (int s = 0; s < 3; ++s) {
        const bool open = S.SortImage[s] == kSortImageOpen;
        // The property remembers which image is set, so the icon is not built anew at each call.
        // Before the first change it is missing and reads as false, which fits the SortClosed icon
        // given at creation.
        if (A[sorts[s]]->property("sortOpen").toBool() != open) {
            A[sorts[s]]->setIcon(ToolIcon(open ? TIcon::SortOpen : TIcon::SortClosed));
            // Must be written together with the icon, or the next call would compare with an
            // outdated image.
            A[sorts[s]]->setProperty("sortOpen", open);
        }
    }
    // The recent-file entries follow their carrier action.
    for (QAction* a : A.mnuFile->actions())
        if (a->objectName().startsWith(QStringLiteral("slRefFile_")))
            a->setEnabled(S[TCmd::RecentFiles].Enabled);
}

// Removes the old entries and builds new ones, so repeated calls do not pile up. Entries are
// recognised by object name alone: a name in Menu.Items has to contain "slRefFile" to be removed
// next time, and begin with "slRefFile_" for ApplyCommandStates() to reach it.
void ApplyRecentFileMenu(const TMainActions& A, const TRecentFileMenu& Menu,
                         const std::function<void(const QString&)>& Open)
{
    // actions() returns a list of its own, so taking entries out of the menu does not disturb the
    // loop.
    for (QAction* a : A.mnuFile->actions()) {
        if (a->objectName().contains(QStringLiteral("slRefFile")) ||
            a->objectName() == QStringLiteral("FileNameDividers")) {
            A.mnuFile->removeAction(a);
            // Deleted later, not at once: if a click on such an entry leads here, its triggered
            // signal is still running.
            a->deleteLater();
        }
    }
    // With neither entries nor divider the removal was all there is to do.
    if (Menu.Items.empty() && !Menu.Divider)
        return;
    // Entries directly in front of the separator before "&Beenden", the
    // divider in front of the entries: "Drucken...", divider, 1, 2, ..., separator, "&Beenden".
    QAction* first = nullptr;
    for (const TRecentMenuItem& item : Menu.Items) {
        auto* a = new QAction(item.Caption, A.mnuFile);
        a->setObjectName(item.Name);
        a->setStatusTip(item.Path);
        // A new entry starts with the carrier's current state; later changes reach it through
        // ApplyCommandStates().
        a->setEnabled(A[TCmd::RecentFiles]->isEnabled());
        // The function and the path are captured by value, because both parameters may be gone
        // when the entry is clicked. Open has to hold a callable function; an empty one would
        // throw at that moment.
        QObject::connect(a, &QAction::triggered, A.mnuFile, [Open, path = item.Path] { Open(path); });
        // Each entry goes directly in front of the fixed separator and thus behind the one before
        // it, which keeps the order of Menu.Items.
        A.mnuFile->insertAction(A.ExitSeparator, a);
        if (!first)
            first = a;
    }
    // The divider is independent of the entries: with entries it goes in front of the first,
    // without them in front of the separator before the exit entry.
    if (Menu.Divider) {
        auto* sep = new QAction(A.mnuFile);
        sep->setSeparator(true);
        // By this name the next call finds the divider and removes it; without it the dividers
        // would add up.
        sep->setObjectName(QStringLiteral("FileNameDividers"));
        A.mnuFile->insertAction(first ? first : A.ExitSeparator, sep);
    }
}

}  // namespace shell
