#include "ui/main/ProgramStartC.h"

int main(int argc, char **argv)
{
    return RunTastwerk(argc, argv);
}
