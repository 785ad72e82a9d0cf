#pragma once
// The parser of TUR files of HAC bike computers: it fills the records from
// the file's contents and calculates nothing. The reading chain
// (calc/ExtractTURFile.h) drives it.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ConvConstTypes.h"

// The whole file in memory and the read position; lines are taken from it.
struct TTurStream {
    std::string Data;
    size_t Pos = 0;
};

// The function the reader's messages name ("… in \r\nExtractTURFile()").
inline const std::string TurReaderName = "ExtractTURFile";

// One line: the bytes up to the next LF (consumed, not part of the line). A CR
// stays in the line. Reading past the end raises the stream read error.
std::string ReadStreamLine(TTurStream& Stream);

// Raises the reader's "not found" message for a missing file or one that is
// no regular file (directories and devices are never read).
void CheckTURFileExists(const std::string& FileName);
// The whole contents of a TUR file, read in one piece.
std::string LoadTURFile(const std::string& FileName);

// Reads one file's contents front to back in two steps, so that the altitude
// correction can run between the data sets and the markers. Errors are
// ERovanta with the reader's messages; the records keep what was read.
class TTurParser {
public:
    explicit TTurParser(std::string Data) : stream_{std::move(Data), 0} {}

    // The header, the notice lines, the tour and rider lines and the data
    // sets, into records cleared by the caller.
    void ReadHeaderAndDataSets(THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo);
    // The marker section after the data sets, placed on the samples, which
    // lie SampleInterval s apart.
    void ReadMarkers(THacBase& HacBase, int32_t SampleInterval);
    // Frees the contents.
    void Release() { stream_ = TTurStream{}; }
    // Each record's own time, s from the start of the recording, as the
    // data block holds them; filled by ReadHeaderAndDataSets.
    const std::vector<int64_t>& RecordTimes() const { return times_; }

private:
    TTurStream stream_;
    std::vector<int64_t> times_;
};

// The data sets of a tour file as the parser derives them from the records
// (distances and speeds; no altitude correction, no markers, no
// calculations), with each record's own time. The calculations remove the
// standing sets and keep no times; whoever needs the recorded clock of a
// calculated tour finds it here. Raises the reader's errors.
struct TRecordedSets {
    THacBase HacBase;
    std::vector<int64_t> Times;  // s from the start, one per set
};
TRecordedSets ReadRecordedSets(std::string Data);
