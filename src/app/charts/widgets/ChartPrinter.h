#pragma once
// Prints a chart as the screen shows it onto one page: the same QCustomPlot,
// laid out on the print area of PrintLogicalSize with footer lines under the
// plot, scaled onto the printer's page.
#include <QString>
#include <QStringList>

class QCustomPlot;
class QPrinter;

// One print job named DocName on Printer, already set up (page, orientation,
// output). Footer: lines under the chart, black, "Arial" 11 px; they are
// gone again afterwards. Raises ERovanta when the job cannot begin; a job
// that fails while drawing is aborted and the error raised again.
void PrintChart(QCustomPlot& Plot, QPrinter& Printer, const QString& DocName, const QStringList& Footer,
                int PrintResolution);
