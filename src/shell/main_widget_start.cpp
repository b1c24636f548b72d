#include "main_widget_start.h"

#include "ui_main_widget_start.h"

#include "cserializeitem.h"
#include "editorvalues.h"
#include "qor_taru_emulator.h"
#include "wheelfocusfilter.h"

#include <QDockWidget>
#include <QLayout>

#include <limits>

namespace
{
// The frame's least width in the form; captions of the current language may need more.
const int kFrameMinWidth = 300;

// A settings or form text read as a decimal number; anything else is 0. The identifiers go on the
// wire as uint32, so numbers up to 4294967295 keep their bits in the int.
int toDecimal(const QString& strText)
{
    bool bOk = false;
    const uint nValue = strText.toUInt(&bOk);
    return bOk ? int(nValue) : strText.toInt();
}

// An identifier from the settings file, shown as the number that goes on the wire.
QString idText(CSerializeItem* pItem, const QString& strKey, int nDefault)
{
    bool bOk = false;
    const uint nValue = pItem->getString(strKey, QString()).trimmed().toUInt(&bOk);
    return QString::number(bOk ? nValue : uint(pItem->getInt(strKey, nDefault)));
}

void setIdText(CSerializeItem* pItem, const QString& strKey, int nValue)
{
    pItem->setString(strKey, QString::number(uint(nValue)));
}
} // namespace

Main_Widget_Start::~Main_Widget_Start() = default;

Main_Widget_Start::Main_Widget_Start(QDockWidget* pDock, QWidget* parent)
    : QWidget(parent), ui(new QOR_Designer_Main_Widget_StartClass), m_pDock(pDock), m_bRunning(false)
{
    ui->setupUi(this);
    WheelFocusFilter::install(this);
    initForm();
    retranslate();
}

void Main_Widget_Start::initForm()
{
    if (m_pDock)
        m_pDock->setWidget(this);

    connect(ui->checkBox_Ping, &QCheckBox::stateChanged, this, &Main_Widget_Start::slot_stateChanged_Ping);
    ui->spinBox_Ping->setEnabled(false);
    if (g_pMainWindow)
        g_pMainWindow->setPing(false, 0);

    connect(ui->pushButton_Play, &QPushButton::pressed, this, &Main_Widget_Start::slot_pressed_BtnStartStop);
    connect(ui->radioButton_Emul, &QRadioButton::toggled, this,
            &Main_Widget_Start::slot_pressed_BtnSelectTypeEmul);
    connect(ui->radioButton_File, &QRadioButton::toggled, this,
            &Main_Widget_Start::slot_pressed_BtnSelectTypeEmul);

    // ASCII digits only: the address goes to the socket as text, the identifiers into the header.
    for (QLineEdit* pEdit : {ui->lineEdit_IP_1, ui->lineEdit_IP_2, ui->lineEdit_IP_3, ui->lineEdit_IP_4})
        EditorValues::setAsciiDigitsValidator(pEdit, 0, 3, this);
    // The identifiers are uint32.
    for (QLineEdit* pEdit : {ui->lineEdit_IdDc, ui->lineEdit_IdObj})
        EditorValues::setAsciiNumberValidator(pEdit, std::numeric_limits<quint32>::max(), this);

    // The form's least height of the device group is below its content: a short window would
    // squash the group to its title.
    ui->groupBox_Device->setMinimumHeight(
        qMax(ui->groupBox_Device->minimumHeight(), ui->groupBox_Device->minimumSizeHint().height()));

    // The form's 60 pixels cut five-digit ports.
    ui->spinBox_Port->setFixedWidth(
        qMax(ui->spinBox_Port->maximumWidth(), ui->spinBox_Port->sizeHint().width()));

    setTabOrder(ui->lineEdit_IP_1, ui->lineEdit_IP_2);
    setTabOrder(ui->lineEdit_IP_2, ui->lineEdit_IP_3);
    setTabOrder(ui->lineEdit_IP_3, ui->lineEdit_IP_4);
    setTabOrder(ui->lineEdit_IP_4, ui->spinBox_Port);
}

QString Main_Widget_Start::getImei()
{
    return ui->label_Imei->text() + QString::number(ui->spinBox_Imei->value());
}

QString Main_Widget_Start::getIp()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ui->lineEdit_IP_1->text(), ui->lineEdit_IP_2->text(), ui->lineEdit_IP_3->text(),
             ui->lineEdit_IP_4->text());
}

int Main_Widget_Start::getPort()
{
    return ui->spinBox_Port->value();
}

bool Main_Widget_Start::getPing(int* pSec)
{
    if (pSec)
        *pSec = ui->spinBox_Ping->value();
    return ui->checkBox_Ping->isChecked();
}

QString Main_Widget_Start::getPreamble()
{
    return ui->lineEdit_Preambula->text();
}

int Main_Widget_Start::getIdDc()
{
    return toDecimal(ui->lineEdit_IdDc->text());
}

int Main_Widget_Start::getIdObj()
{
    return toDecimal(ui->lineEdit_IdObj->text());
}

void Main_Widget_Start::setIp(QString strIp)
{
    const QStringList parts = strIp.split(QLatin1Char('.'));
    QLineEdit* edits[] = {ui->lineEdit_IP_1, ui->lineEdit_IP_2, ui->lineEdit_IP_3, ui->lineEdit_IP_4};
    for (int k = 0; k < 4; ++k)
        edits[k]->setText(k < parts.size() ? parts.at(k) : QString());
}

void Main_Widget_Start::startStop()
{
    slot_pressed_BtnStartStop();
}

