#pragma once

#include <QString>

#include <functional>

// The records' one way into the main window: the name of an event code. The main window installs the
// lookup when it comes up; without one, the pages show the bare code.
using TmiEventNameLookup = std::function<QString(int nCode)>;

// Installs the lookup; an empty one removes it.
void setTmiEventNameLookup(TmiEventNameLookup lookup);

// "(code) name" with a lookup installed, else the code alone; the code in unsigned decimal.
QString tmiEventCodeText(quint16 nCode);
