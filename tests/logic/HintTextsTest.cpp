// The extended hints of the main window: their texts against the exact
// texts they must show, with values inserted, and the rules that choose the
// hint, its pauses and the detail text for the control under the pointer.
#include <gtest/gtest.h>

#include "PageTestTour.h"
#include "app/slots/HintRules.h"
#include "app/slots/HintTexts.h"
#include "calc/ExtractTURFile.h"
#include "turgen/TurWriter.h"

using namespace pagetest;

namespace {

// The constant texts, each as one line the way it is written down for the
// program.
const QString kSpecClimbDefinition = QStringLiteral("~Z07~B~CF00B30000Zoom auf nächsten Anstieg~ \r\n~Z07~K~UDefinition \"~CF005B00B7Anstieg~ ~Z07\"~Z09\r\n~Z07- Anfangssteigung muss mindestens ~B4 %~. betragen.\r\n- ~BMininmale~. Länge eines Anstiegs beträgt ~B1 km~.\r\n- Maximal ~B2~. aufeinanderfolgende Aufzeichnungspunkte\r\n  dürfen eine Steigung ~Bkleiner/gleich 0 %~. aufweisen.\r\n- Beginnt ein nachfolgender Anstieg ~Binnerhalb~. von ~B0,75 km~.\r\n  so werden sie zu ~Beinem~. Anstieg ~Bzusammengefasst~.\r\n- Maximaler ~BHöhenverlust~. in einem Anstieg darf ~B20 hm~.\r\n  betragen.");
// The comparison takes in each character, so the blanks before some of the \r\n pairs belong to
// the expected text just as the words do. Dropping one of them here fails both ConstantTexts and
// ExtendedTextsOfTheTargets.
const QString kSpecAnimation = QStringLiteral("~Z07~B~CF00B30000Animierter Verlauf der eingeblendeten Touren~ \r\n~Z07Start- und Stoppunkte der Animation werden für jede (verschobene)\r\nKurve entsprechend dem ~Bsichtbaren~. Bereich gelegt.\r\n\r\n~CF00FF0000~UTipp:~ \r\n~Z07- Zoomen Sie einen ~Bgemeinsamen Bereich aller Kurven~., um\r\n  Touren vergleichbar animieren zu lassen!\r\n- Verschiebungen von Höhenprofilkurven werden bei den \r\n  Streckenangaben kompensiert");
const QString kSpecMoveMode = QStringLiteral("~Z07~B~CF00B30000Verschieben der Höhenprofilkurven~ \r\n~Z07~KBeim Bewegen der Maus über eine der Kurven, ändert sich der Cursor in eine \"Hand\".\r\nBei gedrückter ~Brechter~. Maustaste können Sie nun die Linie verschieben.\r\n\r\n~CF00FF0000~UTipp:~ \r\n~Z07- Verschiebungen können mit der \"~CF000000FFUndo~ ~Z07\" - Funktion rückgängig gemacht werden.\r\n- Liegen die Vergleichskurven im Höhenprofil der ~BReferenztour~., versuchen Sie zum\r\n  Verschieben die Kurve in einem Bereich zu \"greifen\", der ~Bausserhalb~. der Referenz-\r\n  kurve liegt.\r\n- Gegebenenfalls Grafik (un-)zoomen!");
const QString kSpecTotal = QStringLiteral("~Z07~B~CF00B30000Totalansicht / Zoom - Funktionen~ \r\n~Z07~CF00FF0000~UAktion:~. zurück zur Gesamttouransicht~Z09\r\n~Z07~CF005B00B7Vergrößern:~ ~Z07 Aufziehen eines Rechteckes bei ~Bgedrückter linker~.\r\nMaustaste von ~Blinks oben~. nach ~Brechts unten~..\r\n~CF005B00B7Verkleinern:~ ~Z07 Aufziehen eines Rechteckes in ~Bentgegengesetzter~.\r\nRichtung.\r\n\r\n~CF00FF0000~UTipp:~ \r\n~Z07- Durch Drücken der ~BSTRG~.-Taste kann mit dem ~BMausrad~. (zentriert\r\n  um die Cursorposition) in ~Bx-Richtung~. stufenlos gezoomt werden.\r\n- Gleiches gilt in ~By-Richtung~. bei gedrückter ~BShift~.-Taste.\r\n- Nutzen Sie dies, um z.B. für eine Animation den Streckenabschnitt\r\n  exakt festzulegen.\r\n- Funktion steht bei ~Ballen~. Grafiken zur Verfügung (HR-Zonen, ...)");
const QString kSpecChartToolBar = QStringLiteral("~Z07~B~CF00B30000Fadenkreuz - Cursor~ \r\n~Z07~KWird bei gedrückter ~BSTRG~.-Taste in der Grafik die ~Blinke Maustaste~. betätigt,\r\nverwandelt sich der Cursor in ein ~BFadenkreuz~.. Das erscheinende Fenster\r\nzeigt die ~Baktuelle Position~. sowie die ~BDifferenz~. zum Startpunkt.\r\n\r\n~CF00FF0000~UTipp:~ \r\n~Z07- Ein aktivierter \"~CF000000FFFang~ ~Z07\" (Menü \"Ansicht\" bzw. über das Popupmenü)\r\n  unterstützt eine exakte Vermessung der jeweiligen Kurve.\r\n- Ist das Fadenkreuz aktiv, kann die ~BSTRG~.-Taste losgelassen werden.\r\n- Durch Drücken der ~Brechten~. Maustaste (Fadenkreuzmodus aktiviert) \r\n  wird der ~BStartpunkt~. neu gesetzt.");
// This constant serves two tests: ConstantTexts compares it with what FitnessChartHintText
// returns, and ExtendedTextsOfTheTargets with what ExtendedHintText returns for the target
// FitnessChart. A changed wording therefore needs one edit here and none in the tests.
const QString kSpecFitness = QStringLiteral("~Z07~B~CF00B30000Effektivitätswert~.\r\n~CF00FF0000= Leistung pro Gewicht und pro relativer, persönlicher Pulsbelastung~ \r\n\r\n~Z07Ein Effektivitätswert wird als gültig betrachtet, wenn alle Datensätze ...\r\n... eine ~Bgültige Steigung~. (keine Höhedifferenz beim Stillstand),\r\n... einen ~Bgültigen Pulswert~. (keine Aussetzer, Störungen etc.) und\r\n... ~Bkein Gefälle~. aufweisen\r\n\r\n~CF00FF0000~UAussagekraft:~ \r\n~Z07Am Tourende oder am Ende von Anstiegen wird bei ~Bgleichbleibender~.\r\nrel. Leistung der ~BPuls steigen~. und somit die ~BEffektivität fallen~.!");
const QString kSpecCategories = QStringLiteral("~Z07~B~CF00B30000Bergkategorien~ \r\n~Z07~CF00FF0000~UAktion:~. Sucht alle Anstiege und teilt ihnen eine Bergkategoriewertung zu~Z12\r\n~Z07~K~UFestlegung der Bergkategorien:~.\r\n~CF005B00B7Ehrenkategorie (HC): ~CF00C08000~P0100franz. \"~BHors Catégorie~.\" - \"Hors\" heißt soviel wie \"außerhalb\"\r\n~P0100~K~B1000 hm~. mit mindestens ~B7 %~. Steigung\r\n~CF005B00B7Kategorie 1:~P0100~KAnstieg mit ~B10 km~. und mehr, ~Bmindestens 7 %~. Steigung\r\n~P0100Anstieg mit ~B7 .. 10 km~., ~Bmehr~. als ~B7 %~. Steigung\r\n~CF005B00B7Kategorie 2:~P0100~Kca. ~B7 km~. langer Anstieg mit ~B7 %~. Steigung\r\n~P0100Anstieg mit ~B5 .. 7 km~., ~Bmehr~. als ~B7 %~. Steigung\r\n~P0100Anstieg mit ~B10 km~. und mehr, ~Bweniger~. als ~B7 %~. Steigung\r\n~CF005B00B7Kategorie 3:~P0100~Kca. ~B5 km~. langer Anstieg mit ~B5 %~. Steigung\r\n~P0100Kurzer Stich mit ca. ~B0,5 km~. mit ~Bmehr~. als ~B12 %~. Steigung \r\n~P0100Anstieg mit ~B0,5 .. 2 km~., ~Bmehr ~.als ~B5 %~. Steigung\r\n~CF005B00B7Kategorie 4:~P0100~Kca. ~B2 km~. langer Anstieg mit ~B5 %~. Steigung\r\n~P0100Kurzer Stich mit ca. ~B0,5 km~. mit ~Bmaximal 12 %~. Steigung ");
// Not a hint of its own but the piece that CategoryBarHintText adds when its first argument is
// true. It starts with two line breaks because it is appended straight to the end of the bare
// text, which leaves an empty line between the two parts.
const QString kSpecDetailBand = QStringLiteral("\r\n\r\n~B~CF00B30000Details zum Anstieg~.~Z07~K pro Teilstück:\r\n- ~Bmaximale~. Steigung (farblich untergliedert)\r\n- ~BDurchschnittssteigung~. (unterhalb des Balkens)");

}  // namespace

