/*
 * Builds two independent lists of German text, one entry per list element, from literals compiled
 * into the program. Each call returns a new list in the order written here, so a caller may change
 * its copy without affecting later calls. The texts do not pass through tr(), so an installed
 * translator leaves them as they are.
 */
#include "app/shell/ReleaseNotes.h"

namespace shell {

QStringList ReleaseNews()
{
    // The comma after a closing parenthesis ends an entry; literals that merely follow each other
    // inside one QStringLiteral are joined by the compiler. A piece that breaks between words
    // therefore needs its trailing space: "bis zu " and "zwei Vergleichstouren" give "bis zu zwei
    // Vergleichstouren".
    return {
        QStringLiteral("- Touren der HAC-Fahrradcomputer (TUR-Dateien) einlesen: eine Referenz-Tour und bis zu "
                       "zwei Vergleichstouren gleichzeitig"),
        QStringLiteral("- Allgemeine Tourinformationen: Datum, Zeiten, Strecke, Höhenmeter, Fahr- und Pausenzeit, "
                       "Durchschnittswerte, Temperaturen, Energieumsatz und Schwierigkeit in Sternen"),
        QStringLiteral("- Vier verbundene Diagramme über der Strecke: Höhenprofil mit Steigung und Markern, Puls, "
                       "Leistung und Effektivitätswert"),
        QStringLiteral("- Anstiege werden erkannt und in die Kategorien HC und 1 bis 4 eingeteilt; \"->Anstieg\" "
                       "zoomt zum nächsten"),
        QStringLiteral("- Statistik des sichtbaren Bereichs für jede Tour, Blockstatistik der Markerliste und "
                       "\"->Sektion\""),
        QStringLiteral("- Zoomen mit Rahmen und Mausrad, gemeinsamer Zoom, Verschieben der Vergleichskurven mit "
                       "Rückgängig, Fadenkreuz mit Fang"),
        QStringLiteral("- Zoomfenster: Übersicht der ganzen Tour mit verschiebbarem Rahmen des sichtbaren Bereichs"),
        QStringLiteral("- Was-wäre-wenn: weniger Gewicht, weniger Fahrzeit oder mehr Leistung für die "
                       "Referenz-Tour durchrechnen"),
        QStringLiteral("- Touren mit Aufzeichnungsintervallen von 1, 5, 10 und 20 Sekunden"),
        QStringLiteral("- Touren im Verzeichnis vor- und zurückblättern, zuletzt geöffnete Touren, Tour-Sets als "
                       "HSR-Skript speichern und laden"),
        QStringLiteral("- Ausführliche Hinweise über Feldern, Diagrammen und Anstiegen"),
        QStringLiteral("- rovanta-cli: Touren auf der Kommandozeile als JSON oder deutsche Zusammenfassung "
                       "ausgeben und auswerten"),
        QStringLiteral("- Installation als Linux-Programm mit Symbol, Menüeintrag und Dateitypen: ein Doppelklick "
                       "auf eine TUR- oder HSR-Datei öffnet sie in Rovanta"),
    };
}

// Mixes corrections with hints on use, such as where the settings are stored and how the start
// window is switched off. The bullet "- " is part of each text, so a new entry has to bring its
// own.
QStringList ReleaseFixes()
{
    // Captions, file names and folders are quoted here as plain text, with \" for the quotation
    // marks inside a literal. Nothing ties them to the menus or the settings code, so renaming one
    // there leaves the wording here unchanged.
    return {
        QStringLiteral("- Beschädigte Dateien werden wie Jogging-Touren abgelehnt; die geöffneten Touren "
                       "bleiben erhalten, der Fehler steht im Fehlerprotokoll"),
        QStringLiteral("- Steigungskurven überbrücken Abschnitte ohne verlässliche Steigung"),
        QStringLiteral("- Zoom auf einen Anstieg zeigt seinen ganzen Höhenbereich"),
        QStringLiteral("- \"Maximale absolute Höhe\" des sichtbaren Bereichs kommt aus den Messwerten, nicht aus "
                       "der verschobenen Kurve"),
        QStringLiteral("- Geburtsdaten mit \"/\" oder \"-\" werden gelesen; unlesbare zeigen \"n.a.\""),
        QStringLiteral("- Die Pausenzeit ist nie negativ, Fahrten über 24 Stunden behalten ihre Stunden"),
        QStringLiteral("- Die Einstellungen stehen in rovanta.ini neben dem Programm oder, wenn das Programm "
                       "installiert ist, im Ordner ~/.config/Rovanta"),
        QStringLiteral("- Eine Einstellungsdatei, die nicht gelesen werden kann, wird nie mit Vorgaben "
                       "überschrieben"),
        QStringLiteral("- Fragen, Meinungen und Fehlerberichte: Menü \"Hilfe\", \"Info...\", \"EMail "
                       "senden...\" (Systeminformationen vorher in die Zwischenablage kopieren)"),
        QStringLiteral("- Dieses Fenster lässt sich unten links für künftige Starts abschalten; in den Optionen "
                       "wieder einschalten"),
    };
}

}  // namespace shell
