#include "CandidateTip.h"

#include "DuctFigures.h"
#include "FixedText.h"

std::string CandidateTip(int row, float width, float height, float velocity) {
    const DuctFigureTexts t = FormatDuctFigures(ComputeDuctFigures(width, height, velocity));
    return "候选 " + std::to_string(row) + "：" + FixedText(width, 0) + " × " +
           FixedText(height, 0) + " mm，风速 " + FixedText(velocity, 2) + " m/s\n" + "宽高比 " +
           t.aspectRatio + "\n" + "流速当量直径 " + t.velocityDiameter + " mm\n" + "流量当量直径 " +
           t.flowDiameter + " mm\n" + "比摩阻 " + t.friction + " Pa/m\n" + "动压 " +
           t.velocityPressure + " Pa";
}
