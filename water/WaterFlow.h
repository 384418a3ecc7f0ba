#pragma once

struct UnitEntry;
class MessageSink;

// The air-supply type decides which flow a variable-air-volume unit gives.
// Stored as one byte: 1 full fresh air, 0 mixed air, anything else unset.
enum class AirSupply : unsigned char { Mixed = 0, FullFresh = 1, Unset = 2 };

// Where the next addition takes its flow from.
enum class FlowSource { ChosenUnit, Typed };

// The water tool's state and its rules, free of any window so that they are tested alone.
class WaterFlowState {
public:
    bool m_direct = false; // follows the "直接选择设备" check box
    AirSupply m_airSupply = AirSupply::Unset;
    double m_unitFlow = 0;  // flow of the unit chosen last; <= 0: none chosen
    double m_typedFlow = 0; // bound to the typed-flow field
    double m_totalFlow = 0; // bound to the total field

    FlowSource ContributionSource() const;
    double FlowFrom(FlowSource source) const;
    double Contribution() const { return FlowFrom(ContributionSource()); }

    void AddContribution() { AddFrom(ContributionSource()); }
    void AddFrom(FlowSource source) { m_totalFlow += FlowFrom(source); }
    void ClearTotals();

    // A unit button's click: sets the chosen unit's flow, or reminds the user to pick the
    // air-supply type first when a variable-air-volume unit needs it.
    void ChooseUnit(const UnitEntry& entry, MessageSink& sink);
    void SetAirSupply(AirSupply type) { m_airSupply = type; }
};
