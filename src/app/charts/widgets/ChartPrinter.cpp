/*
 * Adds a temporary footer row to the live plot, draws the plot through a scaled painter onto the
 * printer, then takes the row out again. The footer is tied to a scope, so the row goes on success
 * and on every exception alike. The closing replot must come after that scope, or the screen would
 * be laid out with the footer.
 */
#include "app/charts/widgets/ChartPrinter.h"

#include <QPrinter>
#include <qcustomplot.h>

#include "app/charts/PrintLayout.h"
#include "data/RovantaError.h"
#include "markup/MarkupFonts.h"

namespace {

// The footer lines as the last row of the plot while they exist.
class TFooter {
public:
    // With no lines, element_ stays null and the layout is untouched.
    TFooter(QCustomPlot& Plot, const QStringList& Lines) : plot_(Plot) {
        if (Lines.isEmpty()) return;
        QCPLayoutGrid* grid = plot_.plotLayout();
        const int row = grid->rowCount();
        grid->insertRow(row);
        QFont font(MarkupFontFamily(QStringLiteral("Arial")));
        font.setPixelSize(11);
        element_ = new QCPTextElement(&plot_, Lines.join(QLatin1Char('\n')), font);
        element_->setTextColor(Qt::black);
        element_->setMargins(QMargins(0, 2, 0, 4));
        grid->addElement(row, 0, element_);
    }
    ~TFooter() {
        if (!element_) return;
        // remove() also deletes the element; simplify() then drops the emptied row, so repeated
        // prints don't pile up rows.
        plot_.plotLayout()->remove(element_);
        plot_.plotLayout()->simplify();
    }
    TFooter(const TFooter&) = delete;
    TFooter& operator=(const TFooter&) = delete;

private:
    QCustomPlot& plot_;
    QCPTextElement* element_ = nullptr;
};

}  // namespace

void PrintChart(QCustomPlot& Plot, QPrinter& Printer, const QString& DocName, const QStringList& Footer,
                int PrintResolution) {
    Printer.setDocName(DocName);
    {
        const TFooter footer(Plot, Footer);
        QCPPainter painter;
        if (!painter.begin(&Printer)) throw ERovanta("Der Druckauftrag konnte nicht begonnen werden!");
        try {
            painter.setMode(QCPPainter::pmVectorized);
            // The page rectangle (0, 0, width - 1, height - 1) in printer pixels.
            const QSizeF page(Printer.width(), Printer.height());
            const QSizeF area = PrintLogicalSize(Plot.size(), PrintResolution, page);
            if (area.isEmpty()) throw ERovanta("Die Druckseite hat keine Fläche!");
            // Drawing happens in layout units: an area of 800 x 600 on a page of 4000 x 3000 gives
            // a factor of 5.
            painter.scale(page.width() / area.width(), page.height() / area.height());
            Plot.toPainter(&painter, static_cast<int>(area.width()), static_cast<int>(area.height()));
        } catch (...) {
            // Abort while the painter is still active; end() first would complete the job.
            Printer.abort();
            painter.end();
            throw;
        }
        painter.end();
    }
    // The screen layout again, without the footer.
    Plot.replot(QCustomPlot::rpQueuedReplot);
}
