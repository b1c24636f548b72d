/*
 * Starts the Qt application, shows the emulator's main window and runs events.
 */
#include "qor_taru_emulator.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QOR_TARU_Emulator window;
    window.show();
    return app.exec();
}