// Each row pairs the result of one text function with its constant. The functions take no
// arguments, so their result has to be the whole text, markup included, with nothing left to fill
// in.
TEST(HintTexts, ConstantTexts) {
    const struct {
        const char* Name;
        QString Got;
        // A reference is enough here, because the constants live at namespace scope and outlast
        // the table. A temporary string in a row would tie the row to an object that is easy to
        // lose, so new texts belong with the constants above.
        const QString& Expected;
    } cases[] = {
        {"->Anstieg", FindNextSlopeHintText(), kSpecClimbDefinition},
        {"Animation", AnimationHintText(), kSpecAnimation},
        {"Verschieben", MoveModeHintText(), kSpecMoveMode},
        {"Total", UnzoomHintText(), kSpecTotal},
        {"chart tool bar", ChartToolBarHintText(), kSpecChartToolBar},
        {"effectiveness chart", FitnessChartHintText(), kSpecFitness},
        {"Bergkateg.", CategoriesHintText(), kSpecCategories},
    };
    // Both sides are turned into UTF-8 so that a failure prints readable text with its umlauts
    // instead of a dump of QString. The loop goes on after a mismatch, and the name tells which
    // text differs.
    for (const auto& c : cases) EXPECT_EQ(c.Got.toStdString(), c.Expected.toStdString()) << c.Name;
}