void Main_Widget_Start::setStopped()
{
    m_bRunning = true;
    slot_pressed_BtnStartStop();
}

void Main_Widget_Start::slot_pressed_BtnStartStop()
{
    const bool bStart = !m_bRunning;
    ui->pushButton_Play->setText(bStart ? tr("emul_021") : tr("emul_020"));
    ui->groupBox_Server->setEnabled(!bStart);
    ui->groupBox_Device->setEnabled(!bStart);
    ui->groupBox_TypeWork->setEnabled(!bStart);
    m_bRunning = bStart;
    if (g_pMainWindow)
        g_pMainWindow->setRunning(bStart);
}

void Main_Widget_Start::slot_stateChanged_Ping(int nState)
{
    const bool bOn = nState != 0;
    ui->spinBox_Ping->setEnabled(bOn);
    if (g_pMainWindow)
        g_pMainWindow->setPing(bOn, bOn ? ui->spinBox_Ping->value() : 0);
}

void Main_Widget_Start::slot_pressed_BtnSelectTypeEmul(bool)
{
    if (g_pMainWindow)
        g_pMainWindow->setWorkPage(ui->radioButton_Emul->isChecked() ? 0 : 1);
}

void Main_Widget_Start::loadSettings(CSerializeItem* pRoot)
{
    if (!pRoot)
        return;
    if (CSerializeItem* pServer = pRoot->child("SERVER", 0))
    {
        setIp(pServer->getString(QStringLiteral("IP"), QStringLiteral("127.0.0.1")));
        // The box keeps the port within what a TCP port can be.
        ui->spinBox_Port->setValue(pServer->getInt(QStringLiteral("Port"), 9000));
        ui->checkBox_Ping->setChecked(pServer->getInt(QStringLiteral("Ping"), 0) != 0);
        ui->spinBox_Ping->setValue(pServer->getInt(QStringLiteral("PingVal"), 60));
        delete pServer;
    }
    if (CSerializeItem* pDevice = pRoot->child("DEVICE", 0))
    {
        // Only the last IMEI digit is the user's; the others are fixed.
        const QString strImei = pDevice->getString(QStringLiteral("Imei"), QString());
        const QChar last = strImei.isEmpty() ? QChar() : strImei.at(strImei.size() - 1);
        ui->spinBox_Imei->setValue(last.isDigit() ? last.digitValue() : 0);
        ui->lineEdit_Preambula->setText(pDevice->getString(QStringLiteral("Pre"), QStringLiteral("@QOR")));
        ui->lineEdit_IdDc->setText(idText(pDevice, QStringLiteral("IdDc"), 1));
        ui->lineEdit_IdObj->setText(idText(pDevice, QStringLiteral("Idobj"), 0));
        delete pDevice;
    }
}

void Main_Widget_Start::saveSettings(CSerializeItem* pRoot)
{
    if (!pRoot)
        return;
    if (CSerializeItem* pServer = pRoot->child("SERVER", 3))
    {
        pServer->clear();
        pServer->setString(QStringLiteral("IP"), getIp());
        pServer->setInt(QStringLiteral("Port"), ui->spinBox_Port->value());
        pServer->setInt(QStringLiteral("Ping"), ui->checkBox_Ping->isChecked() ? 1 : 0);
        pServer->setInt(QStringLiteral("PingVal"), ui->spinBox_Ping->value());
        pServer->commit();
        delete pServer;
    }
    if (CSerializeItem* pDevice = pRoot->child("DEVICE", 3))
    {
        pDevice->clear();
        pDevice->setString(QStringLiteral("Imei"), getImei());
        pDevice->setString(QStringLiteral("Pre"), getPreamble());
        setIdText(pDevice, QStringLiteral("IdDc"), getIdDc());
        setIdText(pDevice, QStringLiteral("Idobj"), getIdObj());
        pDevice->commit();
        delete pDevice;
    }
}

void Main_Widget_Start::retranslate()
{
    ui->groupBox_Server->setTitle(tr("emul_008"));
    ui->groupBox_Device->setTitle(tr("emul_012"));
    ui->groupBox_TypeWork->setTitle(tr("emul_017"));
    ui->label_IP->setText(tr("emul_009"));
    ui->label_Port->setText(tr("emul_010"));
    ui->checkBox_Ping->setText(tr("emul_011"));
    ui->label_IMEI->setText(tr("emul_013"));
    ui->label_Preambula->setText(tr("emul_014"));
    ui->label_IdDc->setText(tr("emul_015"));
    ui->label_IdObj->setText(tr("emul_016"));
    ui->radioButton_Emul->setText(tr("emul_018"));
    ui->radioButton_File->setText(tr("emul_019"));
    ui->spinBox_Ping->setSuffix(QStringLiteral(" %1").arg(tr("const_001")));
    ui->pushButton_Play->setText(m_bRunning ? tr("emul_021") : tr("emul_020"));
    fitFrameWidth();
}

// The form's fixed least width would otherwise win over its content, cutting the longer captions.
void Main_Widget_Start::fitFrameWidth()
{
    // Size caches still hold the previous texts until the next layout pass; drop them now.
    for (QWidget* pWidget : ui->frame->findChildren<QWidget*>())
    {
        if (pWidget->layout())
            pWidget->layout()->invalidate();
        pWidget->updateGeometry();
    }
    ui->frame->layout()->invalidate();
    ui->frame->setMinimumWidth(qMax(kFrameMinWidth, ui->frame->minimumSizeHint().width()));
}
