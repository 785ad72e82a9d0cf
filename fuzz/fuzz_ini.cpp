// Reads arbitrary bytes as an INI or HSR file and checks what the settings
// layer promises: the text comes back byte for byte, a written value reads
// back, and every other section keeps its values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/settings/IniText.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TIniText ini(text);
    Check(ini.ToString() == text);

    // The script reader's view of the file.
    const auto script = ini.SectionValues("HAC_Script");
    for (const char* key : {"REF_File", "ADD1_File", "ADD2_File"}) {
        auto v = ini.Value("HAC_Script", key);
        (void)v;
    }
    (void)script;

    // A section name taken from the input, as rider names are.
    const std::string section(text.substr(0, std::min<size_t>(text.size(), 12)));
    const auto before = ini.SectionNames();
    ini.SetValue(section, "MaxPuls", "1\r\n[X]\r\n2");
    ini.SetValue("APPLICATION", "ShowTippsAtStartup", "0");

    const TIniText again(ini.ToString());
    if (ini.SectionExists(section) || !section.empty()) {
        auto v = again.Value(section, "MaxPuls");
        // Names that trim to nothing cannot be looked up; all others can.
        bool blankName = true;
        for (char c : section)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f' && c != '\0') blankName = false;
        if (!blankName) {
            Check(v.has_value());
            Check(*v == "1  [X]  2");
        }
    }
    Check(again.Value("APPLICATION", "ShowTippsAtStartup").value_or("") == "0");
    // Sections other than the two written keep their values.
    for (const std::string& name : before) {
        if (TIniText::SameName(name, section) || TIniText::SameName(name, "APPLICATION")) continue;
        Check(TIniText(text).SectionValues(name) == again.SectionValues(name));
    }

    again.ToString();
    TIniText erased(again.ToString());
    erased.EraseSection("APPLICATION");
    Check(!erased.SectionExists("APPLICATION"));
    return 0;
}
