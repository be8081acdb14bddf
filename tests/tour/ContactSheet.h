// One PNG of many screenshots: a grid of scaled-down pictures, each labelled below.
#pragma once
#include <string>
#include <vector>

namespace mg::tour {

struct SheetPicture {
    std::string file;   // a PNG
    std::string label;  // drawn under it
};

struct SheetLayout {
    int columns = 5;
    int thumbWidth = 240;  // each picture is scaled to this width, keeping its shape
};

// Writes the sheet to `out` with labels in the font at `fontFile`. Returns an empty string
// on success, otherwise what went wrong (a picture that cannot be read, no font...).
std::string makeContactSheet(const std::vector<SheetPicture>& pictures, const std::string& fontFile,
                             const std::string& out, SheetLayout layout = {});

// "06-HandSpa.png" -> "06 HandSpa": a label from a screenshot's file name.
std::string labelFromFileName(const std::string& file);

}  // namespace mg::tour
