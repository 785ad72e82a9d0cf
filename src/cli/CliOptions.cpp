/*
 * Turns the argument list into a TCliOptions or raises ECliUsage with a reason in German.
 * ParseCliOptions takes the command from the first argument, walks the rest once, and checks rules
 * that span several options after the walk. Calculation settings and what-if changes are table
 * rows with a name, a range and a member pointer; the same rows serve lookup, range check, storing
 * and the usage text, so a new row is enough for a new option of either kind.
 */
#include "cli/CliOptions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>
#include <optional>

#include "app/slots/WhatIfLimits.h"
#include "data/Numbers.h"

namespace {

// Each row sets exactly one of Int and Byte, and a null Int means Byte. A Byte row must keep its
// range within 0 to 255. Name is the bare option here; CliUsageText adds the placeholder.
struct TValueOption {
    const char* Name;  // with its value placeholder in the usage text
    const char* Help;
    int32_t Min;
    int32_t Max;
    int32_t TCalcSettings::*Int = nullptr;
    uint8_t TCalcSettings::*Byte = nullptr;

    int32_t Get(const TCalcSettings& s) const { return Int ? s.*Int : s.*Byte; }
    // The cast loses nothing because IntegerIn has already held the value to the row's range; an
    // unchecked 256 would be stored as 0.
    void Set(TCalcSettings& s, int32_t v) const {
        if (Int) s.*Int = v;
        else s.*Byte = static_cast<uint8_t>(v);
    }
};

// The settings a user may change, with their ranges: the filter values are
// bytes, the pause time is a number of seconds.
const TValueOption kValueOptions[] = {
    {"--min-pause-time", "ein längerer Stopp (in s) zählt als Pause", 0, INT32_MAX,
     &TCalcSettings::MinPauseTimeDiff},
    {"--upper-filter-limit", "höchster plausibler Puls in bpm", 0, 255, nullptr, &TCalcSettings::UpperFilterLimit},
    {"--lower-filter-limit", "niedrigster plausibler Puls in bpm", 0, 255, nullptr, &TCalcSettings::LowerFilterLimit},
    {"--hide-go-down", "vor einem Pulsausfall ausgeblendete Werte", 0, 255, nullptr,
     &TCalcSettings::HideGoDownPulseCount},
    {"--hide-go-up", "nach einem Pulsausfall ausgeblendete Werte", 0, 255, nullptr,
     &TCalcSettings::HideGoUpPulseCount},
    {"--impossible-hr-delta", "größter plausibler Pulssprung in bpm", 0, 255, nullptr,
     &TCalcSettings::ImpossibleHRDelta},
};

// Needs the exact name, without "=value". Null means that the name is not a setting, which the
// parser uses to try the other groups.
const TValueOption* FindValueOption(const std::string& name) {
    for (const TValueOption& o : kValueOptions)
        if (name == o.Name) return &o;
    return nullptr;
}

// The what-if changes, within the limits of their spin edits.
struct TChangeOption {
    const char* Name;  // with its value placeholder in the usage text
    const char* Help;
    int32_t Min;
    int32_t Max;
    int TEvaluateOptions::*Field;
};
const TChangeOption kChangeOptions[] = {
    {"--weight-change KG", "Gesamtgewicht um KG ändern (Was wäre, wenn ...)", -WeightChangeLimit, WeightChangeLimit, &TEvaluateOptions::WeightChange},
    {"--time-change MIN", "Fahrzeit um MIN verlängern (negativ: verkürzen)", -TimeChangeLimit, TimeChangeLimit, &TEvaluateOptions::TimeChange},
    {"--more-watts W", "Leistung um W erhöhen (negativ: verringern)", -MoreWattsLimit, MoreWattsLimit, &TEvaluateOptions::MoreWatts},
};

// The names in this table carry their placeholder, so only the part before the first space is
// compared: "--weight-change KG" is found as "--weight-change".
const TChangeOption* FindChangeOption(const std::string& name) {
    for (const TChangeOption& o : kChangeOptions)
        if (std::string(o.Name).substr(0, std::string(o.Name).find(' ')) == name) return &o;
    return nullptr;
}

// Returns the error instead of throwing it, so that the throw stands visibly at the caller.
ECliUsage InvalidValue(const std::string& value, const std::string& name, const std::string& allowed) {
    return ECliUsage{"Ungültiger Wert \"" + value + "\" für " + name + " (erlaubt: " + allowed + ")."};
}

// Both bounds are allowed. For --hide-go-up, 255 passes and 256 is refused with "ganze Zahl von 0
// bis 255".
int32_t IntegerIn(const std::string& value, const std::string& name, int32_t min, int32_t max) {
    const std::optional<int32_t> number = TryStrToInt(value);
    if (!number || *number < min || *number > max)
        throw InvalidValue(value, name, "ganze Zahl von " + std::to_string(min) + " bis " + std::to_string(max));
    return *number;
}

// A km value with a decimal point or comma: "12.5" or "12,5".
double KmValue(const std::string& value, const std::string& name) {
    // The comma is replaced in a copy, so that an error message quotes the value as it was typed.
    std::string text = value;
    for (char& c : text)
        if (c == ',') c = '.';
    char* end = nullptr;
    // Empty text skips strtod and leaves end null, which is why the next test asks for empty text
    // first.
    const double km = text.empty() ? 0 : std::strtod(text.c_str(), &end);
    // The number must use up the whole text: "12km" stops at the k, and "1.234,5" has become
    // "1.234.5" and stops at the second point. The finite test refuses "inf", "nan" and overflows
    // such as "1e999".
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(km))
        throw InvalidValue(value, name, "Kilometer als Zahl, z. B. 12,5");
    return km;
}

}  // namespace

