// mg_asset_gen: builds the asset pack from the manifest: placeholder pictures (PNG), particle
// plists, synthesised sounds (MP3/WAV), the fonts, and pack-index.json listing what was made.
// Usage: mg_asset_gen --manifest DIR --out DIR --pack-font TTF [--label-font TTF] [--jobs N] [--soundfont SF]
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "Manifest.h"
#include "Painter.h"
#include "ParticleWriter.h"
#include "Sound.h"

namespace fs = std::filesystem;
using namespace mg::assets;

namespace {

constexpr const char* kMarker = ".mg-asset-pack";

struct Options {
    fs::path manifest, out, packFont, labelFont;
    std::string soundfont = defaultSoundfont();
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
        else if (k == "--soundfont") o->soundfont = v;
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
        std::cerr << "usage: mg_asset_gen --manifest DIR --out DIR --pack-font TTF [--label-font TTF] [--jobs N] [--soundfont SF]\n";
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
    if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::cerr << "SDL_ttf/SDL_image: " << SDL_GetError() << "\n";
        return 1;
    }

    auto text = std::make_unique<TextRenderer>(opt.labelFont.string());
    std::vector<std::function<std::string()>> jobs;
    SourceWarnings soundWarnings([](const std::string& w) { std::cerr << "asset pack: " << w << "\n"; });
    for (auto& s : m.sounds)
        jobs.push_back([&, s] { return writeManifestSound(s, (opt.out / s.name).string(), opt.soundfont, soundWarnings); });
    // Sounds (the music is the longest job) and big pictures first, so the threads finish together.
    std::vector<const PictureSpec*> pics;
    for (auto& p : m.pictures) pics.push_back(&p);
    std::stable_sort(pics.begin(), pics.end(),
                     [](auto* a, auto* b) { return a->width * a->height > b->width * b->height; });
    for (auto* p : pics) jobs.push_back([&, p] { return paintPicture(*p, *text, opt.out / p->name); });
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
    IMG_Quit();
    for (auto& e : errors) std::cerr << "asset pack: " << e << "\n";
    if (!errors.empty()) return 1;

    // The index is written last: its presence means the pack is complete.
    nlohmann::json index = {{"pictures", nlohmann::json::object()},
                            {"particles", nlohmann::json::array()},
                            {"sounds", nlohmann::json::array()},
                            {"fonts", nlohmann::json::array()}};
    for (auto& p : m.pictures) index["pictures"][p.name] = {{"size", {p.width, p.height}}, {"kind", p.kind}};
    for (auto& p : m.particles) index["particles"].push_back(p.name);
    for (auto& s : m.sounds) index["sounds"].push_back(s.name);
    for (auto& f : m.fonts) index["fonts"].push_back(f.name);
    if (std::string err = writeText(opt.out / "pack-index.json", index.dump(1) + "\n"); !err.empty()) {
        std::cerr << err << "\n";
        return 1;
    }
    std::printf("asset pack: %zu pictures, %zu particle files, %zu sounds, %zu fonts in %s\n", m.pictures.size(),
                m.particles.size(), m.sounds.size(), m.fonts.size(), opt.out.string().c_str());
    return 0;
}
