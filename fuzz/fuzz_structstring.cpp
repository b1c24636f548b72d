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
// The application and the pages live until the process ends: Qt's screen and font objects are not
// all freed by a QApplication torn down at exit, and the leak check would report them for every
// run. Held through pointers in statics, they stay reachable and are not reported.
struct Harness
{
    QApplication* app;
    QOR_FormSetTaru1* taru1[2];
    QOR_FormSetTaru2* taru2[2];
    QOR_FormSetTaru3* taru3[2];
};

const Harness& harness()
{
    static int argc = 1;
    static char name[] = "fuzz_structstring";
    static char* argv[] = {name, nullptr};
    static const Harness h = []
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* app = new QApplication(argc, argv);
        return Harness{app,
                       {new QOR_FormSetTaru1, new QOR_FormSetTaru1},
                       {new QOR_FormSetTaru2, new QOR_FormSetTaru2},
                       {new QOR_FormSetTaru3, new QOR_FormSetTaru3}};
    }();
    return h;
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

// fontconfig keeps a block of its own until exit in a way the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Harness& h = harness();
    const QString input =
        QString::fromLatin1(reinterpret_cast<const char*>(data), int(qMin<size_t>(size, 1024)));
    check(*h.taru1[0], *h.taru1[1], input, 72);
    check(*h.taru2[0], *h.taru2[1], input, 122);
    check(*h.taru3[0], *h.taru3[1], input, 255);
    return 0;
}
