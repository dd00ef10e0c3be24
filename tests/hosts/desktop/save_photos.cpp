// Saves one photo into a folder again and again, as the game's gallery copy does, and prints each copy's
// path: for the tests of copies that are saved side by side or killed half-way. It goes on after a save that
// fails, and then exits with 1.

#include <cstdio>
#include <cstdlib>

#include "hosts/desktop/Gallery.h"

int main(int count, char** arguments) {
    if (count != 4) {
        std::fprintf(stderr, "usage: %s PHOTO FOLDER TIMES\n", arguments[0]);
        return 2;
    }
    bool failed = false;
    for (int saved = 0, times = std::atoi(arguments[3]); saved < times; ++saved) {
        const auto copy = desktop::copyUnderNewName(arguments[1], arguments[2]);
        failed |= !copy;
        if (copy) std::printf("%s\n", copy->c_str());
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}
