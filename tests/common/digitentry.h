#pragma once

// Digits of other scripts typed and pasted into an edit that takes ASCII digits only. Header-only:
// the widget tests link Qt Widgets, the support library not.

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

#include <functional>

namespace digitentry
{

// Types each character as a user would: QTest::keyClicks sends Latin-1 only, so each character goes
// as the text of its own key event.
inline void typeText(QWidget* pWidget, const QString& strText)
{
    for (QChar c : strText)
        QTest::sendKeyEvent(QTest::Click, pWidget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Pastes the text from the clipboard at the cursor.
inline void pasteText(QLineEdit* pEdit, const QString& strText)
{
    QGuiApplication::clipboard()->setText(strText);
    pEdit->paste();
}

// One row per edit and digit one of another script (Arabic-Indic, Devanagari, fullwidth).
inline void addForeignDigitRows(const QStringList& edits)
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("digit");
    const std::pair<const char*, QChar> aDigits[] = {
        {"Arabic-Indic", QChar(0x0661)}, {"Devanagari", QChar(0x0967)}, {"fullwidth", QChar(0xFF11)}};
    for (const QString& strEdit : edits)
        for (const auto& digit : aDigits)
            QTest::addRow("%s %s", qPrintable(strEdit), digit.first) << strEdit << QString(digit.second);
}

// The edit emptied and "12" typed in ASCII; then the foreign digit typed, pasted alone, pasted between
// ASCII digits and inserted: the text and what record() makes of it stay as they were after "12".
inline void checkForeignDigitRefused(QLineEdit* pEdit, const QString& strDigit,
                                     const std::function<QByteArray()>& record)
{
    pEdit->clear();
    QTest::keyClicks(pEdit, "12");
    QCOMPARE(pEdit->text(), QString("12"));
    const QByteArray before = record();
    typeText(pEdit, strDigit);
    QCOMPARE(pEdit->text(), QString("12"));
    pasteText(pEdit, strDigit);
    QCOMPARE(pEdit->text(), QString("12"));
    pasteText(pEdit, "3" + strDigit + "4");
    QCOMPARE(pEdit->text(), QString("12"));
    pEdit->insert(strDigit);
    QCOMPARE(pEdit->text(), QString("12"));
    QCOMPARE(record(), before);
}

// The row's edit of an editor's TM key or driver card, both switched on: digits of other scripts are
// refused, and the extended record (extRecord, its fixed part nHead bytes) carries the items of "12"
// in that edit with the other empty: the key 12, or the card's two digits.
inline void checkDynamicItemRow(QWidget* pEditor, int nHead, const std::function<QByteArray()>& extRecord)
{
    QFETCH(QString, edit);
    QFETCH(QString, digit);
    auto* pEdit = pEditor->findChild<QLineEdit*>(edit);
    QVERIFY(pEdit);
    for (const char* pBox : {"checkBox_TM", "checkBox_CardDriver"})
        pEditor->findChild<QCheckBox*>(pBox)->setChecked(true);
    checkForeignDigitRefused(pEdit, digit, extRecord);
    if (QTest::currentTestFailed())
        return;
    const bool bKey = edit == "lineEdit_TM";
    const QByteArray key = bKey ? QByteArray::fromHex("0c") : QByteArray(1, '\0');
    const QByteArray card = bKey ? QByteArray(2, '\0') : QByteArray("12");
    QCOMPARE(extRecord().mid(nHead), QByteArray::fromHex("0108") + key + QByteArray(7, '\0') +
                                         QByteArray::fromHex("0210") + card + QByteArray(14, '\0'));
}

} // namespace digitentry
