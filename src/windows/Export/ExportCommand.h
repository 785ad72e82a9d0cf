#pragma once
// "Datei" > "Exportieren...": the reference tour as a TCX file for training
// platforms or as a CSV file for spreadsheets, in a file the user chooses.
namespace shell {
struct TWindowContext;
}

void ExportReferenceTour(const shell::TWindowContext& Context);
