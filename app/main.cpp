/*
 * Passes argc and argv to velmoraMain and returns its result as the exit code.
 */
#include "app/shell/entry.h"

int main(int argc, char **argv)
{
    return velmoraMain(argc, argv);
}
