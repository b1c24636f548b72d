#include "qor_formtmitaru3.h"

#include "ui_qor_formtmitaru3.h"

#include "editorvalues.h"
#include "qor_taru_emulator.h"
#include "tmirecord_taru3.h"

QOR_FormTmiTaru3::QOR_FormTmiTaru3(QWidget* parent) : QWidget(parent), ui(new QOR_Designer_FormTmiTaru3)
{
    ui->setupUi(this);
    m_pTmiRecord = new TmiRecord_Taru3;
}

QOR_FormTmiTaru3::~QOR_FormTmiTaru3()
{
    delete m_pTmiRecord;
}

int QOR_FormTmiTaru3::getNumPage()
{
    return 0;
}

QString QOR_FormTmiTaru3::getTMI(uchar*, int* pLen)
{
    *pLen = 0;
    return QString();
}

QString QOR_FormTmiTaru3::getCurTMI(uchar*, int* pLen)
{
    *pLen = 0;
    return QString();
}

QString QOR_FormTmiTaru3::getArrTMI(int, uchar*, int* pLen)
{
    *pLen = 0;
    return QString();
}

QString QOR_FormTmiTaru3::getExtTMI(uchar*, int* pLen)
{
    *pLen = 0;
    return QString();
}

QString QOR_FormTmiTaru3::getArrExtTMI(int, uchar*, int* pLen)
{
    *pLen = 0;
    return QString();
}

void QOR_FormTmiTaru3::sendTMI()
{
}

void QOR_FormTmiTaru3::sendCurTMI()
{
}

void QOR_FormTmiTaru3::setStateIn(int, bool)
{
}

void QOR_FormTmiTaru3::setStateOut(int, bool)
{
}

void QOR_FormTmiTaru3::setMileage(float)
{
}

void QOR_FormTmiTaru3::sendEventRcs(bool)
{
}

void QOR_FormTmiTaru3::sendEventRfu(bool)
{
}

void QOR_FormTmiTaru3::addNumPage(uchar)
{
}

void QOR_FormTmiTaru3::confirmNumPage(int)
{
}

void QOR_FormTmiTaru3::confirmCurTMI()
{
}

void QOR_FormTmiTaru3::setStructBytes(const char*, int)
{
}

void QOR_FormTmiTaru3::setEventList(QStringList)
{
}

void QOR_FormTmiTaru3::retranslate()
{
}
