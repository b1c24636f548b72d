/*
 * Keeps one process-wide event-name lookup in a function-local static and formats event codes with
 * it, falling back to the bare number.
 */
#include "tmieventname.h"

namespace
{

TmiEventNameLookup& installedLookup()
{
    static TmiEventNameLookup lookup;
    return lookup;
}

} // namespace

void setTmiEventNameLookup(TmiEventNameLookup lookup)
{
    installedLookup() = std::move(lookup);
}

QString tmiEventCodeText(quint16 nCode)
{
    const TmiEventNameLookup& lookup = installedLookup();
    if (!lookup)
        return QString::number(nCode);
    return QStringLiteral("(%1) %2").arg(QString::number(nCode), lookup(nCode));
}
