#include "VerdictTip.h"

#include "PipeFigures.h"

#include <cstring>

namespace {

std::string PipeLine(const PipeFigures& figures) {
    const std::string note = PipeFiguresNote(figures);
    if (!note.empty()) {
        return note;
    }
    const PipeFigureTexts t = FormatPipeFigures(figures);
    return "内径 " + t.innerDiameter + " mm，流速 " + t.velocity + " m/s，比摩阻 " + t.friction +
           " Pa/m";
}

} // namespace

std::string VerdictTip(double totalFlow) {
    const VerdictFigures f = ComputeVerdictFigures(totalFlow);
    switch (f.sizes.kind) {
    case VerdictKind::Zero:
        return "水量为零：无管道数据";
    case VerdictKind::OverRange:
        return "水量超出范围：无管道数据";
    case VerdictKind::Sized:
        break;
    }
    if (f.supply.status == PipeFiguresStatus::NoFlow) {
        return "水量为负：无管道数据";
    }
    const std::string supply = "DN" + std::to_string(f.sizes.supplyDn);
    if (std::strchr(PipeVerdict(totalFlow), '\n') == nullptr) { // the verdict names one size
        return supply + "：" + PipeLine(f.supply);
    }
    return "供水管 " + supply + "：" + PipeLine(f.supply) + "\n回水管 DN" +
           std::to_string(f.sizes.returnDn) + "：" + PipeLine(f.ret);
}
