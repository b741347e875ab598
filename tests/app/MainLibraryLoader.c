// Loads the game's shared library as an SDL activity does and calls its SDL_main with the
// rest of the command line: MainLibraryLoader LIBRARY [ARGS...].
#include <dlfcn.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s LIBRARY [ARGS...]\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 2;
    }
    int (*sdlMain)(int, char**) = (int (*)(int, char**))dlsym(library, "SDL_main");
    if (!sdlMain) {
        fprintf(stderr, "%s has no SDL_main\n", argv[1]);
        return 2;
    }
    // SDL's Android glue passes the library's name as the program's.
    return sdlMain(argc - 1, argv + 1);
}
