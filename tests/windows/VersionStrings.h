#pragma once

#include <map>
#include <string>
#include <vector>

// The strings of the executable's version resource (Chinese PRC, Unicode) by name, and its
// fixed file version as "a.b.c.d"; empty when it has none.
std::map<std::string, std::string> ReadVersionStrings(const std::wstring& path,
                                                      std::string& fileVersion);
