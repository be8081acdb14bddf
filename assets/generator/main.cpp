// mg_asset_gen: builds the asset pack from the manifest: pictures (PNG; drawn from their SVG
// templates where they have one, else the plain painting), particle plists, synthesised sounds
// (MP3/WAV), the fonts, the credits file, and pack-index.json listing what was made.
// Usage: mg_asset_gen --manifest DIR --out DIR --pack-font TTF [--label-font TTF] [--jobs N]
//                     [--icons ICONS.json] [--soundfont SF] [--credits CREDITS.json]
// A source that is missing or damaged (no icon set, say, when set-up had no network) makes the
// pictures that need it fall back to the painting, with one warning for the source.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "Credits.h"
#include "Manifest.h"
#include "Painter.h"
#include "ParticleWriter.h"
#include "Pictures.h"
#include "PngWriter.h"
#include "Sound.h"
#include "art/Art.h"

namespace fs = std::filesystem;
using namespace mg::assets;

namespace {

constexpr const char* kMarker = ".mg-asset-pack";

struct Options {
    fs::path manifest, out, packFont, labelFont;
    fs::path icons;      // the icon set's Iconify JSON ("" = none: pictures needing icons are painted)
    std::string soundfont = defaultSoundfont();  // the GM soundfont the music and chimes are played with
    fs::path credits;    // the credits' wording (assets/credits.json)
    unsigned jobs = 0;
};

bool parseArgs(int argc, char** argv, Options* o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i], v = argv[i + 1];
        if (k == "--manifest") o->manifest = v;
        else if (k == "--out") o->out = v;
        else if (k == "--pack-font") o->packFont = v;
        else if (k == "--label-font") o->labelFont = v;
        else if (k == "--jobs") o->jobs = unsigned(std::stoul(v));
        else if (k == "--icons") o->icons = v;
        else if (k == "--soundfont") o->soundfont = v;
        else if (k == "--credits") o->credits = v;
        else return false;
    }
    if (o->labelFont.empty()) o->labelFont = o->packFont;
    return !o->manifest.empty() && !o->out.empty() && !o->packFont.empty() && argc % 2 == 1;
}

// Empties the output directory, but only one this program made (or a new, empty one).
std::string prepareOut(const fs::path& out) {
    std::error_code ec;
    fs::path abs = fs::absolute(out, ec);
    if (ec || abs == abs.root_path()) return "refusing to use " + out.string() + " as the pack directory";
    if (fs::exists(abs)) {
        bool empty = fs::is_empty(abs, ec);
        if (!empty && !fs::exists(abs / kMarker))
            return abs.string() + " is not empty and was not made by the pack generator; not touching it";
        fs::remove_all(abs, ec);
        if (ec) return "cannot clear " + abs.string() + ": " + ec.message();
    }
    fs::create_directories(abs / "fonts", ec);
    if (ec) return "cannot create " + abs.string() + ": " + ec.message();
    std::ofstream(abs / kMarker) << "made by mg_asset_gen; emptied on every run\n";
    return "";
}

// Runs the jobs on a few threads; returns the errors, in job order.
std::vector<std::string> runJobs(const std::vector<std::function<std::string()>>& jobs, unsigned threads) {
    std::vector<std::string> errors(jobs.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < jobs.size();) errors[i] = jobs[i]();
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    errors.erase(std::remove(errors.begin(), errors.end(), std::string()), errors.end());
    return errors;
}

