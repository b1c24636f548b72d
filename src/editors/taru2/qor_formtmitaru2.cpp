#include "qor_formtmitaru2.h"

#include "ui_qor_formtmitaru2.h"

#include "editorvalues.h"
#include "qor_taru_emulator.h"
#include "tmirecord_taru2.h"

QOR_FormTmiTaru2::QOR_FormTmiTaru2(QWidget* parent) : QWidget(parent), ui(new QOR_Designer_FormTmiTaru2)
{
    ui->setupUi(this);
    m_pTmiRecord = new TmiRecord_Taru2;
}

QOR_FormTmiTaru2::~QOR_FormTmiTaru2()
{
    delete m_pTmiRecord;
}

int QOR_FormTmiTaru2::getNumPage()
{
    return 0;
}

QString QOR_FormTmiTaru2::getTMI(uchar*, int* pLen)
{
    *pLen = 0;
    return QString();
}

QString QOR_FormTmiTaru2::getCurTMI(uchar*, int* pLen)
{
    *pLen = 0;
    return QString();
}

QString QOR_FormTmiTaru2::getArrTMI(int, uchar*, int* pLen)
{
    *pLen = 0;
    return QString();
}

QString QOR_FormTmiTaru2::getExtTMI(uchar*, int* pLen)
{
    *pLen = 0;
    return QString();
}

QString QOR_FormTmiTaru2::getArrExtTMI(int, uchar*, int* pLen)
{
    *pLen = 0;
    return QString();
}

void QOR_FormTmiTaru2::sendTMI()
{
}

void QOR_FormTmiTaru2::sendCurTMI()
{
}

void QOR_FormTmiTaru2::setStateIn(int, bool)
{
}

void QOR_FormTmiTaru2::setStateOut(int, bool)
{
}

void QOR_FormTmiTaru2::setMileage(float)
{
}

void QOR_FormTmiTaru2::sendEventRcs(bool)
{
}

void QOR_FormTmiTaru2::sendEventRfu(bool)
{
}

void QOR_FormTmiTaru2::addNumPage(uchar)
{
}

void QOR_FormTmiTaru2::confirmNumPage(int)
{
}

void QOR_FormTmiTaru2::confirmCurTMI()
{
}

void QOR_FormTmiTaru2::setStructBytes(const char*, int)
{
}

void QOR_FormTmiTaru2::setEventList(QStringList)
{
}

void QOR_FormTmiTaru2::retranslate()
{
}
