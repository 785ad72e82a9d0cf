/*
 * Builds the main window's help hints as single strings that mix German text with markup codes
 * beginning with a tilde. Constant hints are one literal; the others join fixed parts with values
 * through NameAndValue, which gives names and values a common column. ClimbTop works on chart data
 * instead and finds the peak that a caller can hand to CategoryBarHintText. The functions depend
 * on their arguments alone and keep no state, so a hint has to be built again when its data
 * changes.
 */
#include "app/slots/HintTexts.h"

#include "app/common/DisplayText.h"
#include "data/DateTimeUtils.h"

namespace {

// A hint's heading: 7 pt, bold, dark blue.
const QString kHeading = QStringLiteral("~Z07~B~CF00B30000");
// The names in front of values: crimson.
const QString kName = QStringLiteral("~CF005B00B7");
// Names end with a reset; values follow at x = 90 in 7 pt.
const QString kValueAt90 = QStringLiteral("~ ~Z07~P0090");

// The value follows the position code without a separator: "Ruhepuls:" with 48 ends in "~P009048".
// The code's four digits therefore have to stay zero-padded, or digits of the value would run into
// the position. Units and line breaks are left to the caller.
QString NameAndValue(const QString& Name, const QString& Value) { return kName + Name + kValueAt90 + Value; }

}  // namespace

// Adjacent literals are joined into one string at compile time and the source's own line ends do
// not reach the hint, so a row ends only where "\r\n" is written out.
QString AnimationHintText() {
    return QStringLiteral(
        "~Z07~B~CF00B30000Animierter Verlauf der eingeblendeten Touren~ \r\n"
        "~Z07Start- und Stoppunkte der Animation werden für jede (verschobene)\r\n"
        "Kurve entsprechend dem ~Bsichtbaren~. Bereich gelegt.\r\n"
        "\r\n"
        "~CF00FF0000~UTipp:~ \r\n"
        "~Z07- Zoomen Sie einen ~Bgemeinsamen Bereich aller Kurven~., um\r\n"
        "  Touren vergleichbar animieren zu lassen!\r\n"
        "- Verschiebungen von Höhenprofilkurven werden bei den \r\n"
        "  Streckenangaben kompensiert");
}

// The two blanks at the start of some rows line them up under the text of the bullet above. The
// rows are broken by hand, so a longer wording needs its breaks set anew.
QString MoveModeHintText() {
    return QStringLiteral(
        "~Z07~B~CF00B30000Verschieben der Höhenprofilkurven~ \r\n"
        "~Z07~KBeim Bewegen der Maus über eine der Kurven, ändert sich der Cursor in eine \"Hand\".\r\n"
        "Bei gedrückter ~Brechter~. Maustaste können Sie nun die Linie verschieben.\r\n"
        "\r\n"
        "~CF00FF0000~UTipp:~ \r\n"
        "~Z07- Verschiebungen können mit der \"~CF000000FFUndo~ ~Z07\" - Funktion rückgängig gemacht werden.\r\n"
        "- Liegen die Vergleichskurven im Höhenprofil der ~BReferenztour~., versuchen Sie zum\r\n"
        "  Verschieben die Kurve in einem Bereich zu \"greifen\", der ~Bausserhalb~. der Referenz-\r\n"
        "  kurve liegt.\r\n"
        "- Gegebenenfalls Grafik (un-)zoomen!");
}

// The zoom gestures and keys are described in fixed words. Nothing here asks the charts for their
// key or mouse settings, so a change of those has to be carried into this text by hand.
QString UnzoomHintText() {
    return QStringLiteral(
        "~Z07~B~CF00B30000Totalansicht / Zoom - Funktionen~ \r\n"
        "~Z07~CF00FF0000~UAktion:~. zurück zur Gesamttouransicht~Z09\r\n"
        "~Z07~CF005B00B7Vergrößern:~ ~Z07 Aufziehen eines Rechteckes bei ~Bgedrückter linker~.\r\n"
        "Maustaste von ~Blinks oben~. nach ~Brechts unten~..\r\n"
        "~CF005B00B7Verkleinern:~ ~Z07 Aufziehen eines Rechteckes in ~Bentgegengesetzter~.\r\n"
        "Richtung.\r\n"
        "\r\n"
        "~CF00FF0000~UTipp:~ \r\n"
        "~Z07- Durch Drücken der ~BSTRG~.-Taste kann mit dem ~BMausrad~. (zentriert\r\n"
        "  um die Cursorposition) in ~Bx-Richtung~. stufenlos gezoomt werden.\r\n"
        "- Gleiches gilt in ~By-Richtung~. bei gedrückter ~BShift~.-Taste.\r\n"
        "- Nutzen Sie dies, um z.B. für eine Animation den Streckenabschnitt\r\n"
        "  exakt festzulegen.\r\n"
        "- Funktion steht bei ~Ballen~. Grafiken zur Verfügung (HR-Zonen, ...)");
}

