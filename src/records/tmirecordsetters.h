#pragma once

#include <QtGlobal>

// Setter generation for the record objects: one inline setter per row of a field list
// (see tmidata_taru1.h), storing into the member m_Record.

// A DOP value arrives as a float: cut toward zero, keep the low 8 bits; out-of-range values clamp.
quint8 tmiTruncToByte(float fValue);

#define TMI_X_SETTER(bit, type, name, label, kind) TMI_SETTER_##kind(type, name)
#define TMI_SETTER_SET(type, name)                                                                           \
    void set##name(type value)                                                                               \
    {                                                                                                        \
        m_Record.name = value;                                                                               \
    }
#define TMI_SETTER_DOP(type, name)                                                                           \
    void set##name(float value)                                                                              \
    {                                                                                                        \
        m_Record.name = tmiTruncToByte(value);                                                               \
    }
#define TMI_SETTER_STAMP(type, name)
#define TMI_SETTER_GROUP(type, name)
