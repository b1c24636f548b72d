#pragma once

#include "tmidata_ext.h"
#include "tmidata_taru3.h"
#include "tmisendparam.h"

// Encoding shared by the TARU 2 and TARU 3 track pages.

// A normal point as a TARU 3 record (a TARU 2 point zero-extended): the copy is stamped and renumbered
// as the parameters ask, then every field whose position in StructBits holds '1' (positions 0-254) is
// appended. Fields a TARU 2 point does not have go out as zeros, so the body always matches the mask.
void encodeTmiPageRecord(TmiData_Taru3 copy, const TmiSendParam& param, unsigned char* pBuf, int* pLen);

// An extended point: its stored record as encodeTmiDataExt sends it under the parameters.
void encodeTmiPageExt(const TmiData_Ext& ext, const TmiSendParam& param, unsigned char* pBuf, int* pLen);
