#pragma once

#include "SizeList.h"
#include "StdAfx.h"

// A list box the duct sizing can fill.
class SizeListBox : public CListBox, public SizeList {
public:
    void ResetContent() override { CListBox::ResetContent(); }
    void AddString(const char* text) override { CListBox::AddString(text); }
};
