#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::fprintf(stderr, "The emulator's main window is not there yet: this build has only its libraries.\n");
    return 1;
}
