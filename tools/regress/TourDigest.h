#pragma once
// Digests of rovanta-cli's output, to compare results across versions of the
// program without storing the output itself.
#include <cstdint>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace regress {

// FNV-1a, 64 bits, as 16 hex digits.
inline std::string Fnv1a64(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

// Keys of the tour record that later versions added; the digest leaves
// them out, so that digests of older versions stay comparable.
inline constexpr const char* kAddedTourKeys[] = {"SampleInterval", "IrregularSampleSteps"};

// The text without the tour file's path, which differs from run to run.
inline std::string WithoutPath(std::string text, const std::string& path) {
    for (size_t at; !path.empty() && (at = text.find(path)) != std::string::npos;) text.erase(at, path.size());
    return text;
}

// The digest of "rovanta-cli json" output: parsed and written again
// (nlohmann writes the shortest text that reads back to the same double),
// without the file's path and without the added tour keys.
inline std::string JsonDigest(const std::string& output, const std::string& path) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(WithoutPath(output, path));
    j["file"] = "";
    if (j.contains("tourInfo"))  // a refused file has no records
        for (const char* key : kAddedTourKeys) j["tourInfo"].erase(key);
    return Fnv1a64(j.dump());
}

// The digest of "rovanta-cli summary": exit status, standard output and
// standard error, without the line of the recording interval, which later
// versions add for files whose time steps are not all alike.
inline std::string SummaryDigest(int status, const std::string& out, const std::string& err,
                                 const std::string& path) {
    std::string kept;
    for (size_t from = 0; from < out.size();) {
        size_t end = out.find('\n', from);
        end = end == std::string::npos ? out.size() : end + 1;
        if (out.compare(from, 23, "Aufzeichnungsintervall:") != 0) kept.append(out, from, end - from);
        from = end;
    }
    return Fnv1a64(std::to_string(status) + "\n" + WithoutPath(kept, path) + "\n" + WithoutPath(err, path));
}

}  // namespace regress
