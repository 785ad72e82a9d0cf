#pragma once
// "Drucken...": the profile chart with the figures of the visible range on
// one landscape page, after the platform's print dialog (a printer or a PDF
// file).
#include <QPrinter>
#include <memory>

class QWidget;

namespace shell {
struct TWindowContext;
}

// The printer set-up dialog of the print command.
class IPrinterSetup {
public:
    virtual ~IPrinterSetup() = default;
    // Lets the user choose printer, paper and orientation; false when cancelled.
    virtual bool Run(QPrinter& Printer, QWidget* Parent) = 0;
};

// The platform's print dialog, which also offers printing into a PDF file.
class TPlatformPrinterSetup : public IPrinterSetup {
public:
    bool Run(QPrinter& Printer, QWidget* Parent) override;
};

class TProfilePrint {
public:
    explicit TProfilePrint(const shell::TWindowContext& Context);

    // actPrintExecute with the set-up window's choices (PrintContentMode,
    // PrintDetailValue). Sender: the control that asked, for the error box.
    void Execute(int ContentMode, int PrintResolution, const QObject* Sender);

    // Tests answer the dialog themselves; null for the platform's.
    void SetPrinterSetup(IPrinterSetup* Setup) { setup_ = Setup ? Setup : &platform_; }
    QPrinter& Printer() { return printer_; }

private:
    const shell::TWindowContext& context_;
    // Kept between prints: the printer and file the user chose stay chosen.
    // The screen's resolution keeps the chart's fonts, given in points, in
    // their screen proportion to the drawing; text and lines go to the
    // printer as vectors all the same.
    QPrinter printer_{QPrinter::ScreenResolution};
    TPlatformPrinterSetup platform_;
    IPrinterSetup* setup_ = &platform_;
};
