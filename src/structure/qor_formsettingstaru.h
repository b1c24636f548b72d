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
class QOR_FormSetTaru3;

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
    void setVisible(bool bVisible) override;

public slots:
    void slot_currentIndexChanged_TaruTypeStruct(int nIndex);
    void slot_pressed_Ok();
    void slot_pressed_Cancel();

private:
    void initForm();
    void updateStructBytes();
    // Runs f on the page of structure nType (0, 1 or 2).
    template <typename F> auto onPage(int nType, F f);
    int pageSize(int nType);
    int pageMaxSize(int nType);
    QSize pagesSize();

    std::unique_ptr<QOR_Designer_FormSettingsTARUClass> m_ui;
    QOR_FormSetTaru1* m_pFormSetTaru1 = nullptr;
    QOR_FormSetTaru2* m_pFormSetTaru2 = nullptr;
    QOR_FormSetTaru3* m_pFormSetTaru3 = nullptr;
    unsigned int m_nStructLen = 0;
    unsigned char m_StructBytes[64] = {};
    int m_nTypeStruct = 0;
};

// The one structure dialog; set before its pages are built, never cleared.
extern QOR_FormSettingsTARU* g_pFormSettingsTaru;