// The limits (4 %, 1 km, 2 points, 0,75 km, 20 hm) are plain words in the text and are not read
// from constants. Whoever changes the climb search has to change them here as well.
QString FindNextSlopeHintText() {
    return QStringLiteral(
        "~Z07~B~CF00B30000Zoom auf nächsten Anstieg~ \r\n"
        "~Z07~K~UDefinition \"~CF005B00B7Anstieg~ ~Z07\"~Z09\r\n"
        "~Z07- Anfangssteigung muss mindestens ~B4 %~. betragen.\r\n"
        "- ~BMininmale~. Länge eines Anstiegs beträgt ~B1 km~.\r\n"
        "- Maximal ~B2~. aufeinanderfolgende Aufzeichnungspunkte\r\n"
        "  dürfen eine Steigung ~Bkleiner/gleich 0 %~. aufweisen.\r\n"
        "- Beginnt ein nachfolgender Anstieg ~Binnerhalb~. von ~B0,75 km~.\r\n"
        "  so werden sie zu ~Beinem~. Anstieg ~Bzusammengefasst~.\r\n"
        "- Maximaler ~BHöhenverlust~. in einem Anstieg darf ~B20 hm~.\r\n"
        "  betragen.");
}

// The category limits are written out here too and must be kept equal to the rules that assign
// categories. The second column stands at x = 100, not at the 90 of NameAndValue; rows that begin
// with the position code continue the category named above them. Where one row is split over two
// literals, the blank before the split keeps the words apart.
QString CategoriesHintText() {
    return QStringLiteral(
        "~Z07~B~CF00B30000Bergkategorien~ \r\n"
        "~Z07~CF00FF0000~UAktion:~. Sucht alle Anstiege und teilt ihnen eine Bergkategoriewertung zu~Z12\r\n"
        "~Z07~K~UFestlegung der Bergkategorien:~.\r\n"
        "~CF005B00B7Ehrenkategorie (HC): ~CF00C08000~P0100franz. \"~BHors Catégorie~.\" - \"Hors\" heißt soviel "
        "wie \"außerhalb\"\r\n"
        "~P0100~K~B1000 hm~. mit mindestens ~B7 %~. Steigung\r\n"
        "~CF005B00B7Kategorie 1:~P0100~KAnstieg mit ~B10 km~. und mehr, ~Bmindestens 7 %~. Steigung\r\n"
        "~P0100Anstieg mit ~B7 .. 10 km~., ~Bmehr~. als ~B7 %~. Steigung\r\n"
        "~CF005B00B7Kategorie 2:~P0100~Kca. ~B7 km~. langer Anstieg mit ~B7 %~. Steigung\r\n"
        "~P0100Anstieg mit ~B5 .. 7 km~., ~Bmehr~. als ~B7 %~. Steigung\r\n"
        "~P0100Anstieg mit ~B10 km~. und mehr, ~Bweniger~. als ~B7 %~. Steigung\r\n"
        "~CF005B00B7Kategorie 3:~P0100~Kca. ~B5 km~. langer Anstieg mit ~B5 %~. Steigung\r\n"
        "~P0100Kurzer Stich mit ca. ~B0,5 km~. mit ~Bmehr~. als ~B12 %~. Steigung \r\n"
        "~P0100Anstieg mit ~B0,5 .. 2 km~., ~Bmehr ~.als ~B5 %~. Steigung\r\n"
        "~CF005B00B7Kategorie 4:~P0100~Kca. ~B2 km~. langer Anstieg mit ~B5 %~. Steigung\r\n"
        "~P0100Kurzer Stich mit ca. ~B0,5 km~. mit ~Bmaximal 12 %~. Steigung ");
}

