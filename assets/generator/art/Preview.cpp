// mg_art_preview: draws the pictures whose names match the given globs with their templates,
// for looking at art while it is written. Writes NAME.png and NAME.svg into --out and says
// which pictures have no template or fell back.
// Usage: mg_art_preview --manifest DIR --icons ICONS.json --out DIR GLOB...
#include <fnmatch.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "../PngWriter.h"
#include "Art.h"
#include "Render.h"

namespace fs = std::filesystem;
using namespace mg::assets;

int main(int argc, char** argv) {
    fs::path manifest, out;
    std::string icons;
    std::vector<std::string> globs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A flag needs a value after it to be taken here; given as the last argument it falls
        // through to the globs.
        if ((a == "--manifest" || a == "--icons" || a == "--out") && i + 1 < argc) {
            std::string v = argv[++i];
            if (a == "--manifest") manifest = v;
            else if (a == "--out") out = v;
            else icons = v;
        } else {
            globs.push_back(a);
        }
    }
    if (manifest.empty() || out.empty() || globs.empty()) {
        std::cerr << "usage: mg_art_preview --manifest DIR --icons ICONS.json --out DIR GLOB...\n";
        return 2;
    }
    Manifest m = loadManifest(manifest);
    art::IconSet set = art::IconSet::load(icons);
    // A problem with the icons is reported and drawing goes on; a template that needs a missing
    // icon returns an empty SVG, which is caught per picture below.
    if (!set.problem().empty()) std::cerr << "icons: " << set.problem() << "\n";
    fs::create_directories(out);
    int drawn = 0;
    for (auto& pic : m.pictures) {
        bool match = false;
        // Flags of 0 let * match any run of characters, slashes and leading dots included; one
        // matching glob is enough, so overlapping globs still draw a picture once.
        for (auto& g : globs) match = match || fnmatch(g.c_str(), pic.name.c_str(), 0) == 0;
        if (!match) continue;
        const art::Draw* draw = art::findTemplate(pic);
        if (!draw) {
            std::cout << pic.name << ": no template\n";
            continue;
        }
        art::Context cx{pic, set, {}, {}};
        std::string svg = (*draw)(cx);
        if (svg.empty()) {
            std::cout << pic.name << ": falls back";
            for (auto& n : cx.missing) std::cout << " (missing icon " << n << ")";
            std::cout << "\n";
            continue;
        }
        // Saved before rendering, so an SVG that librsvg refuses is still on disk to look at. The
        // suffix is added to the whole name: Next.png gives Next.png.svg beside Next.png.
        std::ofstream(out / (pic.name + ".svg")) << svg;
        art::Pixels px;
        if (std::string err = art::renderSvg(svg, pic.width, pic.height, &px); !err.empty()) {
            std::cout << pic.name << ": librsvg refused it: " << err << "\n";
            continue;
        }
        if (std::string err = writePng({px.width, px.height, std::move(px.rgba)}, out / pic.name); !err.empty()) {
            std::cout << pic.name << ": " << err << "\n";
            continue;
        }
        ++drawn;
    }
    // Counts just the pictures whose PNG was written. The exit status is 0 even if single pictures
    // failed, so scripts have to read the lines above.
    std::cout << drawn << " pictures drawn into " << out.string() << "\n";
    return 0;
}
