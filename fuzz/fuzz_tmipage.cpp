// Track pages built from arbitrary stored bytes (as a broken track file could leave them) and encoded
// under arbitrary mask strings: no read or write outside the record or the caller's buffer.
#include "tmipage_taru2.h"
#include "tmipage_taru3.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TmiData_Ext ext{};
    TmiData_Taru3 record{};
    const size_t nExt = size < sizeof ext ? size : sizeof ext;
    std::memcpy(&ext, data, nExt);
    std::memcpy(&record, data, size < sizeof record ? size : sizeof record);
    const QString bits = QString::fromLatin1(reinterpret_cast<const char*>(data + nExt), int(size - nExt));

    TmiSendParam param;
    param.StructBits = bits;
    param.bCurTime = size > 0 ? data[0] & 1 : 0;
    param.nNumPage = size > 1 ? data[1] : 0;

    TmiData_Taru2 record2{};
    std::memcpy(&record2, &record, sizeof record2);
    const TmiPage_Taru2 normal2(kTmiPageTypeNormal, 20, bits, &record2);
    const TmiPage_Taru3 normal3(kTmiPageTypeNormal, 30, bits, &record);
    const TmiPage_Taru2 ext2(&ext);
    const TmiPage_Taru3 ext3(&ext);

    unsigned char buf[kTmiSizeMax];
    int nLen = 0;
    normal2.getTmiData(&param, buf, &nLen);
    if (nLen < 0 || nLen > kTmiSizeMax)
        std::abort();
    normal3.getTmiData(&param, buf, &nLen);
    if (nLen < 0 || nLen > kTmiSizeMax)
        std::abort();
    ext2.getTmiData(&param, buf, &nLen);
    if (nLen < kTmiExtHeadSize || nLen > kTmiExtPageMaxSize)
        std::abort();
    ext3.getTmiData(&param, buf, &nLen);
    (void)normal2.getCodeText();
    (void)normal3.getNumPageText();
    return 0;
}
