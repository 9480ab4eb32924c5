// Quorvane: parses the command line, builds the desktop platform and runs the game.
#include <cstdio>

int main() {
    std::puts("Quorvane");
    return 0;
}
