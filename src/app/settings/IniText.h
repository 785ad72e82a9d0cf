#pragma once
// The text of an INI file as lines. Section and key names compare without
// regard to letter case (ASCII and the Latin-1 letters) and surrounding
// blanks; the first section and the first key of a name win, as with the
// system's own INI functions. Every line the parser does not understand,
// every comment and every foreign section stays where it is, byte for byte;
// a write changes only the lines it must.
// No Qt here: the fuzzer builds this file on its own.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TIniText {
public:
    TIniText() = default;
    explicit TIniText(std::string_view Text) { Parse(Text); }

    // Parsing never fails: what is neither a section header nor a key line is
    // kept as an unknown line.
    void Parse(std::string_view Text);
    // The text again; unchanged lines keep their bytes and line ends.
    std::string ToString() const;

    bool SectionExists(std::string_view Section) const;
    bool ValueExists(std::string_view Section, std::string_view Key) const;
    // The value trimmed of blanks; one pair of enclosing double quotes is
    // removed.
    std::optional<std::string> Value(std::string_view Section, std::string_view Key) const;
    // The key lines of a section in file order, names and values as Value().
    std::vector<std::pair<std::string, std::string>> SectionValues(std::string_view Section) const;
    std::vector<std::string> SectionNames() const;

    // Sets a value, creating the section at the end of the text and the key
    // after the section's last key line when needed. CR, LF and NUL become
    // blanks in names and values: an entry is always exactly one line.
    void SetValue(std::string_view Section, std::string_view Key, std::string_view Value);
    // Removes every section of that name with all its lines.
    void EraseSection(std::string_view Section);
    // Removes the key lines of that name from every section of that name.
    void DeleteKey(std::string_view Section, std::string_view Key);

    // Names compare like this (trimmed, letter case folded).
    static bool SameName(std::string_view a, std::string_view b);

private:
    enum class TLineKind { Other, Section, Key };
    struct TLine {
        std::string Text;    // the line as in the file, without its line end
        std::string Ending;  // "\r\n", "\n" or "" (last line without one)
        TLineKind Kind = TLineKind::Other;
        std::string Name;    // section or key name, trimmed
        std::string Folded;  // Name as names compare
        std::string Value;   // key value as read
    };
    static TLine ParseLine(std::string Text, std::string Ending);
    std::optional<size_t> FindSection(std::string_view Section) const;
    size_t SectionEnd(size_t Header) const;
    void AppendLine(std::string Text);

    std::vector<TLine> lines_;
    std::string newLine_ = "\n";  // line end for new lines: the file's first
};