TEST(HintTexts, InsertedValues) {
    // The caption of the chart page is the only variable part. It goes between the markup of the
    // tab name and the closing quotation mark, so the hint follows a renamed page without a change
    // to the text itself.
    EXPECT_EQ(MarkerListHintText(QStringLiteral("Grafik und Auswertung")).toStdString(),
              QStringLiteral("~Z07~B~CF00B30000Tour \"en bloc\"~ \r\n~Z07~KMarkieren Sie bei ~Bgedrückter linker~. "
                             "Maustaste einen Block,\r\num ~Bdetaillierte Informationen~. über diesen Tour-Abschnitt\r\n"
                             "zu erhalten.\r\n\r\n~CF00FF0000~UTipp:~ \r\n~Z07- Haben Sie einen ~BBlock markiert~. und "
                             "~Bwechseln~. auf den\r\n  Reiter \"~CF000000FF"
                             "Grafik und Auswertung"
                             "~ ~Z07\", so wird versucht, automatisch\r\n  auf diesen ~BStreckenabschnitt~. zu zoomen.")
                  .toStdString());
    // The rider's weight is the first argument and the material's the second. Two different
    // numbers are used so that swapped arguments show up: 78 must stand behind "Fahrergewicht" and
    // 11 behind "Materialgewicht". The sum of 89 is not printed, although the heading speaks of
    // the total weight.
    EXPECT_EQ(AddWeightHintText(78, 11).toStdString(),
              QStringLiteral("~Z07~B~CF00B30000Gesamtgewicht~.\r\n~CF"
                             "00FF0000"
                             "= Fahrergewicht + Materialgewicht~ ~Z07"
                             "\r\n"
                             "~CF005B00B7Fahrergewicht:~ ~Z07~P0090"
                             "78"
                             " kg"
                             "\r\n"
                             "~CF005B00B7Materialgewicht:~ ~Z07~P0090"
                             "11"
                             " kg")
                  .toStdString());
    // The reference tour's hint has the same heading and the same two weight lines as the
    // comparison tour's, then goes on with a paragraph about the power calculation. The comparison
    // hint stops right after the last " kg", and that is how ExtendedTextsOfTheTargets tells the
    // two apart.
    EXPECT_EQ(RefWeightHintText(64, 9).toStdString(),
              QStringLiteral("~Z07~B~CF00B30000Gesamtgewicht~.\r\n~CF00FF0000= Fahrergewicht + Materialgewicht~ ~Z07\r\n"
                             "~CF005B00B7Fahrergewicht:~ ~Z07~P0090"
                             "64"
                             " kg\r\n~CF005B00B7Materialgewicht:~ ~Z07~P0090"
                             "9"
                             " kg\r\n\r\nDas Gesamtgewicht fließt in die ~BLeistungsberechnung~. ein.\r\nFür die "
                             "Berechnung des \"~CF000000FFLeistungsgewichts~ ~Z07\" (eigener Dialog)\r\nkann in den "
                             "~BProgrammoptionen~. zwischen Gesamtgewicht\r\nund Fahrergewicht gewählt werden.")
                  .toStdString());
}

