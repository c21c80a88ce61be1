// zelk-export-icon FILE.png [SIZE]: writes the program's icon, for the
// desktop's icon theme.
#include <cstdio>
#include <cstdlib>

#include "app/app_artwork.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: zelk-export-icon FILE.png [SIZE]\n");
        return 2;
    }
    int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "zelk-export-icon: SIZE must be 16 to 1024\n");
        return 2;
    }
    return zelk::AppIconImage(size).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
