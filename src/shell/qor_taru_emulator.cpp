#include "qor_taru_emulator.h"

// Placeholder switchboard: every forwarder is wired as its component arrives.

QOR_TARU_Emulator* g_pMainWindow = nullptr;
const QString g_strVersion = QStringLiteral("2.0.0");

QOR_TARU_Emulator::QOR_TARU_Emulator(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Emulator TARU   ver. %1").arg(g_strVersion));
    g_pMainWindow = this;
}

QOR_TARU_Emulator::~QOR_TARU_Emulator()
{
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
}

void QOR_TARU_Emulator::logText(QString) {}
void QOR_TARU_Emulator::logPacket(int, const char*, int) {}
void QOR_TARU_Emulator::setRunning(bool bRun) { m_bRunning = bRun; }
void QOR_TARU_Emulator::connectToServer() {}
void QOR_TARU_Emulator::onConnected() {}
void QOR_TARU_Emulator::onDisconnected() {}
QString QOR_TARU_Emulator::getStructString() { return QString(); }
void QOR_TARU_Emulator::applyStruct(int, const char*, int) {}
void QOR_TARU_Emulator::setWorkPage(int) {}
int QOR_TARU_Emulator::getEventCode(QString) { return 0; }
QString QOR_TARU_Emulator::getEventName(int nCode) { return QString("%1").arg(nCode); }
QStringList QOR_TARU_Emulator::getEventList() { return QStringList(); }
void QOR_TARU_Emulator::sendCurTMI() {}
void QOR_TARU_Emulator::addNumPage(unsigned char) {}
void QOR_TARU_Emulator::confirmCurTMI() {}
void QOR_TARU_Emulator::confirmNumPageExt(int) {}
void QOR_TARU_Emulator::confirmNumPage(int) {}
void QOR_TARU_Emulator::setMileage(float) {}
void QOR_TARU_Emulator::sendEventRcs(bool) {}
void QOR_TARU_Emulator::sendEventRfu(bool) {}
void QOR_TARU_Emulator::setStateIn(int, bool) {}
void QOR_TARU_Emulator::setStateOut(int, bool) {}
void QOR_TARU_Emulator::sendPackTMI(unsigned int, const char*, int) {}
void QOR_TARU_Emulator::sendPackCurTMI(const char*, int) {}
void QOR_TARU_Emulator::sendPackArrTMI(int, const char*, int) {}
void QOR_TARU_Emulator::sendPackExtTMI(unsigned int, const char*, int) {}
void QOR_TARU_Emulator::sendPackArrExtTMI(int, const char*, int) {}
void QOR_TARU_Emulator::sendHeaderCurTMI(const char*, int) {}
void QOR_TARU_Emulator::sendHeaderAnswerTMI(const char*, int) {}
void QOR_TARU_Emulator::setPing(bool, int) {}
void QOR_TARU_Emulator::slot_triggered_Menu_StartStop() {}
void QOR_TARU_Emulator::slot_triggered_Menu_Settings() {}
void QOR_TARU_Emulator::slot_triggered_Menu_Save() {}
void QOR_TARU_Emulator::slot_triggered_Menu_Quit() { close(); }
void QOR_TARU_Emulator::slot_finished(int) { close(); }
void QOR_TARU_Emulator::slot_currentIndexChanged_Lng(QString) {}
