/*
 * Keeps an INI text as a list of lines and edits it without disturbing the rest. Parse cuts the
 * text at its line feeds and ParseLine classifies each piece, storing the raw text beside the
 * parsed name, folded name and value. Lookups compare folded names within the range given by
 * FindSection and SectionEnd; ToString joins only the raw text and line ends. A changed line must
 * therefore be built anew by ParseLine, so that both sides agree.
 */
#include "app/settings/IniText.h"

#include <algorithm>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's characters and must not outlive them.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Replaces each break by one blank, so "a\r\nb" becomes "a", two blanks and "b". Without this a
// value could start a new line and be parsed as another key or section.
std::string OneLine(std::string_view s) {
    std::string out(s);
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    return out;
}

// Trimmed and letter case folded: ASCII and the Latin-1 capitals in UTF-8
// (U+00C0..U+00DE without U+00D7), which covers the names of tour files.
// Line breaks count as the blanks they are written as.
std::string Fold(std::string_view s) {
    std::string out(Trim(OneLine(s)));
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            // In UTF-8 these capitals are C3 80 to C3 9E and their small forms lie 0x20 higher: C3
            // 84 becomes C3 A4. C3 97 is the multiplication sign, which has no small form.
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return out;
}

// Removes the outer pair only, and blanks inside the quotes survive because the value was trimmed
// before. A single quote character is too short to be a pair and stays.
std::string Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return std::string(v);
}

}  // namespace

bool TIniText::SameName(std::string_view a, std::string_view b) { return Fold(a) == Fold(b); }

TIniText::TLine TIniText::ParseLine(std::string Text, std::string Ending) {
    TLine line;
    line.Text = std::move(Text);
    line.Ending = std::move(Ending);
    // The view points into line.Text, so it is taken after the move, and line.Text must not change
    // while it is in use.
    std::string_view t = Trim(line.Text);
    if (t.empty() || t.front() == ';') return line;
    if (t.front() == '[') {
        // The name runs to the last bracket, so names holding "]" survive.
        size_t close = t.rfind(']');
        if (close == std::string_view::npos || close == 0) return line;
        line.Kind = TLineKind::Section;
        // "[a]b]" gives the name "a]b". Text after the last bracket is left out of the name but
        // stays in Text.
        line.Name = std::string(Trim(t.substr(1, close - 1)));
        line.Folded = Fold(line.Name);
        return line;
    }
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c". A line that starts
    // with "=" has no name and stays of kind Other.
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return line;
    std::string_view name = Trim(t.substr(0, eq));
    if (name.empty()) return line;
    line.Kind = TLineKind::Key;
    line.Name = std::string(name);
    line.Folded = Fold(name);
    line.Value = std::string(Trim(t.substr(eq + 1)));
    return line;
}

void TIniText::Parse(std::string_view Text) {
    lines_.clear();
    newLine_ = "\n";
    bool endingSeen = false;
    size_t pos = 0;
    while (pos < Text.size()) {
        size_t lf = Text.find('\n', pos);
        std::string_view body;
        std::string ending;
        // Only the last piece can lack a line feed, and its empty ending records that. A text that
        // ends in a line feed gets no extra empty line.
        if (lf == std::string_view::npos) {
            body = Text.substr(pos);
            pos = Text.size();
        } else {
            body = Text.substr(pos, lf - pos);
            pos = lf + 1;
            ending = "\n";
            if (!body.empty() && body.back() == '\r') {
                body.remove_suffix(1);
                ending = "\r\n";
            }
            // The first line end found decides the one for new lines; in a mixed file the other
            // lines keep their own.
            if (!endingSeen) {
                newLine_ = ending;
                endingSeen = true;
            }
        }
        // A byte order mark (editors save one) belongs to no line: the first
        // line is understood without it and written back with it.
        constexpr std::string_view Bom = "\xEF\xBB\xBF";
        // With the mark left on, a first line "[A]" would not start with a bracket and its section
        // would not be found.
        if (lines_.empty() && body.substr(0, Bom.size()) == Bom) {
            TLine line = ParseLine(std::string(body.substr(Bom.size())), std::move(ending));
            line.Text.insert(0, Bom);
            lines_.push_back(std::move(line));
            continue;
        }
        lines_.push_back(ParseLine(std::string(body), std::move(ending)));
    }
}

std::string TIniText::ToString() const {
    std::string out;
    for (const TLine& l : lines_) {
        out += l.Text;
        out += l.Ending;
    }
    return out;
}

std::optional<size_t> TIniText::FindSection(std::string_view Section) const {
    const std::string folded = Fold(Section);
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].Kind == TLineKind::Section && lines_[i].Folded == folded) return i;
    return std::nullopt;
}

