#include "WaterFlow.h"

#include "MessageSink.h"
#include "UnitCatalogue.h"

FlowSource WaterFlowState::ContributionSource() const {
    return m_direct && m_unitFlow > 0 ? FlowSource::ChosenUnit : FlowSource::Typed;
}

double WaterFlowState::FlowFrom(FlowSource source) const {
    return source == FlowSource::ChosenUnit ? m_unitFlow : m_typedFlow;
}

void WaterFlowState::ClearTotals() {
    m_typedFlow = 0;
    m_totalFlow = 0;
}

void WaterFlowState::ChooseUnit(const UnitEntry& entry, MessageSink& sink) {
    if (entry.family != UnitFamily::VariableAirVolume) {
        m_unitFlow = entry.flow;
        return;
    }
    switch (m_airSupply) {
    case AirSupply::FullFresh:
        m_unitFlow = entry.flow;
        break;
    case AirSupply::Mixed:
        m_unitFlow = entry.mixedFlow;
        break;
    default:
        sink.ShowMessage(kChooseAirSupplyReminder);
        break;
    }
}