TCliOptions ParseCliOptions(const std::vector<std::string>& Args) {
    TCliOptions result;
    if (Args.empty()) throw ECliUsage{"Kein Befehl angegeben."};
    const std::string& command = Args[0];
    // A fresh result already has the command Help, so it is returned as it is and later arguments
    // are not looked at.
    if (command == "-h" || command == "--help" || command == "help") return result;
    if (command == "json") {
        result.Command = TCliCommand::Json;
    } else if (command == "summary") {
        result.Command = TCliCommand::Summary;
    } else if (command == "evaluate") {
        result.Command = TCliCommand::Evaluate;
    } else if (command == "export") {
        result.Command = TCliCommand::Export;
    } else if (command == "season") {
        result.Command = TCliCommand::Season;
    } else {
        throw ECliUsage{"Unbekannter Befehl \"" + command + "\"."};
    }
    const bool exporting = result.Command == TCliCommand::Export;
    const bool season = result.Command == TCliCommand::Season;

    bool onlyFilesFollow = false;
    std::optional<std::string> file;
    // Kept as text until the walk ends: --german may stand before or after --format, and only both
    // together choose between Csv and CsvGerman.
    std::optional<std::string> format;
    bool german = false;
    for (size_t i = 1; i < Args.size(); ++i) {
        const std::string& arg = Args[i];
        const bool shortOutput = !onlyFilesFollow && arg == "-o";
        // Everything after "--" is a file, and so is an argument that does not begin with two
        // dashes. Apart from "-o", a single dash therefore starts a file name: "-x.tur" is one.
        if (!shortOutput && (onlyFilesFollow || arg.size() < 2 || arg.compare(0, 2, "--") != 0)) {
            if (season) {
                result.Season.Paths.push_back(arg);
                continue;
            }
            if (file) throw ECliUsage{"Nur eine Datei angeben (zweite Datei: \"" + arg + "\")."};
            file = arg;
            continue;
        }
        // Reached for the first "--" only; a second one is taken as a file name above.
        if (arg == "--") {
            onlyFilesFollow = true;
            continue;
        }
        if (arg == "--no-calculations") {
            if (exporting || season) throw ECliUsage{"Die Option --no-calculations gilt nicht für " + command + "."};
            result.NoCalculations = true;
            continue;
        }
        // Ends the walk at once and skips the closing checks. Mistakes in earlier arguments have
        // already been raised, so "json a.tur b.tur --help" still complains about the second file.
        if (arg == "--help") {
            result.Command = TCliCommand::Help;
            return result;
        }
        // Switches without a value must match whole; "--csv=x" gets past this test and ends as an
        // unknown option. Whether --german fits the format or needs --csv is settled after the
        // walk.
        if (arg == "--csv" || arg == "--german") {
            if (arg == "--csv" && !season) throw ECliUsage{"Die Option --csv gilt nur für season."};
            if (arg == "--german" && !exporting && !season)
                throw ECliUsage{"Die Option --german gilt nur für export und season."};
            if (arg == "--csv")
                result.Season.Csv = true;
            else
                german = true;
            continue;
        }
        // Without "=" eq is npos and substr returns the whole argument. "-o" takes the long name
        // here and shares all further steps with --output.
        const size_t eq = arg.find('=');
        const std::string name = shortOutput ? "--output" : arg.substr(0, eq);
        const TValueOption* option = FindValueOption(name);
        const TChangeOption* change = FindChangeOption(name);
        const bool evaluateOnly = change || name == "--from" || name == "--to" || name == "--total-weight";
        const bool exportOnly = name == "--format" || name == "--output";
        // Comes before the value is fetched, so that a mistyped last option is reported as unknown
        // and not as lacking its value.
        if (!option && !evaluateOnly && !exportOnly) throw ECliUsage{"Unbekannte Option \"" + name + "\"."};
        std::string value;
        // Splits at the first "=" only: "--output=a=b.csv" gives "a=b.csv". "--output=" gives an
        // empty value, not a missing one.
        if (eq != std::string::npos && !shortOutput) {
            value = arg.substr(eq + 1);
        } else {
            if (i + 1 >= Args.size()) throw ECliUsage{"Der Option " + (shortOutput ? arg : name) + " fehlt ihr Wert."};
            // Advancing i keeps the value from being read as a file in the next round. It is taken
            // whatever it begins with, which is what lets "--weight-change -5" work.
            value = Args[++i];
        }
        // Calculation settings belong to neither restricted group and are accepted with every
        // command that reads tours.
        if (evaluateOnly && result.Command != TCliCommand::Evaluate)
            throw ECliUsage{"Die Option " + name + " gilt nur für evaluate."};
        if (exportOnly && !exporting) throw ECliUsage{"Die Option " + name + " gilt nur für export."};
        TEvaluateOptions& e = result.Evaluate;
        // An option given twice keeps its later value. The last else can only mean --output, as
        // the tests above let no other name through.
        if (option)
            option->Set(result.Settings, IntegerIn(value, name, option->Min, option->Max));
        else if (change)
            e.*(change->Field) = IntegerIn(value, name, change->Min, change->Max);
        else if (name == "--from")
            e.FromKm = KmValue(value, name);
        else if (name == "--to")
            e.ToKm = KmValue(value, name);
        else if (name == "--total-weight")
            e.TotalWeight = value;
        else if (name == "--format")
            format = value;
        else
            result.Export.Output = value;
    }
    const TEvaluateOptions& e = result.Evaluate;
    // TourEvaluationJson reads ToKm after testing FromKm alone and depends on this check. Commands
    // other than evaluate have neither value and pass.
    if (e.FromKm.has_value() != e.ToKm.has_value()) throw ECliUsage{"--from und --to gehören zusammen."};
    // Equal ends are allowed.
    if (e.FromKm && *e.FromKm > *e.ToKm) throw ECliUsage{"--from darf nicht hinter --to liegen."};
    if (exporting) {
        if (!format) throw ECliUsage{"Das Format fehlt: --format tcx oder --format csv."};
        if (*format == "tcx")
            result.Export.Format = TExportFormat::Tcx;
        else if (*format == "csv")
            result.Export.Format = german ? TExportFormat::CsvGerman : TExportFormat::Csv;
        else
            throw InvalidValue(*format, "--format", "tcx oder csv");
        // TCX has no German variant. This can only be judged now that the format is known.
        if (german && result.Export.Format == TExportFormat::Tcx)
            throw ECliUsage{"Die Option --german gilt nur für --format csv."};
    }
    // Returns before the file check because season collects its arguments in Paths and leaves
    // FileName empty.
    if (season) {
        if (german && !result.Season.Csv) throw ECliUsage{"Die Option --german gilt nur mit --csv."};
        result.Season.German = german;
        if (result.Season.Paths.empty()) throw ECliUsage{"Kein Ordner und keine TUR-Datei angegeben."};
        return result;
    }
    if (!file) throw ECliUsage{"Keine TUR-Datei angegeben."};
    result.FileName = *file;
    return result;
}