// The coloured menu word is closed with a reset, after which the 7 pt size is set again for the
// rest of the row. Dropping that second code would leave the following text without its explicit
// size.
QString ChartToolBarHintText() {
    return QStringLiteral(
        "~Z07~B~CF00B30000Fadenkreuz - Cursor~ \r\n"
        "~Z07~KWird bei gedrückter ~BSTRG~.-Taste in der Grafik die ~Blinke Maustaste~. betätigt,\r\n"
        "verwandelt sich der Cursor in ein ~BFadenkreuz~.. Das erscheinende Fenster\r\n"
        "zeigt die ~Baktuelle Position~. sowie die ~BDifferenz~. zum Startpunkt.\r\n"
        "\r\n"
        "~CF00FF0000~UTipp:~ \r\n"
        "~Z07- Ein aktivierter \"~CF000000FFFang~ ~Z07\" (Menü \"Ansicht\" bzw. über das Popupmenü)\r\n"
        "  unterstützt eine exakte Vermessung der jeweiligen Kurve.\r\n"
        "- Ist das Fadenkreuz aktiv, kann die ~BSTRG~.-Taste losgelassen werden.\r\n"
        "- Durch Drücken der ~Brechten~. Maustaste (Fadenkreuzmodus aktiviert) \r\n"
        "  wird der ~BStartpunkt~. neu gesetzt.");
}

// The three conditions read as one sentence: the row above ends in dots and the next ones begin
// with them, so they should be moved or extended together.
QString FitnessChartHintText() {
    return QStringLiteral(
        "~Z07~B~CF00B30000Effektivitätswert~.\r\n"
        "~CF00FF0000= Leistung pro Gewicht und pro relativer, persönlicher Pulsbelastung~ \r\n"
        "\r\n"
        "~Z07Ein Effektivitätswert wird als gültig betrachtet, wenn alle Datensätze ...\r\n"
        "... eine ~Bgültige Steigung~. (keine Höhedifferenz beim Stillstand),\r\n"
        "... einen ~Bgültigen Pulswert~. (keine Aussetzer, Störungen etc.) und\r\n"
        "... ~Bkein Gefälle~. aufweisen\r\n"
        "\r\n"
        "~CF00FF0000~UAussagekraft:~ \r\n"
        "~Z07Am Tourende oder am Ende von Anstiegen wird bei ~Bgleichbleibender~.\r\n"
        "rel. Leistung der ~BPuls steigen~. und somit die ~BEffektivität fallen~.!");
}

// The first literal ends by opening a colour and the second begins with the reset, so just the
// caption between them is coloured. The caption is inserted unchanged, and an empty one leaves an
// empty pair of quotes.
QString MarkerListHintText(const QString& ChartPageCaption) {
    return QStringLiteral(
               "~Z07~B~CF00B30000Tour \"en bloc\"~ \r\n"
               "~Z07~KMarkieren Sie bei ~Bgedrückter linker~. Maustaste einen Block,\r\n"
               "um ~Bdetaillierte Informationen~. über diesen Tour-Abschnitt\r\n"
               "zu erhalten.\r\n"
               "\r\n"
               "~CF00FF0000~UTipp:~ \r\n"
               "~Z07- Haben Sie einen ~BBlock markiert~. und ~Bwechseln~. auf den\r\n"
               "  Reiter \"~CF000000FF") +
           ChartPageCaption +
           QStringLiteral(
               "~ ~Z07\", so wird versucht, automatisch\r\n"
               "  auf diesen ~BStreckenabschnitt~. zu zoomen.");
}

// The version row brings its own leading line break, so without a version no empty row is left
// behind. The closing text then adds two breaks, which put one blank row before the menu note in
// both cases.
QString LogoHintText(const QString& Version) {
    QString text = kHeading + QStringLiteral("Rovanta~ \r\n~Z07Freie Auswertung von HAC-Touren");
    if (!Version.isEmpty()) text += QStringLiteral("\r\n") + NameAndValue(QStringLiteral("Version:"), Version);
    return text + QStringLiteral("\r\n\r\n~Z07~KSystem- und Kontaktangaben: Menü \"Hilfe\", \"Info...\"");
}

