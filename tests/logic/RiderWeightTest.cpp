// A rider's total weight typed into the rider strip.
#include <gtest/gtest.h>

#include "SectionTestTour.h"
#include "app/slots/RiderWeight.h"

using namespace sectiontest;

TEST(RiderWeight, WhatTheTextOfTheEditAsksFor) {
    const struct {
        const char* Text;
        TSlotId Slot;
        TWeightInput::TKind Kind;
        int Total;
        const char* Status;
    } cases[] = {
        {"", TSlotId::Ref, TWeightInput::Ignore, 0, ""},
        {"1", TSlotId::Ref, TWeightInput::Ignore, 0, ""},
        {"300", TSlotId::Ref, TWeightInput::Ignore, 0, ""},
        {"2", TSlotId::Ref, TWeightInput::Weight, 30, ""},    // to the edit's minimum
        {"255", TSlotId::Ref, TWeightInput::Weight, 130, ""},  // to its maximum
        {" 82", TSlotId::Ref, TWeightInput::Weight, 82, ""},
        {"8x", TSlotId::Ref, TWeightInput::Invalid, 0, "ungültiger Wert für Gesamtgewicht (?)"},
        {"x", TSlotId::Add1, TWeightInput::Invalid, 0, "ungültiger Wert für Gesamtgewicht (ADD1) (?)"},
        {"x", TSlotId::Add2, TWeightInput::Invalid, 0, "ungültiger Wert für Gesamtgewicht (Add2) (?)"},
    };
    for (const auto& c : cases) {
        const TWeightInput in = ReadTotalWeight(QString::fromUtf8(c.Text), 30, 130, c.Slot);
        EXPECT_EQ(in.Kind, c.Kind) << c.Text;
        if (c.Kind == TWeightInput::Weight) {
            EXPECT_EQ(in.Total, c.Total) << c.Text;
        }
        EXPECT_EQ(in.Status.toStdString(), c.Status) << c.Text;
        if (c.Kind == TWeightInput::Invalid) {
            EXPECT_EQ(in.EditValue, 30);
        }
    }
    EXPECT_EQ(ReadTotalWeight("x", 0, 130, TSlotId::Ref).EditValue, 2);
}

// 90 kg at 12.5 m/s on the flat roll with 12.5 * 90 * 0.0051 * 9.81 W.
TEST(RiderWeight, TheWeightsFollowAndThePowersAreComputedAgain) {
    TTourSlot slot;
    FillSlot(slot, 30);
    slot.VisibleHacBase = slot.HacBase.Copy(0, 10);
    ApplyTotalWeight(slot, 90, 1);
    EXPECT_EQ(slot.BikerInfo.BikerWeight, 80);
    EXPECT_EQ(slot.BikerInfo.MaterialWeight, 10);
    EXPECT_EQ(slot.VisibleBikerInfo.BikerWeight, 80);
    const double flat90 = 476.5869140625 + 12.5 * 90 * 0.0051 * 9.81;
    EXPECT_NEAR(Pges(slot.HacBase[3]), flat90, 1e-9);
    EXPECT_NEAR(slot.VisibleTourInfo.dAvePower, flat90, 1e-9);

    // Material heavier than the total: 1 kg of material, the rest is the rider.
    slot.BikerInfo.MaterialWeight = 40;
    ApplyTotalWeight(slot, 30, 1);
    EXPECT_EQ(slot.BikerInfo.BikerWeight, 29);
    EXPECT_EQ(slot.BikerInfo.MaterialWeight, 1);

    TChartSeries power;
    for (double y : {10.0, 250.4, 250.6, 90.0}) power.Add(0.25 * power.Points.size(), y, Qt::black);
    const TWeightPanels panels = WeightPowerPanels(slot.VisibleTourInfo, power, {0, 1}, German);
    EXPECT_EQ(panels.MaxPower.Text.toStdString(), "250 W");
}

// A visible copy of fewer than two data sets describes nothing: it keeps its
// energy and its sets, while the weights follow and the tour's own powers are
// computed for the new weight (70 kg: 12.5 * 70 * 0.0051 * 9.81 W rolling).
TEST(RiderWeight, AVisibleCopyThatDescribesNothingStaysAsItIs) {
    for (int sets : {0, 1}) {
        for (uint8_t recMode : {uint8_t{1}, RecModeJogging}) {
            SCOPED_TRACE(testing::Message() << sets << " sets, mode " << int{recMode});
            TTourSlot slot;
            FillSlot(slot, 30);
            slot.VisibleHacBase = slot.HacBase.Copy(3, sets);
            slot.VisibleTourInfo.dAvePower = 123.5;
            slot.VisibleTourInfo.dCED = 4567.5;
            const double rollBefore = sets ? slot.VisibleHacBase[0].dPowerRoll : 0;

            EXPECT_NO_THROW(ApplyTotalWeight(slot, 70, recMode));

            EXPECT_EQ(slot.VisibleTourInfo.dAvePower, 123.5);
            EXPECT_EQ(slot.VisibleTourInfo.dCED, 4567.5);
            ASSERT_EQ(slot.VisibleHacBase.Length(), sets);
            if (sets) {
                EXPECT_EQ(slot.VisibleHacBase[0].dPowerRoll, rollBefore);
            }
            EXPECT_EQ(slot.VisibleBikerInfo.BikerWeight, 60);
            EXPECT_EQ(slot.VisibleBikerInfo.MaterialWeight, 10);
            EXPECT_NEAR(slot.HacBase[3].dPowerRoll, 12.5 * 70 * 0.0051 * 9.81, 1e-9);
        }
    }
}
