// Fuzz target: arbitrary bytes as a stored field-mask string, applied to the three field-selection
// pages. A page's mask must always build back to a clean '0'/'1' string, and its incrementally
// kept record size must match that of a second page that only ever sees clean strings.
#include "qor_formsettaru1.h"
#include "qor_formsettaru2.h"
#include "qor_formsettaru3.h"

#include <QApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
QApplication& app()
{
    static int argc = 1;
    static char name[] = "fuzz_structstring";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

bool clean(const QString& bits, int nLength)
{
    if (bits.size() != nLength || !bits.startsWith(QLatin1String("111")))
        return false;
    for (QChar c : bits)
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return false;
    return true;
}

template <typename Page> void check(Page& fuzzed, Page& mirror, const QString& input, int nLength)
{
    fuzzed.setStructString(input);
    const QString built = fuzzed.getStructString();
    if (!clean(built, nLength))
        std::abort();
    mirror.setStructString(built);
    if (mirror.getStructString() != built || mirror.getSizeStruct() != fuzzed.getSizeStruct())
        std::abort();
    char bytes[64];
    unsigned int nLen = 0;
    fuzzed.getStructBytes(bytes, &nLen);
    if (nLen != (unsigned(nLength) + 7) / 8)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    app();
    static QOR_FormSetTaru1 taru1, taru1Mirror;
    static QOR_FormSetTaru2 taru2, taru2Mirror;
    static QOR_FormSetTaru3 taru3, taru3Mirror;
    const QString input =
        QString::fromLatin1(reinterpret_cast<const char*>(data), int(qMin<size_t>(size, 1024)));
    check(taru1, taru1Mirror, input, 72);
    check(taru2, taru2Mirror, input, 122);
    check(taru3, taru3Mirror, input, 255);
    return 0;
}