// The total is explained but not worked out: with 75 and 12 the hint lists "75 kg" and "12 kg" and
// no 87. The unit is added after NameAndValue, and the last literal starts with it so that the
// note follows on a new row.
QString RefWeightHintText(int BikerWeight, int MaterialWeight) {
    return QStringLiteral(
               "~Z07~B~CF00B30000Gesamtgewicht~.\r\n"
               "~CF00FF0000= Fahrergewicht + Materialgewicht~ ~Z07\r\n") +
           NameAndValue(QStringLiteral("Fahrergewicht:"), QString::number(BikerWeight)) + QStringLiteral(" kg\r\n") +
           NameAndValue(QStringLiteral("Materialgewicht:"), QString::number(MaterialWeight)) +
           QStringLiteral(
               " kg\r\n"
               "\r\n"
               "Das Gesamtgewicht fließt in die ~BLeistungsberechnung~. ein.\r\n"
               "Für die Berechnung des \"~CF000000FFLeistungsgewichts~ ~Z07\" (eigener Dialog)\r\n"
               "kann in den ~BProgrammoptionen~. zwischen Gesamtgewicht\r\n"
               "und Fahrergewicht gewählt werden.");
}

// Shares its heading and both value rows with RefWeightHintText but stops after the second unit,
// without a line break. A change to the common rows has to be made in both functions.
QString AddWeightHintText(int BikerWeight, int MaterialWeight) {
    return QStringLiteral(
               "~Z07~B~CF00B30000Gesamtgewicht~.\r\n"
               "~CF00FF0000= Fahrergewicht + Materialgewicht~ ~Z07\r\n") +
           NameAndValue(QStringLiteral("Fahrergewicht:"), QString::number(BikerWeight)) + QStringLiteral(" kg\r\n") +
           NameAndValue(QStringLiteral("Materialgewicht:"), QString::number(MaterialWeight)) + QStringLiteral(" kg");
}

// Values come from two records: weights, birth date, material and club from Biker, both pulses
// from Options. The caller must pass the two for the same rider, since nothing here checks that
// they match.
QString RiderHintText(const QString& Name, const TBikerInfo& Biker, const TRiderOptions& Options) {
    const QString crlf = QStringLiteral("\r\n");
    // An unreadable date was replaced by the reader's default, no birthday.
    const QString birthDate = Biker.BirthDateUnreadable ? QStringLiteral("n.a.")
                                                        : QString::fromStdString(FormatDateGerman(Biker.BirthDate));
    // Rows are not left out for missing numbers: a rest pulse of 0 appears as "0 bpm". Material
    // and club pass through TourText, while Name is inserted as given.
    return kHeading + QStringLiteral("Zusatzangaben über ") + Name + QStringLiteral("~ ") + crlf +
           QStringLiteral("~Z07") + NameAndValue(QStringLiteral("Geburtsdatum:"), birthDate) + crlf +
           NameAndValue(QStringLiteral("Ruhepuls:"), QString::number(Options.RestPulse)) + QStringLiteral(" bpm") +
           crlf +
           NameAndValue(QStringLiteral("Maximalpuls:"), QString::number(Options.MaxPulse)) + QStringLiteral(" bpm") +
           crlf + NameAndValue(QStringLiteral("Fahrergewicht:"), QString::number(Biker.BikerWeight)) +
           QStringLiteral(" kg") + crlf +
           NameAndValue(QStringLiteral("Materialgewicht:"), QString::number(Biker.MaterialWeight)) +
           QStringLiteral(" kg") + crlf + NameAndValue(QStringLiteral("Material:"), TourText(Biker.Material)) + crlf +
           NameAndValue(QStringLiteral("Verein:"), TourText(Biker.Club));
}

