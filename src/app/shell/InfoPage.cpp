/*
 * Builds the tour information page and keeps it filled and laid out. The constructor creates the
 * widgets and ends with Clear(), which sets the placeholders; ShowSummary() then stores copies of
 * the tour and its page texts, writes them into the labels and refills the marker list. No layout
 * manages the page itself: ArrangeInfoPage() computes the positions by hand, on a resize and after
 * new marker rows. Detail texts run from ShowDetailFor() through DetailText() to ShowInfoText(),
 * and InfoTag remembers which of them is on screen.
 */
#include "app/shell/InfoPage.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/slots/MarkerListRows.h"
#include "markup/widgets/MarkupListDelegate.h"

namespace shell {

namespace {

constexpr int PageMargin = 8;
constexpr int TitleHeight = 36;
constexpr int HeaderHeight = 18;
constexpr int PanelWidth = 128;   // every value panel has pnTourDate's width
constexpr int PanelHeight = 56;
// Below a title width of 7 * 128 + 6 * 4 = 920 pixels the panels get narrower so that this gap is
// kept.
constexpr int MinPanelGap = 4;
constexpr int ListGap = 12;        // between the marker list and the notes
constexpr int MinInfoHeight = 100;

// The same colour as #FBF3C6 in the list's style sheet: the delegate gets this one, the empty area
// below the rows the other, so change both together.
const QColor ListColour(0xFB, 0xF3, 0xC6);
const QColor Cream(0xFF, 0xFB, 0xF0);
const QColor StarColour(0xDA, 0x83, 0x0E);
constexpr int EvenRowShade = 20;
constexpr int SelectedShade = 75;

// Turns CR LF pairs into single line feeds for tool tips and the notes: "a\r\nb" becomes "a\nb". A
// text without such pairs comes back unchanged.
QString OnScreen(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// The label is created without a parent, so the caller has to give it one: the panel labels get
// theirs from the layout in MakePanel(), the title and the star labels by setParent().
QLabel* Value(const QString& name, const QString& caption, int pointSize = 10, bool bold = true) {
    auto* l = new QLabel(caption);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

}  // namespace

// The order matters: the value labels must exist before MakePanel() takes them, the category panel
// before the star labels move into it, and every widget before Clear() writes to it.
TInfoPage::TInfoPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsInfo"));

    pnTitle = Value(QStringLiteral("pnTitle"), QStringLiteral("<Tourname n.a.>"), 15);
    pnTitle->setParent(this);
    pnTitle->setStyleSheet(QStringLiteral(
        "QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5A7FA8, stop:1 #3D5F86);"
        " color: white; border-radius: 3px; }"));
    lbSampleInterval = new QLabel(pnTitle);
    lbSampleInterval->setObjectName(QStringLiteral("lbSampleInterval"));
    // The title's style sheet selects QLabel and so reaches this child label too; without a
    // transparent background of its own it would paint the gradient a second time.
    lbSampleInterval->setStyleSheet(QStringLiteral("QLabel { background:transparent; color:#FFFFFF; }"));
    lbSampleInterval->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbSampleInterval->hide();

    pnTourDate = Value(QStringLiteral("pnTourDate"), QStringLiteral("--, --.--.----"));
    lbStartTime = Value(QStringLiteral("lbStartTime"), QStringLiteral("Start: --:--:-- h"), 9, false);
    lbStopTime = Value(QStringLiteral("lbStopTime"), QStringLiteral("Ziel:  --:--:-- h"), 9, false);
    lbDist = Value(QStringLiteral("lbDist"), QStringLiteral("---,-- km"));
    lbUphill = Value(QStringLiteral("lbUphill"), QStringLiteral("---- hm"), 9, false);
    lbRideTime = Value(QStringLiteral("lbRideTime"), QStringLiteral("--:--:-- h"));
    lbPauseTime = Value(QStringLiteral("lbPauseTime"), QStringLiteral("( --:--:-- h )"), 9, false);
    pnAveSpeed = Value(QStringLiteral("pnAveSpeed"), QStringLiteral("--,- km/h"));
    pnTemp = Value(QStringLiteral("pnTemp"), QStringLiteral("--,- °C"));
    lbCat1 = Value(QStringLiteral("lbCat1"), QStringLiteral("-"), 13);
    lbCat2 = Value(QStringLiteral("lbCat2"), QString(), 13);
    for (QLabel* l : {lbCat1, lbCat2}) l->setStyleSheet(QStringLiteral("color:#DA830E;"));

    // Index order is the order on screen from left to right. FieldOf() and TemperatureHeading()
    // rely on index 5 being the temperature, so a reordering has to change them as well.
    panels_[0] = MakePanel(QStringLiteral("pnTourDate"), QStringLiteral("Datum"), pnTourDate, nullptr);
    panels_[1] = MakePanel(QStringLiteral("pnStartTime"), QStringLiteral("Start / Ziel"), lbStartTime, lbStopTime);
    panels_[2] = MakePanel(QStringLiteral("pnDistUphill"), QStringLiteral("Strecke / Höhe"), lbDist, lbUphill);
    panels_[3] = MakePanel(QStringLiteral("pnRideTime"), QStringLiteral("Fahrzeit (Pause)"), lbRideTime, lbPauseTime);
    panels_[4] = MakePanel(QStringLiteral("pnAveSpeed"), QStringLiteral("Ø Tempo"), pnAveSpeed, nullptr);
    panels_[5] = MakePanel(QStringLiteral("pnTemp"), QStringLiteral("Ø Temperatur"), pnTemp, nullptr);
    // Without value labels MakePanel() gives this frame no layout. That leaves the star labels
    // free to be placed by hand, as their tops differ between one and two lines.
    panels_[6] = MakePanel(QStringLiteral("pnCategory"), QStringLiteral("Schwierigkeit"), nullptr, nullptr);
    pnCategory = panels_[6].Panel;
    lbCat1->setParent(pnCategory);
    lbCat2->setParent(pnCategory);
    PlaceCategoryLabels(CategoryLabelsReset.Top1, CategoryLabelsReset.Top2);

    lbxMarker = new QTreeWidget(this);
    lbxMarker->setObjectName(QStringLiteral("lbxMarker"));
    lbxMarker->setRootIsDecorated(false);
    lbxMarker->setIndentation(0);
    // The view then measures one row and uses its height for all, which holds because the delegate
    // is given one fixed row height.
    lbxMarker->setUniformRowHeights(true);
    lbxMarker->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The time, distance and altitude are right-aligned in their header
    // columns; a selected row is drawn in cream.
    auto* rows = new TMarkupListDelegate(lbxMarker, MarkerListDialect(),
                                         TListRowLook{ListColour, EvenRowShade, SelectedShade, Cream,
                                                      MarkerListRowHeight});
    // Gives the delegate the right edges of columns 1 to 3, measured from the row's left edge. The
    // header is read at each call, so resized or scrolled columns are followed: a section at 260
    // with width 60 and a row starting at 0 gives 320.
    rows->ColumnRight = [list = lbxMarker](const QRect& row) {
        const QHeaderView* header = list->header();
        std::array<int, 3> right{};
        // Section 0 is left out because its text is not right-aligned; section s goes to slot s -
        // 1.
        for (int s = 1; s <= 3; ++s)
            right[static_cast<size_t>(s - 1)] =
                header->sectionViewportPosition(s) + header->sectionSize(s) - row.left();
        return right;
    };
    // The view does not take ownership of a delegate; this one lives as long as the list because
    // the list is its parent.
    lbxMarker->setItemDelegate(rows);
    lbxMarker->setStyleSheet(QStringLiteral("QTreeWidget { background: #FBF3C6; }"));
    QFont listFont = lbxMarker->font();
    listFont.setPointSize(8);
    lbxMarker->setFont(listFont);
    // The header keeps its own font, and ArrangeInfoPage() measures the captions with it.
    lbxMarker->header()->setFont(listFont);
    QStringList captions;
    for (const TMarkerListSection& s : MarkerListSections) captions << s.Caption;
    lbxMarker->setHeaderLabels(captions);
    // ArrangeInfoPage() gives the spare width to the first column; a stretching last section would
    // take it instead.
    lbxMarker->header()->setStretchLastSection(false);
    lbxMarker->header()->setSectionsMovable(false);
    lbxMarker->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbxMarker->setToolTip(QStringLiteral("Tour \"en bloc\""));

    lbHdNotes_ = new QLabel(QStringLiteral(" Notizen"), this);
    lbHdNotes_->setObjectName(QStringLiteral("lbHdNotes"));
    lbHdNotes_->setStyleSheet(QStringLiteral(
        "QLabel { background:#EFEFEF; border:1px solid #B8B8B0; border-bottom:none; padding-left:3px; }"));
    reNote = new QPlainTextEdit(this);
    reNote->setObjectName(QStringLiteral("reNote"));
    reNote->setReadOnly(true);

    reInfo = new QTextEdit(this);
    reInfo->setObjectName(QStringLiteral("reInfo"));
    reInfo->setReadOnly(true);
    // Applies to lines without tab positions of their own; ShowInfoText() sets those just for
    // labelled values in aligned texts.
    reInfo->setTabStopDistance(InfoTabStopPixels);
    reInfo->setPlaceholderText(
        QStringLiteral("Details erscheinen hier, wenn der Mauszeiger auf einem Feld verweilt."));

    Clear();
}

// Makes one header and one frame as children of the page. The value labels go into the frame's
// layout, which becomes responsible for their position and makes them children of the frame. The
// geometry of header and frame is left to ArrangeInfoPage().
TInfoPage::TValuePanel TInfoPage::MakePanel(const QString& name, const QString& header, QLabel* first,
                                            QLabel* second) {
    TValuePanel p;
    p.Header = new QLabel(header, this);
    // The two-letter prefix is cut off: "pnTourDate" gives "lbHdTourDate".
    p.Header->setObjectName(QStringLiteral("lbHd") + name.mid(2));
    p.Header->setAlignment(Qt::AlignCenter);
    p.Header->setStyleSheet(QStringLiteral("color:#404040; font-weight:bold;"));
    p.Panel = new QFrame(this);
    // A panel whose value label carries the panel's name gets "Frame" added.
    const bool named = first && first->objectName() == name;
    p.Panel->setObjectName(named ? name + QStringLiteral("Frame") : name);
    p.Panel->setFrameShape(QFrame::StyledPanel);
    // ".QFrame" matches the class itself but no subclass, so the labels inside, which derive from
    // QFrame, get no border. The selector contains the object name, which therefore has to be set
    // before.
    p.Panel->setStyleSheet(QStringLiteral(".QFrame#%1 { background:#FAFAF5; border:1px solid #B8B8B0;"
                                          " border-radius:3px; }")
                               .arg(p.Panel->objectName()));
    p.First = first;
    p.Second = second;
    // The stretches above and below keep one or two labels vertically centred.
    if (first) {
        auto* v = new QVBoxLayout(p.Panel);
        v->setContentsMargins(2, 4, 2, 4);
        v->setSpacing(1);
        v->addStretch();
        v->addWidget(first);
        if (second) v->addWidget(second);
        v->addStretch();
    }
    return p;
}

// Remembers the two tops, so that ArrangeInfoPage() can place the labels again after a resize
// without knowing the stars.
void TInfoPage::PlaceCategoryLabels(int top1, int top2) {
    // The tops are those of the two star lines in the panel; a single line
    // sits lower than the first of two.
    catTops_ = {top1, top2};
    // Two pixels are kept free on each side; a frame narrower than four gives width 0, not a
    // negative one.
    const int w = std::max(0, pnCategory->width() - 4);
    // Both labels take the height of the first, so an empty second line does not change the
    // placing.
    const int h = lbCat1->sizeHint().height();
    lbCat1->setGeometry(2, top1 + 6, w, h);
    lbCat2->setGeometry(2, top2 + 6, w, h);
}

// Also drops the stored tour, so that ShowDetailFor() writes no details until the next
// ShowSummary().
void TInfoPage::Clear() {
    hasTour_ = false;
    tour_ = TTourInfo{};
    page_ = TSummaryPage{};
    pnTitle->setText(QStringLiteral("<Tourname n.a.>"));
    lbSampleInterval->clear();
    lbSampleInterval->hide();
    pnTourDate->setText(QStringLiteral("--, --.--.----"));
    lbStartTime->setText(QStringLiteral("Start: --:--:-- h"));
    lbStopTime->setText(QStringLiteral("Ziel:  --:--:-- h"));
    lbDist->setText(QStringLiteral("---,-- km"));
    lbUphill->setText(QStringLiteral("---- hm"));
    lbRideTime->setText(QStringLiteral("--:--:-- h"));
    lbPauseTime->setText(QStringLiteral("( --:--:-- h )"));
    pnAveSpeed->setText(QStringLiteral("--,- km/h"));
    pnTemp->setText(QStringLiteral("--,- °C"));
    // The casts give the braced list one element type. These are the widgets that receive hints in
    // ShowSummary(); a hint left here would still describe the previous tour.
    for (QWidget* w : {static_cast<QWidget*>(lbStartTime), static_cast<QWidget*>(lbStopTime),
                       static_cast<QWidget*>(lbRideTime), static_cast<QWidget*>(lbPauseTime),
                       static_cast<QWidget*>(pnTemp), static_cast<QWidget*>(lbCat1), static_cast<QWidget*>(lbCat2),
                       static_cast<QWidget*>(pnCategory)})
        w->setToolTip(QString());
    ShowStars(CategoryLabelsReset);
    lbxMarker->clear();
    reNote->clear();
    reInfo->clear();
    // Has to go with the emptied box: if the old tag stayed, ShowDetailFor() would take that text
    // as still shown and leave the box empty.
    InfoTag = itNone;
}

// The tour and the page are copied, so the caller may change or drop its own afterwards. The
// detail texts are computed from these copies later, when they are asked for.
void TInfoPage::ShowSummary(const TTourInfo& tour, const TSummaryPage& page, const QStringList& markerRows,
                            int minPauseTimeDiff) {
    hasTour_ = true;
    tour_ = tour;
    page_ = page;
    minPauseTimeDiff_ = minPauseTimeDiff;

    pnTitle->setText(page.Title);
    lbSampleInterval->setText(page.SampleInterval);
    // An empty interval hides the label altogether.
    lbSampleInterval->setVisible(!page.SampleInterval.isEmpty());
    lbDist->setText(page.Distance);
    lbRideTime->setText(page.RideTime);
    lbRideTime->setToolTip(OnScreen(page.RideTimeHint));
    lbPauseTime->setText(page.PauseTime);
    lbPauseTime->setToolTip(page.PauseTimeHint);
    lbStartTime->setToolTip(OnScreen(page.StartTimeHint));
    lbStopTime->setToolTip(OnScreen(page.StopTimeHint));
    pnAveSpeed->setText(page.AveSpeed);
    lbUphill->setText(page.Uphill);
    pnTourDate->setText(page.TourDate);
    lbStartTime->setText(page.StartTime);
    lbStopTime->setText(page.StopTime);
    // Sets the stars back to their reset state; the real ones come by a separate call of
    // ShowStars(), which must follow this one or it would be undone here.
    ShowStars(CategoryLabelsReset);
    for (QWidget* w : {static_cast<QWidget*>(lbCat1), static_cast<QWidget*>(lbCat2),
                       static_cast<QWidget*>(pnCategory)})
        w->setToolTip(page.CategoryHint);
    pnTemp->setText(page.Temperature);
    pnTemp->setToolTip(OnScreen(page.TemperatureHint));
    reNote->setPlainText(OnScreen(page.Notes));

    lbxMarker->clear();
    QList<QTreeWidgetItem*> items;
    for (const QString& row : markerRows) {
        // The whole row is one string in column 0; the delegate places its parts using the edges
        // from ColumnRight.
        auto* item = new QTreeWidgetItem(QStringList{row});
        items << item;
    }
    lbxMarker->addTopLevelItems(items);
    // Works just for items that are already in a tree, hence the second loop after
    // addTopLevelItems(). Without the span the text would be confined to the first column.
    for (QTreeWidgetItem* item : items) item->setFirstColumnSpanned(true);
    ArrangeInfoPage();  // a scroll bar may have come or gone
}

// Text and position are set together, since the tops depend on whether there are one or two star
// lines.
void TInfoPage::ShowStars(const TDifficultyStars& stars) {
    lbCat1->setText(stars.Line1);
    lbCat2->setText(stars.Line2);
    PlaceCategoryLabels(stars.Top1, stars.Top2);
}

namespace {

// "Label:" followed by tabs and one value without further tabs.
struct TLabelledValue {
    // Includes the colon.
    QString Label;
    int Tabs = 0;
};

// Splits off the label and counts the tabs: "Dauer:\t\t12" has its first tab at 6 and the value at
// 8, giving "Dauer:" and 2. "a\tb" lacks the colon and "a:\t1\t2" has a second run of tabs, so
// both give nothing.
std::optional<TLabelledValue> LabelledValue(const QString& text) {
    const qsizetype tab = text.indexOf(u'\t');
    // Covers a text without a tab (-1) and one starting with a tab (0), and so keeps the index tab
    // - 1 in range.
    if (tab <= 0 || text[tab - 1] != u':') return std::nullopt;
    qsizetype end = tab;
    while (end < text.size() && text[end] == u'\t') ++end;
    if (text.indexOf(u'\t', end) >= 0) return std::nullopt;
    return TLabelledValue{text.left(tab), static_cast<int>(end - tab)};
}

// Bold letters are wider, so a label has to be measured in the weight it is drawn in. Underlining
// does not change the width and is left out.
QFont LineFont(const QFont& base, const TInfoLine& line) {
    QFont font = base;
    font.setBold(line.Style == TInfoStyle::Bold);
    return font;
}

// The column where the values start: after the widest label and a gap.
qreal ValueColumn(const TInfoText& text, const QFont& base) {
    constexpr qreal Gap = 12;
    // Lines that are no labelled values do not count. A widest label of 81.4 gives 81.4 + 12 =
    // 93.4, rounded up to column 94.
    qreal widest = 0;
    for (const TInfoLine& line : text.Lines)
        if (const auto value = LabelledValue(line.Text))
            widest = std::max(widest, QFontMetricsF(LineFont(base, line)).horizontalAdvance(value->Label));
    return std::ceil(widest + Gap);
}

// Tab stops that put the last of a label's tabs on the value column.
QList<QTextOption::Tab> TabsToColumn(int tabs, qreal column) {
    // Each tab jumps to the next stop, so the stops lie one pixel apart and end on the column:
    // three tabs and column 94 give 92, 93 and 94. The label has to end before the first stop,
    // which the gap of 12 ensures for up to 12 tabs.
    QList<QTextOption::Tab> stops;
    for (int i = tabs - 1; i >= 0; --i) stops.append(QTextOption::Tab(column - i, QTextOption::LeftTab));
    return stops;
}

}  // namespace

// Writes the text block by block through a cursor, with a character format for each line and, in
// aligned texts, tab stops for each block.
void TInfoPage::ShowInfoText(const TInfoText& text) {
    reInfo->clear();
    QTextCursor cursor(reInfo->document());
    const qreal column = text.AlignValues ? ValueColumn(text, reInfo->font()) : 0;
    // A cleared document still has one empty block, which the first part uses; a new block there
    // would leave a blank line at the top.
    bool first = true;
    for (const TInfoLine& line : text.Lines) {
        QTextCharFormat format;
        format.setFontWeight(line.Style == TInfoStyle::Bold ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(line.Style == TInfoStyle::Underline);
        // A line without a valid colour takes the palette's text colour, so it follows the
        // widget's colours.
        format.setForeground(line.Color.isValid() ? line.Color : reInfo->palette().color(QPalette::Text));
        // A line's own line breaks keep its style.
        for (const QString& part : line.Text.split(QStringLiteral("\r\n"))) {
            if (!first) cursor.insertBlock();
            first = false;
            if (text.AlignValues) {
                const auto value = LabelledValue(part);
                QTextBlockFormat block = cursor.blockFormat();
                // A new block inherits the format of the one before it, so a part that is no
                // labelled value needs the empty list to get rid of the previous stops.
                block.setTabPositions(value ? TabsToColumn(value->Tabs, column) : QList<QTextOption::Tab>{});
                cursor.setBlockFormat(block);
            }
            cursor.insertText(part, format);
        }
    }
    // Shows the beginning of a long text instead of its end.
    reInfo->moveCursor(QTextCursor::Start);
    InfoTag = text.Tag;
}

// Computes the text afresh from the stored tour and page. The difficulty takes its stars from the
// two labels, so ShowStars() has to come first for them to appear in it.
TInfoText TInfoPage::DetailText(TInfoField field) const {
    switch (field) {
        case TInfoField::PauseTime: return PauseDetails(tour_, minPauseTimeDiff_);
        case TInfoField::Temperature: return TemperatureDetails(tour_, page_.Temperatures);
        case TInfoField::Category:
            return DifficultyDetails(tour_, lbCat1->text(), lbCat2->text(), page_.CategoryHint);
        case TInfoField::MarkerList: break;
    }
    return {};
}

// Compares pointers and does not look at parents, which is why a frame and the labels in it are
// tested separately. The pause label stands alone: it shares its panel with the ride time, which
// has no detail text.
std::optional<TInfoField> TInfoPage::FieldOf(const QWidget* control) const {
    if (!control) return std::nullopt;
    if (control == lbPauseTime) return TInfoField::PauseTime;
    if (control == pnTemp || control == panels_[5].Panel) return TInfoField::Temperature;
    if (control == pnCategory || control == lbCat1 || control == lbCat2) return TInfoField::Category;
    if (control == lbxMarker) return TInfoField::MarkerList;
    return std::nullopt;
}

bool TInfoPage::InfoAreaEmpty() const { return reInfo->document()->isEmpty(); }

QString TInfoPage::TemperatureHeading() const { return panels_[5].Header->text(); }

// The marker list is handled before the tour check, so its callback runs even without a tour,
// provided one is set.
void TInfoPage::ShowDetailFor(TInfoField field) {
    if (field == TInfoField::MarkerList) {
        if (ShowBlockStats) ShowBlockStats();
        return;
    }
    if (!hasTour_) return;
    const TInfoText text = DetailText(field);
    // A text already on screen is not written again, which would also scroll the box back to the
    // top.
    if (InfoTag != text.Tag) ShowInfoText(text);
}

// Works from top to bottom, each part starting where the one above ends. It just sets geometries
// and section widths, so it can be repeated at any time.
void TInfoPage::ArrangeInfoPage() {
    const int titleWidth = std::max(0, width() - 2 * PageMargin);
    pnTitle->setGeometry(PageMargin, PageMargin, titleWidth, TitleHeight);
    lbSampleInterval->setGeometry(0, 0, std::max(0, titleWidth - 10), TitleHeight);

    // The seven panels spread over the title's width: the first at its left,
    // the last at its right, equal gaps between (narrow windows shrink the
    // panels rather than let them overlap).
    const int panelWidth = std::min(PanelWidth, (titleWidth - 6 * MinPanelGap) / 7);
    // For a page 616 wide the title has 600, a panel min(128, 576 / 7) = 82 and the step is 518 /
    // 6 = 86, leaving gaps of 4. Integer division can leave the last panel up to 5 pixels short of
    // the right edge.
    const int step = (titleWidth - panelWidth) / 6;
    const int headerTop = PageMargin + TitleHeight + 6;
    const int panelTop = headerTop + HeaderHeight;
    for (size_t k = 0; k < panels_.size(); ++k) {
        const int left = PageMargin + static_cast<int>(k) * step;
        panels_[k].Panel->setGeometry(left, panelTop, panelWidth, PanelHeight);
        // A header wider than its panel is centred over it and sticks out on both sides: with
        // panel 82 and text 101 it starts 9 pixels left of the panel.
        const int headerWidth = std::max(panelWidth, panels_[k].Header->sizeHint().width());
        panels_[k].Header->setGeometry(left + panelWidth / 2 - headerWidth / 2, headerTop, headerWidth, HeaderHeight);
    }
    // The star labels depend on the panel width set just above.
    PlaceCategoryLabels(catTops_[0], catTops_[1]);

    // Marker list and notes share the width; the info box takes the bottom.
    const int listsTop = panelTop + PanelHeight + 10;
    // For a height of 700: the lists start at 134, 558 remain, the info box is due 2/5 = 223 and
    // the lists get 558 - 223 - 8 = 327.
    const int available = std::max(0, height() - PageMargin - listsTop);
    const int infoHeight = std::max(MinInfoHeight, available * 2 / 5);
    const int listHeight = std::max(60, available - infoHeight - 8);
    const int listWidth = (titleWidth - ListGap) / 2;
    lbxMarker->setGeometry(PageMargin, listsTop, listWidth, listHeight);
    const int notesLeft = PageMargin + listWidth + ListGap;
    // Computed as the remainder, so an odd pixel goes to the notes and the right edges line up
    // with the title.
    const int notesWidth = titleWidth - listWidth - ListGap;
    const int headerHeight = lbxMarker->header()->sizeHint().height();
    lbHdNotes_->setGeometry(notesLeft, listsTop, notesWidth, headerHeight);
    // The caption is as high as the list's header, so notes and first row start level and both
    // boxes end at the same height.
    reNote->setGeometry(notesLeft, listsTop + headerHeight, notesWidth, listHeight - headerHeight);
    const int infoTop = listsTop + listHeight + 8;
    // Takes the height that is really left, not infoHeight: in a low window the minimum heights
    // above add up to more than there is.
    reInfo->setGeometry(PageMargin, infoTop, titleWidth, std::max(0, height() - PageMargin - infoTop));

    // The value columns keep their widths (wider where our font needs it);
    // the first column takes what the list gains.
    QHeaderView* header = lbxMarker->header();
    const QFontMetrics fm(header->font());
    int fixed = 0;
    for (int s = 1; s < static_cast<int>(MarkerListSections.size()); ++s) {
        const TMarkerListSection& section = MarkerListSections[static_cast<size_t>(s)];
        // Room for the caption plus 16 pixels: a width of 50 with a caption of 48 becomes 64.
        const int w = std::max(section.Width, fm.horizontalAdvance(section.Caption) + 16);
        header->resizeSection(s, w);
        fixed += w;
    }
    const QScrollBar* scroll = lbxMarker->verticalScrollBar();
    const int inner = listWidth - 2 * lbxMarker->frameWidth() - (scroll->isVisible() ? scroll->width() : 0);
    const int firstMinimum = fm.horizontalAdvance(MarkerListSections[0].Caption) + 16;
    // If the list is too narrow for all columns, the first keeps room for its caption and the
    // sections together become wider than the list.
    header->resizeSection(0, std::max(firstMinimum, inner - fixed));
}

void TInfoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeInfoPage();
}

}  // namespace shell