// Two sources meet in one text: the pulses come from TRiderOptions, while birth date, weights,
// material and club come from TBikerInfo. Both sources hold pulses, with different values, so
// taking them from the wrong one turns 55 and 185 into 48 and 190 and fails the test.
TEST(HintTexts, RiderTakesThePulsesFromTheOptionsAndTheRestFromTheTour) {
    TBikerInfo biker;
    // TryEncodeDate can fail, so its result has to be dereferenced to get the date. 12 May 1961
    // exists, which makes that valid here, and the text shows it with the day first as 12.05.1961.
    biker.BirthDate = *TryEncodeDate(1961, 5, 12);
    biker.BikerWeight = 78;
    biker.MaterialWeight = 11;
    biker.RestPulse = 48;  // the file's pulses are not the ones shown
    biker.MaxPulse = 190;
    biker.Material = "Rennrad Stahlrahmen";
    // The club is held as single bytes, the rider's name as a QString. The expected text contains
    // a real "ö", so RiderHintText has to convert the club from Windows-1252 on the way; read as
    // UTF-8, the lone byte F6 would be invalid.
    biker.Club = "RV H\xf6henflug e.V.";  // Windows-1252
    TRiderOptions options;
    options.RestPulse = 55;
    options.MaxPulse = 185;
    EXPECT_EQ(RiderHintText(QStringLiteral("Müller, Hans"), biker, options).toStdString(),
              QStringLiteral("~Z07~B~CF00B30000Zusatzangaben über "
                             "Müller, Hans"
                             "~ "
                             "\r\n"
                             "~Z07~CF005B00B7Geburtsdatum:~ ~Z07~P0090"
                             "12.05.1961"
                             "\r\n"
                             "~CF005B00B7Ruhepuls:~ ~Z07~P0090"
                             "55"
                             " bpm"
                             "\r\n"
                             "~CF005B00B7Maximalpuls:~ ~Z07~P0090"
                             "185"
                             " bpm"
                             "\r\n"
                             "~CF005B00B7Fahrergewicht:~ ~Z07~P0090"
                             "78"
                             " kg"
                             "\r\n"
                             "~CF005B00B7Materialgewicht:~ ~Z07~P0090"
                             "11"
                             " kg"
                             "\r\n"
                             "~CF005B00B7Material:~ ~Z07~P0090"
                             "Rennrad Stahlrahmen"
                             "\r\n"
                             "~CF005B00B7Verein:~ ~Z07~P0090"
                             "RV Höhenflug e.V.")
                  .toStdString());
}

// The date of birth as the tour file gives it; a line the reader cannot
// read is no birthday.
TEST(HintTexts, RiderBirthDateFromTheTourFile) {
    // The first two rows give the same day with different separators and must end in the same
    // display form. The third is no date at all and has to lead to "n.a." instead of an error or a
    // made-up day.
    const struct {
        const char* Line;
        const char* Shown;
    } cases[] = {{"16/10/1976", "16.10.1976"}, {"16-10-1976", "16.10.1976"}, {"irgendwann", "n.a."}};
    for (const auto& c : cases) {
        turgen::TurFileSpec file;
        file.BirthDate = c.Line;
        // A few plausible records give the reader a tour to work on. They lie 20 s apart, so the
        // last one, i = 4, is at 80 s. Their values don't matter for the birth date.
        for (int i = 0; i < 5; ++i) file.Records.push_back({20 * i, 10 * i, 200, 120});
        THacBase hac;
        TTourInfo tour;
        TBikerInfo biker;
        // The file is built in memory and read by the same function that MarkerSectionsTest uses
        // for its tours, so the date passes through the real reader before it reaches the hint.
        // The data sets and the tour are filled too, but only the biker is used afterwards.
        ExtractTURData(turgen::BuildTurFile(file), hac, tour, biker, true, TCalcSettings{});
        // The line break is part of the searched text, so nothing may follow the date on its line.
        // A result such as "16.10.1976 00:00" would not match.
        const QString line = QStringLiteral("~CF005B00B7Geburtsdatum:~ ~Z07~P0090") + QString::fromUtf8(c.Shown) +
                             QStringLiteral("\r\n");
        // Looking for one line keeps this test independent of the other entries, which here come
        // from default options and an otherwise sparse file. The full text is compared in the
        // rider test above.
        EXPECT_TRUE(RiderHintText(QStringLiteral("Muster Max"), biker, TRiderOptions{}).contains(line))
            << c.Line << ": " << RiderHintText(QStringLiteral("Muster Max"), biker, TRiderOptions{}).toStdString();
    }
}