// Up to three parts are appended in order: the general explanation, the detail band and the
// hovered climb. The optional parts do not depend on each other, and each supplies the breaks in
// front of itself, so either can be absent without leaving a gap.
QString CategoryBarHintText(bool DetailBandShown, const THoveredClimb& Climb, QPointF Top, const QLocale& Locale) {
    QString text = kHeading + QStringLiteral(
                                  "Bergkategorie~ \r\n"
                                  "~Z07~KDas Symbol steht über dem ~BEnde~. eines Anstiegs, die Beschriftung nennt:\r\n"
                                  "- den ~BKilometer~. am Ende des Anstiegs,\r\n"
                                  "- ~BdY~. den Höhenunterschied und ~BdX~. die Länge des Anstiegs.\r\n"
                                  "Ein ~BKlick~. auf die Beschriftung zoomt auf den Anstieg.");
    if (DetailBandShown)
        text += QStringLiteral(
            "\r\n"
            "\r\n"
            "~B~CF00B30000Details zum Anstieg~.~Z07~K pro Teilstück:\r\n"
            "- ~Bmaximale~. Steigung (farblich untergliedert)\r\n"
            "- ~BDurchschnittssteigung~. (unterhalb des Balkens)");
    // Values from ccNone upwards count as no climb, so real categories have to stay below it in
    // the enumeration. Climb's other fields and Top are not read in that case and may hold
    // defaults.
    if (Climb.Category >= ccNone) return text;

    const QString crlf = QStringLiteral("\r\n");
    // Formats a point for the start and peak rows alike, so both get the same decimals. With a
    // German locale, 12.5 km and 840 m give "12,50 km, 840 hm".
    const auto place = [&](double km, double altitude) {
        return FixedText(km, 2, Locale) + QStringLiteral(" km, ") + FixedText(altitude, 0, Locale) +
               QStringLiteral(" hm");
    };
    // The peak comes from Top because a climb may end below its highest point. Length, height gain
    // and slopes are shown as stored in Climb and are not worked out again from the two points, so
    // they need not agree with the difference between the rows.
    return text + crlf + crlf + kHeading + QStringLiteral("Anstieg unter dem Mauszeiger~ ") + crlf +
           QStringLiteral("~Z07") + NameAndValue(QStringLiteral("Kategorie:"), CategoryName(Climb.Category)) + crlf +
           NameAndValue(QStringLiteral("Start:"), place(Climb.StartX, Climb.StartY)) + crlf +
           NameAndValue(QStringLiteral("Höchster Punkt:"), place(Top.x(), Top.y())) + crlf +
           NameAndValue(QStringLiteral("Länge:"), FixedText(Climb.Length, 2, Locale) + QStringLiteral(" km")) + crlf +
           NameAndValue(QStringLiteral("Höhendifferenz:"),
                        FixedText(Climb.HeightGain, 0, Locale) + QStringLiteral(" hm")) +
           crlf +
           NameAndValue(QStringLiteral("Ø Steigung:"), FixedText(Climb.AverageSlope, 1, Locale) + QStringLiteral(" %")) +
           crlf +
           NameAndValue(QStringLiteral("max. Steigung:"), FixedText(Climb.MaxSlope, 1, Locale) + QStringLiteral(" %"));
}

// Profile must be the series whose points the climb's indexes count; with another series of
// sufficient length the indexes would pass the test below and pick an unrelated point.
QPointF ClimbTop(const TChartSeries& Profile, const TClimb& Climb) {
    const auto& points = Profile.Points;
    // The size is made signed so that a negative index compares as negative instead of turning
    // into a huge unsigned number.
    const int n = static_cast<int>(points.size());
    // The three tests together also cover an empty series: with n = 0, an end index of 0 or more
    // fails the second test, and a negative one fails the first or the third. Past this point both
    // conversions to size_t and the accesses are in range.
    if (Climb.StartIndex < 0 || Climb.EndIndex >= n || Climb.StartIndex > Climb.EndIndex)
        return QPointF(Climb.EndX, Climb.EndY);
    size_t top = static_cast<size_t>(Climb.StartIndex);
    // The strict comparison keeps the earliest of equal heights: for 410, 455, 455, 430 the second
    // point wins. The end index is included, and a climb of one point skips the loop and returns
    // that point.
    for (size_t i = top + 1; i <= static_cast<size_t>(Climb.EndIndex); ++i)
        if (points[i].Y > points[top].Y) top = i;
    return QPointF(points[top].X, points[top].Y);
}