std::string writeText(const fs::path& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
    return f ? "" : "cannot write " + path.string();
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, &opt)) {
        std::cerr << "usage: mg_asset_gen --manifest DIR --out DIR --pack-font TTF [--label-font TTF] [--jobs N]\n"
                     "                    [--icons ICONS.json] [--soundfont SF] [--credits CREDITS.json]\n";
        return 2;
    }
    Manifest m;
    try {
        m = loadManifest(opt.manifest);
    } catch (const ManifestError& e) {
        std::cerr << "manifest error: " << e.what() << "\n";
        return 1;
    }
    if (std::string err = prepareOut(opt.out); !err.empty()) {
        std::cerr << err << "\n";
        return 1;
    }
    if (TTF_Init() != 0) {
        std::cerr << "SDL_ttf: " << SDL_GetError() << "\n";
        return 1;
    }

    auto text = std::make_unique<TextRenderer>(opt.labelFont.string());
    // The icon set (a large JSON file) is read while the first threads synthesise the sounds.
    std::shared_future<art::IconSet> iconSet = std::async(std::launch::async, [&] {
        if (opt.icons.empty()) {
            art::IconSet none;
            return none;
        }
        return art::IconSet::load(opt.icons.string());
    }).share();
    std::vector<std::function<std::string()>> jobs;
    SourceWarnings soundWarnings([](const std::string& w) { std::cerr << "asset pack: " << w << "\n"; });
    for (auto& s : m.sounds)
        jobs.push_back([&, s] { return writeManifestSound(s, (opt.out / s.name).string(), opt.soundfont, soundWarnings); });
    // Sounds (the music is the longest job) and big pictures first, so the threads finish together.
    std::vector<const PictureSpec*> pics;
    for (auto& p : m.pictures) pics.push_back(&p);
    std::stable_sort(pics.begin(), pics.end(),
                     [](auto* a, auto* b) { return a->width * a->height > b->width * b->height; });
    std::vector<PictureResult> made(m.pictures.size());
    for (auto* p : pics)
        jobs.push_back([&, p] {
            PictureResult& r = made[size_t(p - m.pictures.data())];
            r = makePicture(*p, art::findTemplate(*p), iconSet.get(), *text);
            std::string err = writePng(r.pixels, opt.out / p->name);
            r.pixels = {};
            return err;
        });
    for (auto& p : m.particles) jobs.push_back([&, p] { return writeText(opt.out / p.name, particlePlist(p)); });
    for (auto& f : m.fonts)
        jobs.push_back([&, f] {
            fs::path src = fs::path(f.source).is_absolute() ? fs::path(f.source) : opt.packFont.parent_path() / f.source;
            std::error_code ec;
            fs::create_directories((opt.out / f.name).parent_path(), ec);
            fs::copy_file(src, opt.out / f.name, fs::copy_options::overwrite_existing, ec);
            return ec ? "font " + f.name + " from " + src.string() + ": " + ec.message() : "";
        });

    unsigned threads = opt.jobs ? opt.jobs : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    auto errors = runJobs(jobs, threads);
    text.reset();  // its fonts close before the font library does
    TTF_Quit();
    for (auto& e : errors) std::cerr << "asset pack: " << e << "\n";
    if (!errors.empty()) return 1;

    // One warning for each source that could not be had, one for each picture that fell back.
    const art::IconSet& icons = iconSet.get();
    size_t drawn = 0, wantedIcons = 0;
    SourceUse iconUse;
    for (size_t i = 0; i < made.size(); ++i) {
        drawn += made[i].drawn;
        wantedIcons += made[i].wantedIcons;
        if (made[i].holdsIcons) iconUse.files.push_back(m.pictures[i].name);
        if (!made[i].warning.empty()) std::cerr << "asset pack: warning: " << made[i].warning << "\n";
    }
    // One warning for the source: when one was given and is unusable, or when pictures needed it.
    if (icons.empty() && (!opt.icons.empty() || wantedIcons > 0))
        std::cerr << "asset pack: warning: no icon set ("
                  << (opt.icons.empty() ? std::string("none given") : icons.problem()) << "); " << wantedIcons
                  << " pictures that need its icons keep the plain painting\n";

    // The credits: each source the pack really holds.
    std::string creditsName;
    if (!opt.credits.empty()) {
        std::ifstream in(opt.credits);
        nlohmann::json description = nlohmann::json::parse(in, nullptr, false);
        if (description.is_discarded() || !description.is_object()) {
            std::cerr << "asset pack: " << opt.credits.string() << " is not a credits description\n";
            return 1;
        }
        std::map<std::string, SourceUse> used;
        if (!iconUse.files.empty()) {
            std::ifstream pkg(opt.icons.parent_path() / "package.json");
            nlohmann::json p = nlohmann::json::parse(pkg, nullptr, false);
            if (p.is_object()) iconUse.version = p.value("version", "");
            used["icons"] = iconUse;
        }
        std::error_code ec;
        if (!opt.soundfont.empty() && fs::is_regular_file(opt.soundfont, ec)) used["soundfont"] = {};
        if (!m.fonts.empty()) {
            SourceUse fonts;
            for (auto& f : m.fonts) fonts.files.push_back(f.name);
            used["fonts"] = fonts;
        }
        std::vector<std::string> warnings;
        creditsName = description.value("file", "CREDITS.txt");
        if (std::string err = writeText(opt.out / creditsName, creditsText(description, used, &warnings)); !err.empty()) {
            std::cerr << err << "\n";
            return 1;
        }
        for (auto& w : warnings) std::cerr << "asset pack: warning: " << w << "\n";
    }

    // The index is written last: its presence means the pack is complete.
    nlohmann::json index = {{"pictures", nlohmann::json::object()},
                            {"particles", nlohmann::json::array()},
                            {"sounds", nlohmann::json::array()},
                            {"fonts", nlohmann::json::array()}};
    for (auto& p : m.pictures) index["pictures"][p.name] = {{"size", {p.width, p.height}}, {"kind", p.kind}};
    for (auto& p : m.particles) index["particles"].push_back(p.name);
    for (auto& s : m.sounds) index["sounds"].push_back(s.name);
    for (auto& f : m.fonts) index["fonts"].push_back(f.name);
    if (!creditsName.empty()) index["credits"] = creditsName;
    if (std::string err = writeText(opt.out / "pack-index.json", index.dump(1) + "\n"); !err.empty()) {
        std::cerr << err << "\n";
        return 1;
    }
    std::printf("asset pack: %zu pictures (%zu drawn, %zu painted), %zu particle files, %zu sounds, %zu fonts in %s\n",
                m.pictures.size(), drawn, m.pictures.size() - drawn, m.particles.size(), m.sounds.size(),
                m.fonts.size(), opt.out.string().c_str());
    return 0;
}
