#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui
{
class QOR_Designer_FormSettingsTARUClass;
}
using QOR_Designer_FormSettingsTARUClass = Ui::QOR_Designer_FormSettingsTARUClass;

class CSerializeItem;
class QOR_FormSetTaru1;
class QOR_FormSetTaru2;

// The structure dialog: which record structure the terminal uses and which of its fields a
// record carries; holds one field-selection page per structure and keeps the choice in the settings.
class QOR_FormSettingsTARU : public QDialog
{
    Q_OBJECT

public:
    explicit QOR_FormSettingsTARU(QWidget* parent = nullptr);
    ~QOR_FormSettingsTARU() override;

    // Writes the mask of the selected structure (at most 32 bytes) and returns its TaruTypeStruct.
    int getStructBytes(char* pOut, int* pLen);
    quint8 getCountBits();
    quint8 getVersionStruct();
    QString getStructString();
    int getTypeStruct() const { return m_nTypeStruct; }

    void setSizeStruct(int nSize);
    void setMaxSizeStruct(int nSize);
    void setDisabledStruct(bool bDisabled);

    void loadSettings(CSerializeItem* pRoot);
    void saveSettings(CSerializeItem* pRoot);
    void retranslate();

public slots:
    void slot_currentIndexChanged_TaruTypeStruct(int nIndex);
    void slot_pressed_Ok();
    void slot_pressed_Cancel();

private:
    void initForm();
    void updateStructBytes();
    int pageSize(int nType);
    int pageMaxSize(int nType);

    // The TARU 3 page. Until it exists, its entry shows an empty page and keeps the stored mask.
    void createPageTaru3();
    void retranslateTaru3();
    int sizeTaru3();
    quint8 countBitsTaru3();
    quint8 versionTaru3();
    int maxSizeTaru3();
    QString structStringTaru3();
    void setStructStringTaru3(const QString& strBits);
    void structBytesTaru3(char* pOut, unsigned int* pLen);

    std::unique_ptr<QOR_Designer_FormSettingsTARUClass> m_ui;
    QOR_FormSetTaru1* m_pFormSetTaru1 = nullptr;
    QOR_FormSetTaru2* m_pFormSetTaru2 = nullptr;
    QString m_strTaru3Bits;
    unsigned int m_nStructLen = 0;
    unsigned char m_StructBytes[64] = {};
    int m_nTypeStruct = 0;
};

// The one structure dialog; set before its pages are built, never cleared.
extern QOR_FormSettingsTARU* g_pFormSettingsTaru;