// The text is built up in three stages, each starting with the one before: the bare explanation,
// the same with the band's part, and that with the climb under the pointer. The comparisons rely
// on this order, so a new part in the middle changes more than one of them.
TEST(HintTexts, CategoryBarExplainsTheBandAndTheClimbUnderThePointer) {
    // CategoryBarHintText gets no locale argument, so the default one is set before the first
    // call; the decimal commas expected below depend on it. The setting is global and stays in
    // force for tests that run later in the same process.
    QLocale::setDefault(German);
    // A default THoveredClimb stands for no climb under the pointer. With the band off as well,
    // neither its explanation nor a "Kategorie:" line may appear.
    const QString bare = CategoryBarHintText(false, THoveredClimb{}, {});
    EXPECT_TRUE(bare.startsWith(QStringLiteral("~Z07~B~CF00B30000Bergkategorie~ \r\n"))) << bare.toStdString();
    EXPECT_FALSE(bare.contains(QStringLiteral("Details zum Anstieg")));
    EXPECT_FALSE(bare.contains(QStringLiteral("Kategorie:")));

    // The band's explanation comes right after the labels' one.
    const QString band = CategoryBarHintText(true, THoveredClimb{}, {});
    // Full equality proves that switching the band on only appends. With no climb hovered, nothing
    // else may follow the band's part.
    EXPECT_EQ(band.toStdString(), (bare + kSpecDetailBand).toStdString());

    // The numbers have more digits than the hint shows, so each one also tests rounding: 640.4
    // becomes 640 hm, 1062.2 becomes 1062 hm, 7.26 becomes 7,3 % and 13.04 becomes 13,0 %. Length
    // and height gain fit the two ends: 27.25 - 12.5 = 14.75 km and 1702.6 - 640.4 = 1062.2 m.
    THoveredClimb climb;
    climb.Category = ccHC;
    climb.StartX = 12.5;
    climb.StartY = 640.4;
    climb.EndX = 27.25;
    climb.EndY = 1702.6;
    climb.Length = 14.75;
    climb.HeightGain = 1062.2;
    climb.AverageSlope = 7.26;
    climb.MaxSlope = 13.04;
    // The highest point is passed separately from the climb because it need not be the climb's
    // end. Here it lies at 26.75 km and 1730.4 m, before the end at 27.25 km and 1702.6 m, and the
    // hint must show 26,75 km and 1730 hm. Printing EndX and EndY instead would fail.
    const QString hovered = CategoryBarHintText(true, climb, QPointF(26.75, 1730.4));
    // The next check cuts off the first band.size() characters. That only yields the climb's part
    // if the text really starts with the band text, so the test stops here otherwise.
    ASSERT_TRUE(hovered.startsWith(band));
    EXPECT_EQ(hovered.mid(band.size()).toStdString(),
              "\r\n\r\n~Z07~B~CF00B30000Anstieg unter dem Mauszeiger~ \r\n"
              "~Z07~CF005B00B7Kategorie:~ ~Z07~P0090HC\r\n"
              "~CF005B00B7Start:~ ~Z07~P009012,50 km, 640 hm\r\n"
              "~CF005B00B7Höchster Punkt:~ ~Z07~P009026,75 km, 1730 hm\r\n"
              "~CF005B00B7Länge:~ ~Z07~P009014,75 km\r\n"
              "~CF005B00B7Höhendifferenz:~ ~Z07~P00901062 hm\r\n"
              "~CF005B00B7Ø Steigung:~ ~Z07~P00907,3 %\r\n"
              "~CF005B00B7max. Steigung:~ ~Z07~P009013,0 %");
}

TEST(HintTexts, TheTopOfAClimbIsItsFirstHighestPoint) {
    TChartSeries profile;
    // Indices 2 and 3 share the maximum of 220 to test the tie, and index 5 rises again to 215
    // after the dip at 210, so the last point of the climb is not its top.
    const double altitudes[] = {100, 150, 220, 220, 210, 215, 90};
    // Points lie half a kilometre apart, so index i is at 0.5 * i: the climb from index 1 to 5
    // runs from 0.5 to 2.5 km.
    for (int i = 0; i < 7; ++i) profile.Add(0.5 * i, altitudes[i], Qt::black);
    TClimb climb;
    climb.StartIndex = 1;
    climb.EndIndex = 5;
    climb.EndX = 2.5;
    climb.EndY = 215;
    // Among indices 1 to 5 the maximum of 220 is first reached at index 2, which is x = 1.0. A
    // search that also accepts equal values would move on to index 3 and return 1.5.
    EXPECT_EQ(ClimbTop(profile, climb), QPointF(1.0, 220));
    // The series has indices 0 to 6, so 7 would read past its end. ClimbTop then falls back to the
    // climb's own EndX and EndY, which is why they are set above.
    climb.EndIndex = 7;  // beyond the series
    EXPECT_EQ(ClimbTop(profile, climb), QPointF(2.5, 215));
}