// Gives the index one past the section's last line: the next header or the end of the list.
size_t TIniText::SectionEnd(size_t Header) const {
    size_t i = Header + 1;
    while (i < lines_.size() && lines_[i].Kind != TLineKind::Section) ++i;
    return i;
}

bool TIniText::SectionExists(std::string_view Section) const { return FindSection(Section).has_value(); }

bool TIniText::ValueExists(std::string_view Section, std::string_view Key) const {
    return Value(Section, Key).has_value();
}

// An empty result means that the key is missing, while an existing key without text gives an empty
// string. Keys in a second section of the same name are not looked at.
std::optional<std::string> TIniText::Value(std::string_view Section, std::string_view Key) const {
    auto header = FindSection(Section);
    if (!header) return std::nullopt;
    const std::string folded = Fold(Key);
    for (size_t i = *header + 1, end = SectionEnd(*header); i < end; ++i)
        if (lines_[i].Kind == TLineKind::Key && lines_[i].Folded == folded) return Unquote(lines_[i].Value);
    return std::nullopt;
}

// A key that occurs twice is listed twice here, while Value() gives only the first.
std::vector<std::pair<std::string, std::string>> TIniText::SectionValues(std::string_view Section) const {
    std::vector<std::pair<std::string, std::string>> out;
    auto header = FindSection(Section);
    if (!header) return out;
    for (size_t i = *header + 1, end = SectionEnd(*header); i < end; ++i)
        if (lines_[i].Kind == TLineKind::Key) out.emplace_back(lines_[i].Name, Unquote(lines_[i].Value));
    return out;
}

// Sections that differ only in case are listed once, in the first spelling: "[Main]" and "[MAIN]"
// give "Main".
std::vector<std::string> TIniText::SectionNames() const {
    std::vector<std::string> out;
    for (const TLine& l : lines_)
        if (l.Kind == TLineKind::Section &&
            std::none_of(out.begin(), out.end(), [&](const std::string& n) { return SameName(n, l.Name); }))
            out.push_back(l.Name);
    return out;
}

void TIniText::AppendLine(std::string Text) {
    // A last line without its line end gets one before anything follows it.
    if (!lines_.empty() && lines_.back().Ending.empty()) lines_.back().Ending = newLine_;
    lines_.push_back(ParseLine(std::move(Text), newLine_));
}

void TIniText::SetValue(std::string_view Section, std::string_view Key, std::string_view Value) {
    const std::string key = OneLine(Trim(Key));
    const std::string text = key + "=" + OneLine(Value);
    auto header = FindSection(Section);
    if (!header) {
        AppendLine("[" + OneLine(Trim(Section)) + "]");
        AppendLine(text);
        return;
    }
    const std::string folded = Fold(key);
    const size_t end = SectionEnd(*header);
    // Moves behind each key line passed, so a new key goes before trailing blank lines and
    // comments. With the header at 4, keys at 5 and 6 and a blank line at 7, the new key is
    // inserted at 7. Without keys it follows the header.
    size_t insertAt = *header + 1;
    for (size_t i = *header + 1; i < end; ++i) {
        if (lines_[i].Kind != TLineKind::Key) continue;
        if (lines_[i].Folded == folded) {
            // Keep the spelling of the name as the file has it.
            lines_[i] = ParseLine(lines_[i].Name + "=" + OneLine(Value), lines_[i].Ending);
            return;
        }
        insertAt = i + 1;
    }
    // At the end of the text the line before may lack its line end, which AppendLine supplies.
    // Further up each line has one.
    if (insertAt == lines_.size()) {
        AppendLine(text);
        return;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), ParseLine(text, newLine_));
}

void TIniText::EraseSection(std::string_view Section) {
    // FindSection gives only the first match, so the search is repeated until none is left; each
    // round removes at least the header.
    while (auto header = FindSection(Section)) {
        const size_t end = SectionEnd(*header);
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

void TIniText::DeleteKey(std::string_view Section, std::string_view Key) {
    const std::string section = Fold(Section);
    const std::string key = Fold(Key);
    bool inSection = false;
    std::vector<TLine> kept;
    kept.reserve(lines_.size());
    for (TLine& l : lines_) {
        // Each header switches the flag anew, which covers repeated sections. Key lines before the
        // first header belong to no section and are kept.
        if (l.Kind == TLineKind::Section) inSection = l.Folded == section;
        if (inSection && l.Kind == TLineKind::Key && l.Folded == key) continue;
        kept.push_back(std::move(l));
    }
    lines_ = std::move(kept);
}
