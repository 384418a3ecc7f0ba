#include "AppMain.h"

int main(int argc, char** argv) {
    return platform::RunApplication(argc, argv, platform::ProgramName(argv[0]));
}
