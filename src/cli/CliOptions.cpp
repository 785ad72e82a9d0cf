#include "cli/CliOptions.h"

#include <cstdint>
#include <optional>

#include "data/Numbers.h"

namespace {

struct TValueOption {
    const char* Name;
    int32_t Min;
    int32_t Max;
    void (*Store)(TCalcSettings&, int32_t);
};

// The settings a user may change, with their ranges: the filter values are
// bytes, the pause time is a number of seconds.
const TValueOption kValueOptions[] = {
    {"--min-pause-time", 0, INT32_MAX, [](TCalcSettings& s, int32_t v) { s.MinPauseTimeDiff = v; }},
    {"--upper-filter-limit", 0, 255, [](TCalcSettings& s, int32_t v) { s.UpperFilterLimit = static_cast<uint8_t>(v); }},
    {"--lower-filter-limit", 0, 255, [](TCalcSettings& s, int32_t v) { s.LowerFilterLimit = static_cast<uint8_t>(v); }},
    {"--hide-go-down", 0, 255, [](TCalcSettings& s, int32_t v) { s.HideGoDownPulseCount = static_cast<uint8_t>(v); }},
    {"--hide-go-up", 0, 255, [](TCalcSettings& s, int32_t v) { s.HideGoUpPulseCount = static_cast<uint8_t>(v); }},
    {"--impossible-hr-delta", 0, 255, [](TCalcSettings& s, int32_t v) { s.ImpossibleHRDelta = static_cast<uint8_t>(v); }},
};

const TValueOption* FindValueOption(const std::string& name) {
    for (const TValueOption& o : kValueOptions)
        if (name == o.Name) return &o;
    return nullptr;
}

}  // namespace

TCliOptions ParseCliOptions(const std::vector<std::string>& Args) {
    TCliOptions result;
    if (Args.empty()) throw ECliUsage{"Kein Befehl angegeben."};
    const std::string& command = Args[0];
    if (command == "-h" || command == "--help" || command == "help") return result;
    if (command == "json") {
        result.Command = TCliCommand::Json;
    } else if (command == "summary") {
        result.Command = TCliCommand::Summary;
    } else {
        throw ECliUsage{"Unbekannter Befehl \"" + command + "\"."};
    }

    bool onlyFilesFollow = false;
    std::optional<std::string> file;
    for (size_t i = 1; i < Args.size(); ++i) {
        const std::string& arg = Args[i];
        if (onlyFilesFollow || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (file) throw ECliUsage{"Nur eine Datei angeben (zweite Datei: \"" + arg + "\")."};
            file = arg;
            continue;
        }
        if (arg == "--") {
            onlyFilesFollow = true;
            continue;
        }
        if (arg == "--no-calculations") {
            result.NoCalculations = true;
            continue;
        }
        if (arg == "--help") {
            result.Command = TCliCommand::Help;
            return result;
        }
        const size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        const TValueOption* option = FindValueOption(name);
        if (!option) throw ECliUsage{"Unbekannte Option \"" + name + "\"."};
        std::string value;
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else {
            if (i + 1 >= Args.size()) throw ECliUsage{"Der Option " + name + " fehlt ihr Wert."};
            value = Args[++i];
        }
        const std::optional<int32_t> number = TryStrToInt(value);
        if (!number || *number < option->Min || *number > option->Max)
            throw ECliUsage{"Ungültiger Wert \"" + value + "\" für " + name + " (erlaubt: ganze Zahl von " +
                            std::to_string(option->Min) + " bis " + std::to_string(option->Max) + ")."};
        option->Store(result.Settings, *number);
    }
    if (!file) throw ECliUsage{"Keine TUR-Datei angegeben."};
    result.FileName = *file;
    return result;
}

std::string CliUsageText() {
    const TCalcSettings d;
    return "Aufruf:\n"
           "  rovanta-cli json [Optionen] DATEI.tur     die Tourdaten als JSON\n"
           "  rovanta-cli summary [Optionen] DATEI.tur  eine Zusammenfassung der Tour\n"
           "\n"
           "Optionen:\n"
           "  --no-calculations          nur lesen, nicht bereinigen und nicht berechnen\n"
           "  --min-pause-time S         Standzeit in s, ab der ein Stopp als Pause zählt (" +
           std::to_string(d.MinPauseTimeDiff) +
           ")\n"
           "  --upper-filter-limit N     höchster plausibler Puls in bpm (" +
           std::to_string(d.UpperFilterLimit) +
           ")\n"
           "  --lower-filter-limit N     niedrigster plausibler Puls in bpm (" +
           std::to_string(d.LowerFilterLimit) +
           ")\n"
           "  --hide-go-down N           vor einem Pulsausfall ausgeblendete Werte (" +
           std::to_string(d.HideGoDownPulseCount) +
           ")\n"
           "  --hide-go-up N             nach einem Pulsausfall ausgeblendete Werte (" +
           std::to_string(d.HideGoUpPulseCount) +
           ")\n"
           "  --impossible-hr-delta N    größter plausibler Pulssprung in bpm (" +
           std::to_string(d.ImpossibleHRDelta) +
           ")\n"
           "\n"
           "Exit-Status: 0 gelesen, 2 Fehler beim Lesen (JSON wird trotzdem ausgegeben),\n"
           "1 falscher Aufruf.\n";
}
