/*
 * Runs the whole program through tavlixMain without a start-up hook, returning its exit status.
 */
#include "tavlixmain.h"

int main(int argc, char* argv[]) {
    return tavlixMain(argc, argv);
}