// Each row describes a situation and all that ChooseHint decides about it: whether a hint appears,
// whether it is the extended text, and its two times. Where Show is false the row also expects
// Extended to be false and both times to be at their neutral values of -1 and 0.
TEST(HintRules, WhichHintWhenAndForHowLong) {
    using T = THintTarget;
    struct TCase {
        const char* Name;
        THintSituation In;
        bool Show, Extended;
        int Hide, Reshow;
        // Rows that leave this out expect an empty PlainText. Only the category bar without
        // extended hints fills it in, so a plain text turning up for another control in the table
        // is noticed.
        const char* Plain = "";
    };
    // The common starting point is a loaded tour with extended hints on and no animation,
    // cross-hair or window at the cursor. Special situations are made from it by changing single
    // fields, so a row differs from its neighbour only in what it is about.
    const auto at = [](T target, bool extended = true) {
        THintSituation s;
        s.Target = target;
        s.ShowExtendedHints = extended;
        s.LoadState = 10;
        return s;
    };
    // The animation button is chosen because it has an extended hint of its own when nothing runs.
    // The running race must suppress even that one.
    THintSituation race = at(T::AnimationButton);
    race.AnimationRunning = true;
    THintSituation crosshair = at(T::Other);
    crosshair.CrosshairActive = true;
    THintSituation windowAtCursor = at(T::ProfileChart);
    // Only both flags together hide the hint, presumably no more than that is needed from the
    // caller: the rows for addInfoOnly and cursorOnly set one flag each and still expect a hint
    // with a hide time of 500.
    windowAtCursor.AddInfo = windowAtCursor.AddInfoAtCursor = true;
    // This chart has an extended text, unlike the profile chart above, so the case shows that the
    // window at the cursor wins over extended hints as well.
    THintSituation fitnessAtCursor = at(T::FitnessChart);
    fitnessAtCursor.AddInfo = fitnessAtCursor.AddInfoAtCursor = true;
    THintSituation addInfoOnly = at(T::HRChart);
    addInfoOnly.AddInfo = true;
    THintSituation cursorOnly = at(T::PowerChart);
    cursorOnly.AddInfoAtCursor = true;

    const TCase cases[] = {
        {"plain control", at(T::Other), true, false, -1, 0},
        {"race running", race, false, false, -1, 0},
        {"cross-hair", crosshair, false, false, -1, 0},
        {"animation button", at(T::AnimationButton), true, true, 8000, 0},
        {"move mode", at(T::MoveModeButton), true, true, 8000, 0},
        {"Total", at(T::UnzoomButton), true, true, 8000, 0},
        {"chart tool bar", at(T::ChartToolBar), true, true, 8000, 0},
        {"marker list", at(T::MarkerList), true, true, 8000, 0},
        {"logo", at(T::Logo), true, true, 5000, 0},
        {"category bar", at(T::CategoryBar), true, true, 8000, 0},
        {"->Anstieg", at(T::FindNextSlopeButton), true, true, 8000, 10000},
        {"Bergkateg.", at(T::CategoriesButton), true, true, 8000, 10000},
        {"rider name", at(T::RiderName), true, true, 8000, 10000},
        {"reference weight", at(T::RefWeight), true, true, 8000, 10000},
        {"comparison weight", at(T::AddWeight), true, true, 8000, 10000},
        {"effectiveness chart", at(T::FitnessChart), true, true, 8000, 10000},
        {"profile chart", at(T::ProfileChart), true, false, 500, 0},
        {"heart-rate chart", at(T::HRChart), true, false, 500, 0},
        {"power chart", at(T::PowerChart), true, false, 500, 0},
        {"status bar", at(T::StatusBar), true, false, 3000, 0},
        {"window at the cursor", windowAtCursor, false, false, -1, 0},
        {"effectiveness, window at the cursor", fitnessAtCursor, false, false, -1, 0},
        {"only zusätzliche Auswertung", addInfoOnly, true, false, 500, 0},
        {"only Fenster am Cursor", cursorOnly, true, false, 500, 0},
        // Without extended hints the controls keep their plain hints and
        // the platform's pause; the category bar names itself.
        {"plain: rider name", at(T::RiderName, false), true, false, -1, 0},
        {"plain: logo", at(T::Logo, false), true, false, -1, 0},
        {"plain: effectiveness chart", at(T::FitnessChart, false), true, false, -1, 0},
        {"plain: category bar", at(T::CategoryBar, false), true, false, -1, 0, "Bergkategorien"},
        {"plain: profile chart", at(T::ProfileChart, false), true, false, 500, 0},
    };
    for (const TCase& c : cases) {
        // The choice is made once per row and then compared field by field. EXPECT instead of
        // ASSERT lets a wrong rule show all its wrong fields and rows in one run.
        const THintChoice got = ChooseHint(c.In);
        EXPECT_EQ(got.Show, c.Show) << c.Name;
        EXPECT_EQ(got.Extended, c.Extended) << c.Name;
        EXPECT_EQ(got.HideTimeout, c.Hide) << c.Name;
        EXPECT_EQ(got.ReshowTimeout, c.Reshow) << c.Name;
        EXPECT_EQ(got.PlainText.toStdString(), c.Plain) << c.Name;
    }
}

