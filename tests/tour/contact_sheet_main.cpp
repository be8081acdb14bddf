// mg_contact_sheet OUT.png FONT.ttf SHOT.png...: one labelled sheet of the screenshots, in
// the order given, each labelled with its file name.
#include <cstdio>
#include <vector>

#include "tests/tour/ContactSheet.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUT.png FONT.ttf SHOT.png...\n", argv[0]);
        return 2;
    }
    std::vector<mg::tour::SheetPicture> pictures;
    for (int i = 3; i < argc; ++i) pictures.push_back({argv[i], mg::tour::labelFromFileName(argv[i])});
    const std::string why = mg::tour::makeContactSheet(pictures, argv[2], argv[1]);
    if (!why.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[0], why.c_str());
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
