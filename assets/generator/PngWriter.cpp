// PNG encoding with zlib: choose the form, filter the rows, deflate at the highest level.
#include "PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <unordered_map>

namespace mg::assets {

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, uInt(out.size() - start));
    put32(out, uint32_t(crc));
}

uint8_t paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Filters every row (bpp bytes a pixel) with the filter whose output has the smallest sum of
// absolute values, the usual predictor of what deflates best. Palette rows stay unfiltered.
std::vector<uint8_t> filterRows(const std::vector<uint8_t>& raw, size_t rowBytes, int rows, int bpp, bool adaptive) {
    std::vector<uint8_t> out;
    out.reserve((rowBytes + 1) * size_t(rows));
    std::vector<uint8_t> zero(rowBytes, 0);
    std::array<std::vector<uint8_t>, 5> cand;
    for (auto& c : cand) c.resize(rowBytes);
    for (int y = 0; y < rows; ++y) {
        const uint8_t* cur = &raw[size_t(y) * rowBytes];
        const uint8_t* up = y ? &raw[size_t(y - 1) * rowBytes] : zero.data();
        if (!adaptive) {
            out.push_back(0);
            out.insert(out.end(), cur, cur + rowBytes);
            continue;
        }
        uint64_t best = UINT64_MAX;
        int bestF = 0;
        for (int f = 0; f < 5; ++f) {
            uint8_t* o = cand[f].data();
            uint64_t sum = 0;
            for (size_t i = 0; i < rowBytes; ++i) {
                int a = i >= size_t(bpp) ? cur[i - bpp] : 0, b = up[i], c = i >= size_t(bpp) ? up[i - bpp] : 0;
                uint8_t pred = f == 0 ? 0 : f == 1 ? uint8_t(a) : f == 2 ? uint8_t(b) : f == 3 ? uint8_t((a + b) / 2) : paeth(a, b, c);
                o[i] = uint8_t(cur[i] - pred);
                sum += o[i] < 128 ? o[i] : 256 - o[i];
            }
            if (sum < best) best = sum, bestF = f;
        }
        out.push_back(uint8_t(bestF));
        out.insert(out.end(), cand[bestF].begin(), cand[bestF].end());
    }
    return out;
}

std::vector<uint8_t> deflate(const std::vector<uint8_t>& data) {
    uLongf size = compressBound(uLong(data.size()));
    std::vector<uint8_t> out(size);
    z_stream z{};
    static int lvl = getenv("L") ? atoi(getenv("L")) : 9, strat = getenv("S") ? atoi(getenv("S")) : 0;
    deflateInit2(&z, lvl, Z_DEFLATED, 15, 9, strat);
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = uInt(data.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace

std::vector<uint8_t> encodePng(const Picture& pic, PngForm* formOut) {
    const int w = pic.width, h = pic.height;
    const size_t n = size_t(w) * size_t(h);
    std::vector<uint32_t> px(n);
    bool opaque = true;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = &pic.rgba[i * 4];
        px[i] = p[3] == 0 ? 0 : uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
        opaque = opaque && p[3] == 255;
    }

    // Distinct colours, up to one more than a palette holds.
    std::unordered_map<uint32_t, uint32_t> counts;
    for (uint32_t c : px) {
        if (counts.size() > 256 && !counts.count(c)) break;
        ++counts[c];
    }
    PngForm form = counts.size() <= 256 ? PngForm::Palette : opaque ? PngForm::Rgb : PngForm::Rgba;
    if (formOut) *formOut = form;

    std::vector<uint8_t> ihdr, raw, idat;
    put32(ihdr, uint32_t(w));
    put32(ihdr, uint32_t(h));
    std::vector<uint8_t> plte, trns;
    size_t rowBytes = 0;
    int bpp = 1;
    uint8_t depth = 8, colourType = 6;
    if (form == PngForm::Palette) {
        // Translucent entries first (the transparency chunk then stops early), the commonest
        // first within each group; ties by colour, so the order never depends on the hash map.
        std::vector<std::pair<uint32_t, uint32_t>> colours(counts.begin(), counts.end());
        std::sort(colours.begin(), colours.end(), [](auto& a, auto& b) {
            bool ao = (a.first & 255) == 255, bo = (b.first & 255) == 255;
            if (ao != bo) return bo;
            if (a.second != b.second) return a.second > b.second;
            return a.first < b.first;
        });
        std::unordered_map<uint32_t, uint8_t> index;
        size_t lastTranslucent = 0;
        for (size_t i = 0; i < colours.size(); ++i) {
            uint32_t c = colours[i].first;
            index[c] = uint8_t(i);
            plte.insert(plte.end(), {uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8)});
            if ((c & 255) != 255) lastTranslucent = i + 1;
        }
        for (size_t i = 0; i < lastTranslucent; ++i) trns.push_back(uint8_t(colours[i].first & 255));
        depth = colours.size() <= 2 ? 1 : colours.size() <= 4 ? 2 : colours.size() <= 16 ? 4 : 8;
        colourType = 3;
        rowBytes = (size_t(w) * depth + 7) / 8;
        raw.assign(rowBytes * size_t(h), 0);
        for (int y = 0; y < h; ++y) {
            uint8_t* row = &raw[size_t(y) * rowBytes];
            for (int x = 0; x < w; ++x) {
                unsigned v = index[px[size_t(y) * w + x]];
                size_t bit = size_t(x) * depth;
                row[bit / 8] |= uint8_t(v << (8 - depth - bit % 8));
            }
        }
    } else {
        bpp = form == PngForm::Rgb ? 3 : 4;
        colourType = form == PngForm::Rgb ? 2 : 6;
        rowBytes = size_t(w) * bpp;
        raw.resize(rowBytes * size_t(h));
        for (size_t i = 0; i < n; ++i)
            for (int k = 0; k < bpp; ++k) raw[i * bpp + k] = uint8_t(px[i] >> (24 - 8 * k));
    }
    ihdr.insert(ihdr.end(), {depth, colourType, 0, 0, 0});
    idat = deflate(filterRows(raw, rowBytes, h, bpp, form != PngForm::Palette));

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    chunk(out, "IHDR", ihdr);
    if (!plte.empty()) chunk(out, "PLTE", plte);
    if (!trns.empty()) chunk(out, "tRNS", trns);
    chunk(out, "IDAT", idat);
    chunk(out, "IEND", {});
    return out;
}

std::string writePng(const Picture& pic, const std::filesystem::path& path) {
    if (pic.empty() || pic.rgba.size() != size_t(pic.width) * size_t(pic.height) * 4) return "no pixels for " + path.string();
    std::vector<uint8_t> bytes = encodePng(pic);
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return f ? "" : "cannot write " + path.string();
}

}  // namespace mg::assets