// Detail is what the summary field under the pointer wants in the detail area. It is itNone when
// that text is already there, so resting on the field does not fill the area again; with another
// text on display, the field's own tag is returned.
TEST(HintRules, ExplanationsForTheSummaryFields) {
    using T = THintTarget;
    const struct {
        T Target;
        // A load state of 0 stands for no tour. It silences the temperature field, but the marker
        // list still offers itBlock, so the condition belongs to the single field and not to the
        // whole function.
        int LoadState;
        int Shown;  // what the detail area shows
        TInfoTag Expected;
    } cases[] = {
        {T::PauseTime, 10, itNone, itPauses},
        {T::PauseTime, 10, itPauses, itNone},  // shown already
        {T::PauseTime, 10, itTemperatures, itPauses},
        {T::Temperature, 10, itDifficulty, itTemperatures},
        {T::Temperature, 0, itNone, itNone},  // only with a tour
        {T::Category, 20, itBlock, itDifficulty},
        {T::Category, 20, itDifficulty, itNone},
        {T::MarkerList, 0, itNone, itBlock},
        {T::MarkerList, 10, itBlock, itNone},
        {T::Other, 10, itNone, itNone},
    };
    for (const auto& c : cases) {
        // The situation is made anew for each row because the checks below change it step by step.
        // One object kept across rows would carry AnimationRunning over and turn the later results
        // into itNone.
        THintSituation s;
        s.Target = c.Target;
        s.LoadState = c.LoadState;
        s.InfoTag = c.Shown;
        EXPECT_EQ(ChooseHint(s).Detail, c.Expected) << int(c.Target) << " " << c.LoadState << " " << c.Shown;
        // Switching the extended hints off changes nothing here; a running
        // race shows nothing at all.
        s.ShowExtendedHints = false;
        EXPECT_EQ(ChooseHint(s).Detail, c.Expected);
        // ShowExtendedHints is still false from the step before. As that alone changed nothing, an
        // itNone here comes from the running race.
        s.AnimationRunning = true;
        EXPECT_EQ(ChooseHint(s).Detail, itNone);
    }
}

// This checks that ExtendedHintText leads each target to the right text and hands it the right
// fields of THintTextData. The constant texts are compared in full; those with inserted values
// only by a telling part, since their wording is covered by the HintTexts tests.
TEST(HintRules, ExtendedTextsOfTheTargets) {
    THintTextData d;
    d.ChartPageCaption = QStringLiteral("Grafik und Auswertung");
    d.RiderName = QStringLiteral("Berg");
    d.Biker.BikerWeight = 70;
    d.Biker.MaterialWeight = 8;
    // The biker's own pulses are left at their defaults, so the 52 bpm expected below can only
    // come from the options.
    d.RiderOptions.RestPulse = 52;
    EXPECT_EQ(ExtendedHintText(THintTarget::UnzoomButton, d), kSpecTotal);
    EXPECT_EQ(ExtendedHintText(THintTarget::FindNextSlopeButton, d), kSpecClimbDefinition);
    EXPECT_EQ(ExtendedHintText(THintTarget::CategoriesButton, d), kSpecCategories);
    EXPECT_EQ(ExtendedHintText(THintTarget::ChartToolBar, d), kSpecChartToolBar);
    EXPECT_EQ(ExtendedHintText(THintTarget::FitnessChart, d), kSpecFitness);
    EXPECT_EQ(ExtendedHintText(THintTarget::AnimationButton, d), kSpecAnimation);
    EXPECT_EQ(ExtendedHintText(THintTarget::MoveModeButton, d), kSpecMoveMode);
    EXPECT_TRUE(ExtendedHintText(THintTarget::MarkerList, d).contains(QStringLiteral("~CF000000FFGrafik und Auswertung~ ")));
    EXPECT_TRUE(ExtendedHintText(THintTarget::RiderName, d).contains(QStringLiteral("über Berg~ ")));
    EXPECT_TRUE(ExtendedHintText(THintTarget::RiderName, d).contains(QStringLiteral("Ruhepuls:~ ~Z07~P009052 bpm")));
    // The word occurs in the reference tour's weight hint but not in the comparison tour's, so
    // mixing up the two targets fails here.
    EXPECT_TRUE(ExtendedHintText(THintTarget::RefWeight, d).contains(QStringLiteral("Programmoptionen")));
    // This is the counterpart: the comparison hint ends with the material weight of 8 kg, whereas
    // the reference hint would go on with its paragraph.
    EXPECT_TRUE(ExtendedHintText(THintTarget::AddWeight, d).endsWith(QStringLiteral("~P00908 kg")));
    EXPECT_TRUE(ExtendedHintText(THintTarget::Logo, d).startsWith(QStringLiteral("~Z07~B~CF00B30000Rovanta~ \r\n")));
    // Targets without an extended text give an empty string. That matches ChooseHint, which
    // reports Extended as false for these two even when extended hints are on.
    EXPECT_TRUE(ExtendedHintText(THintTarget::ProfileChart, d).isEmpty());
    EXPECT_TRUE(ExtendedHintText(THintTarget::Other, d).isEmpty());
}

