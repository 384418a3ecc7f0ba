#pragma once

#include <string>
#include <vector>

// One table of a program's calculation basis (the constants, formulas, data tables and their
// sources), as plain texts: what a window shows, what a copy puts on the clipboard.
struct BasisTable {
    std::string title;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows; // each as many cells as there are columns
};

// A physical constant or a parameter that a calculation uses, with where its value comes from.
struct BasisConstant {
    const char* name;   // e.g. "空气密度"
    const char* symbol; // e.g. "ρ"
    double value;       // in `unit`
    int exponent;       // shown as value/10^exponent "×10^exponent"; 0 shows the value plainly
    int decimals;       // digits after the point as shown; -1: as few as the value needs
    const char* unit;
    const char* source;
};

// The value of a constant as the basis shows it: "1.20", "15.06×10⁻⁶".
std::string ConstantText(const BasisConstant& constant);

// The rows of a constants table: name, symbol, value, unit, source.
BasisTable ConstantsTable(const std::string& title, const std::vector<BasisConstant>& constants);
