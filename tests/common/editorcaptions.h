#pragma once

// Captions the TARU 2 and TARU 3 editors show alike, by language. Header-only: the widget tests
// link Qt Widgets, the support library not.

#include "qor_taru_emulator.h"
#include "testsupport.h"
#include "widgettexts.h"

#include <QMap>
#include <QString>

namespace editorcaptions
{

// The main speed's unit, each tachograph driver's rows with the driver's number, and the MCC and
// MNC captions of the three LBS cells (in English as the editor words them: mcc, mnc).
inline QMap<QString, QString> speedDriversAndLbs(bool bEnglish, const QString& mcc, const QString& mnc)
{
    QMap<QString, QString> captions;
    captions["doubleSpinBox_Speed"] = bEnglish ? " km/h" : " км/ч";
    for (const QString& n : {QStringLiteral("1"), QStringLiteral("2")})
    {
        captions["label_TahoState_Text_Driver_" + n] =
            (bEnglish ? QStringLiteral("Driver activity ") : QStringLiteral("Активность водителя ")) + n +
            ':';
        captions["label_TahoState_Text_Card_" + n] =
            (bEnglish ? QStringLiteral("Driver card ") : QStringLiteral("Карта водителя ")) + n + ':';
    }
    for (const QString& station : {QString(), QStringLiteral("1"), QStringLiteral("2")})
    {
        captions["label_LBS_MCC" + station + "_Text"] = bEnglish ? mcc : QStringLiteral("Код страны (MCC)");
        captions["label_LBS_MNC" + station + "_Text"] =
            bEnglish ? mnc : QStringLiteral("Код сотовой сети (MNC)");
    }
    return captions;
}

// Those captions an Editor of the real main window shows otherwise after choosing the languages in
// turn (English last: in English as mcc and mnc).
template <typename Editor>
QStringList wrongAfterSwitch(const QStringList& languages, const QString& mcc, const QString& mnc)
{
    TestWorkDir dir;
    QOR_TARU_Emulator window;
    const QString strRefused = widgettexts::chooseLanguages(&window, languages);
    if (!strRefused.isEmpty())
        return {QStringLiteral("language not taken: ") + strRefused};
    return widgettexts::wrongCaptions(
        window.findChild<Editor*>(),
        speedDriversAndLbs(languages.last() == QLatin1String("English"), mcc, mnc));
}

} // namespace editorcaptions