// The defaults shown for the settings are read from a fresh TCalcSettings, so they follow a change
// there by themselves.
std::string CliUsageText() {
    const TCalcSettings defaults;
    std::string text =
        "Aufruf:\n"
        "  rovanta-cli json [Optionen] DATEI.tur     die Tourdaten als JSON\n"
        "  rovanta-cli summary [Optionen] DATEI.tur  eine Zusammenfassung der Tour\n"
        "  rovanta-cli evaluate [Optionen] DATEI.tur die Auswertung des Programms als JSON\n"
        "                                            (Übersichtsseite, Anstiege, Sterne, Markierungen,\n"
        "                                            Statistik eines Bereichs, Was wäre, wenn ...)\n"
        "  rovanta-cli export --format tcx|csv [Optionen] DATEI.tur [-o AUSGABE]\n"
        "                                            die Tour als TCX (für Trainingsplattformen) oder\n"
        "                                            als CSV, eine Zeile je Datensatz\n"
        "  rovanta-cli season [Optionen] ORDNER|DATEIEN... [--csv]\n"
        "                                            eine Saisontabelle: je Tour eine Zeile nach Datum\n"
        "                                            und eine Summenzeile\n"
        "\n"
        "Optionen (Vorgabe in Klammern):\n"
        "  --no-calculations          nur lesen, nicht bereinigen und nicht berechnen\n";
    // Int rows show S, for seconds, and byte rows N. The width of 27 lines up with the
    // hand-aligned rows such as --no-calculations; a longer name would push its help text to the
    // right.
    for (const TValueOption& o : kValueOptions) {
        const std::string name = std::string(o.Name) + (o.Int ? " S" : " N");
        text += fmt::format("  {:<27}{} ({})\n", name, o.Help, o.Get(defaults));
    }
    text +=
        "\n"
        "Nur für evaluate (Statistik des Bereichs und Was wäre, wenn ...):\n"
        "  --from KM --to KM          sichtbarer Bereich der Diagramme (Vorgabe: die ganze Tour)\n"
        "  --total-weight KG          Gesamtgewicht des Fahrers, wie im Programm eingegeben\n";
    // These names bring their placeholder along. The "(0)" is fixed text and must match the
    // initial values in TEvaluateOptions.
    for (const TChangeOption& o : kChangeOptions) text += fmt::format("  {:<27}{} (0)\n", o.Name, o.Help);
    // The exit statuses in this text repeat the constants of CliMain.h by hand; change both
    // together.
    text +=
        "\n"
        "\n"
        "Nur für export:\n"
        "  --format tcx|csv           TCX oder CSV (Komma, Dezimalpunkt, Zeit in UTC)\n"
        "  -o, --output AUSGABE       in diese Datei schreiben (Vorgabe: Standardausgabe)\n"
        "  --german                   CSV mit Semikolon, Dezimalkomma und Ortszeit\n"
        "\n"
        "Nur für season:\n"
        "  --csv                      die Tabelle als CSV\n"
        "  --german                   CSV mit Semikolon und Dezimalkomma\n"
        "\n"
        "Exit-Status: 0 gelesen, 2 Fehler beim Lesen (JSON wird trotzdem ausgegeben;\n"
        "season: die übrigen Touren stehen in der Tabelle), 3 Ausgabedatei nicht\n"
        "geschrieben, 1 falscher Aufruf.\n";
    return text;
}
