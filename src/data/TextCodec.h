#pragma once
// Texts of tour files are Windows-1252 bytes; the rest of the world (JSON,
// terminals, INI files, Qt) wants UTF-8.
#include <string>
#include <string_view>

// Every byte becomes its Windows-1252 character. The five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their
// Latin-1 meaning (U+0081 ...), so no byte is lost.
std::string Win1252ToUtf8(std::string_view bytes);

// The inverse: characters Windows-1252 cannot hold become '?'; invalid UTF-8
// sequences become '?' too.
std::string Utf8ToWin1252(std::string_view utf8);

// True when the text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);

// Texts of unknown origin (error messages that quote file contents, file
// names): kept when they are already UTF-8, read as Windows-1252 otherwise.
std::string EnsureUtf8(std::string_view text);