// FieldStatusHint decides two things separately: the text for panel 0 and the tag for the detail
// area. The pause field without a tour shows the difference, as it still sets the panel but asks
// for no details.
TEST(HintRules, TheStatusBarHintOfTheSummaryFields) {
    using T = THintTarget;
    const QString pauseHint = QStringLiteral("insgesamt 2 Pause(n) und 3 Kurzstopp(s)");
    const QString catHint = QStringLiteral("für einen 85 kg schweren Referenzfahrer: CED = 9876 kJ");
    const struct {
        const char* Name;
        T Target;
        int LoadState;
        // Here the caller only says whether the detail area is empty. With pauses and the area in
        // use, Detail is itNone whatever is shown there, while ChooseHint compares the tag itself.
        bool Empty;
        const QString& Hint;
        // A separate flag is needed because an empty Panel0 alone would not tell "clear the panel"
        // from "leave it as it is". The rows with false expect an empty text along with it.
        bool SetsPanel0;
        const char* Panel0;
        TInfoTag Detail;
    } cases[] = {
        {"pause, empty area", T::PauseTime, 10, true, pauseHint, true, "insgesamt 2 Pause(n) und 3 Kurzstopp(s)", itPauses},
        {"pause, area in use", T::PauseTime, 10, false, pauseHint, true, "insgesamt 2 Pause(n) und 3 Kurzstopp(s)", itNone},
        {"pause without tour", T::PauseTime, 0, true, pauseHint, true, "insgesamt 2 Pause(n) und 3 Kurzstopp(s)", itNone},
        {"temperature", T::Temperature, 10, true, pauseHint, true, "Ø Temperatur 16,3 °C", itTemperatures},
        {"temperature without tour", T::Temperature, 0, true, pauseHint, false, "", itNone},
        {"category", T::Category, 30, true, catHint, true, "für einen 85 kg schweren Referenzfahrer: CED = 9876 kJ",
         itDifficulty},
        {"category without tour", T::Category, 0, true, catHint, false, "", itNone},
        {"marker list without tour", T::MarkerList, 0, true, pauseHint, true,
         "insgesamt 2 Pause(n) und 3 Kurzstopp(s)", itBlock},
        {"another control", T::ProfileChart, 10, true, pauseHint, false, "", itNone},
    };
    for (const auto& c : cases) {
        // The last two arguments are the temperature's label and value, passed for each target but
        // used only for the temperature, where a blank joins them to "Ø Temperatur 16,3 °C". The
        // field's own hint is ignored in that case.
        const TFieldStatusHint h = FieldStatusHint(c.Target, c.LoadState, c.Empty, c.Hint,
                                                   QStringLiteral("Ø Temperatur"), QStringLiteral("16,3 °C"));
        EXPECT_EQ(h.SetsPanel0, c.SetsPanel0) << c.Name;
        EXPECT_EQ(h.Panel0.toStdString(), c.Panel0) << c.Name;
        EXPECT_EQ(h.Detail, c.Detail) << c.Name;
    }
    // A hint of several lines gives panel 0 its first.
    EXPECT_EQ(FieldStatusHint(T::MarkerList, 10, false, QStringLiteral("eins\r\nzwei"), {}, {}).Panel0,
              QStringLiteral("eins"));
}
