/*
 * Ties each window class to one TDistKind: the constructor hands Kind to the shared base, and the
 * static Open goes through OpenFor, which gives the base a function that creates this class.
 */
#pragma once
// The three distribution windows. Each is the common design with its row of
// the table of differences (DistributionTraits).
#include "windows/DistributionForm/DistributionForm.h"

class TfrmCadence : public TfrmDistribution {
    Q_OBJECT
public:
    // Public and static because OpenFor reads TForm::Kind from the base class before a window
    // exists.
    static constexpr TDistKind Kind = TDistKind::Cadence;
    explicit TfrmCadence(shell::TWindowHost& Host) : TfrmDistribution(Kind, Host) {}
    static QWidget* Open(shell::TWindowHost& Host) { return OpenFor<TfrmCadence>(Host); }
};

class TfrmSpeed : public TfrmDistribution {
    Q_OBJECT
public:
    static constexpr TDistKind Kind = TDistKind::Speed;
    explicit TfrmSpeed(shell::TWindowHost& Host) : TfrmDistribution(Kind, Host) {}
    static QWidget* Open(shell::TWindowHost& Host) { return OpenFor<TfrmSpeed>(Host); }
};

class TfrmTemp : public TfrmDistribution {
    Q_OBJECT
public:
    static constexpr TDistKind Kind = TDistKind::Temp;
    explicit TfrmTemp(shell::TWindowHost& Host) : TfrmDistribution(Kind, Host) {}
    static QWidget* Open(shell::TWindowHost& Host) { return OpenFor<TfrmTemp>(Host); }
};
