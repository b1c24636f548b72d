#pragma once

#include <QtGlobal>

// Sizes of the telemetry records and masks. Every buffer handed to an encoder is declared from these.

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "records are copied to the wire as they lie in memory");

// Full records: the longest body an encoder of that structure writes.
constexpr int kTmiSizeTaru1 = 146;
constexpr int kTmiSizeTaru2 = 404;
constexpr int kTmiSizeTaru3 = 734;
constexpr int kTmiSizeMax = kTmiSizeTaru3;

// Extended record: the wire head, the stored form of a track page and its dynamic part.
constexpr int kTmiExtHeadSize = 41;
constexpr int kTmiExtDynamicMax = 256;
constexpr int kTmiExtStoredSize = 314;
constexpr int kTmiExtPageMaxSize = kTmiExtHeadSize + kTmiExtDynamicMax; // 297
// What a value editor composes at most: a TM key item (2 + 8) and a driver card item (2 + 16).
constexpr int kTmiExtEditorDynamicMax = 28;
constexpr int kTmiExtEditorMaxSize = kTmiExtHeadSize + kTmiExtEditorDynamicMax; // 69

// Field masks (StructBytes) and field bit counts.
constexpr int kMaskBytesTaru1 = 9;
constexpr int kMaskBytesTaru2 = 16;
constexpr int kMaskBytesTaru3 = 32;
constexpr int kMaskBytesMax = kMaskBytesTaru3;

constexpr int kCountBitsTaru1 = 69;
constexpr int kCountBitsTaru2 = 122;
constexpr int kCountBitsTaru3 = 255;

// StructBits lengths as the field-selection pages write them (TARU 1 pads its ninth byte).
constexpr int kStructStringLenTaru1 = 72;
constexpr int kStructStringLenTaru2 = 122;
constexpr int kStructStringLenTaru3 = 255;

constexpr quint8 kVersionTaru1 = 0x0A;
constexpr quint8 kVersionTaru2 = 0x14;
constexpr quint8 kVersionTaru3 = 0x1E;
