// PNG encoding with zlib: choose the form, filter the rows, deflate at the highest level.
#include "PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// Colours with their pixel counts, as premultiplied floats (what the picture looks like over
// anything: a faint pixel's colour matters as little as it shows).
struct Swatch {
    uint32_t rgba;
    uint32_t count;
    float v[4];
};

Swatch swatch(uint32_t c, uint32_t count) {
    float a = float(c & 255);
    return {c, count, {float(c >> 24) * a / 255, float((c >> 16) & 255) * a / 255, float((c >> 8) & 255) * a / 255, a}};
}

float dist2(const float* a, const float* b) {
    float d = 0;
    for (int k = 0; k < 4; ++k) d += (a[k] - b[k]) * (a[k] - b[k]);
    return d;
}

// A box of the median cut: swatches [begin, end) of one kind (opaque or translucent).
struct Box {
    size_t begin, end;
    double sse;  // weighted squared error about its mean
    int axis;    // the channel it varies most along
};

Box makeBox(const std::vector<Swatch>& s, size_t b, size_t e) {
    double w = 0, sum[4] = {}, sq[4] = {};
    for (size_t i = b; i < e; ++i)
        for (int k = 0; k < 4; ++k) {
            sum[k] += double(s[i].v[k]) * s[i].count;
            sq[k] += double(s[i].v[k]) * s[i].v[k] * s[i].count;
        }
    for (size_t i = b; i < e; ++i) w += s[i].count;
    Box box{b, e, 0, 0};
    double best = -1;
    for (int k = 0; k < 4; ++k) {
        double var = sq[k] - sum[k] * sum[k] / w;
        box.sse += var;
        if (var > best) best = var, box.axis = k;
    }
    if (e - b < 2) box.sse = 0;
    return box;
}

// The picture in at most 256 colours: a median cut of the colours (opaque and translucent ones
// never share an entry, so what is opaque stays exactly opaque and what is clear stays clear),
// refined by a few rounds of k-means. How close it comes decides its use: `Close` when almost
// every pixel is within two levels of its true colour (nothing shows), `Gradients` when most
// are but smooth gradients would break into bands (then the picture is dithered), else `Far`.
struct Quantised {
    std::vector<uint32_t> palette;
    std::unordered_map<uint32_t, uint8_t> index;  // picture colour -> palette entry
};

enum class Fit { Close, Gradients, Far };

Fit quantise(const std::unordered_map<uint32_t, uint32_t>& counts, Quantised* q) {
    std::vector<Swatch> s;
    s.reserve(counts.size());
    bool clear = false;
    for (auto& [c, n] : counts) {
        if (c == 0) clear = true;
        else s.push_back(swatch(c, n));
    }
    // Translucent first, then by colour: the order never depends on the hash map.
    std::sort(s.begin(), s.end(), [](const Swatch& a, const Swatch& b) {
        bool ao = (a.rgba & 255) == 255, bo = (b.rgba & 255) == 255;
        return ao != bo ? bo : a.rgba < b.rgba;
    });
    size_t opaqueAt = size_t(std::find_if(s.begin(), s.end(), [](auto& x) { return (x.rgba & 255) == 255; }) - s.begin());
    std::vector<Box> boxes;
    if (opaqueAt > 0) boxes.push_back(makeBox(s, 0, opaqueAt));
    if (opaqueAt < s.size()) boxes.push_back(makeBox(s, opaqueAt, s.size()));
    const size_t room = clear ? 255 : 256;
    while (boxes.size() < room) {
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](auto& a, auto& b) { return a.sse < b.sse; });
        if (worst->sse <= 0) break;
        Box b = *worst;
        int k = b.axis;
        std::sort(s.begin() + long(b.begin), s.begin() + long(b.end), [k](const Swatch& x, const Swatch& y) {
            return x.v[k] != y.v[k] ? x.v[k] < y.v[k] : x.rgba < y.rgba;
        });
        double total = 0, half = 0;
        for (size_t i = b.begin; i < b.end; ++i) total += s[i].count;
        size_t cut = b.begin + 1;
        for (size_t i = b.begin; i < b.end - 1; ++i) {
            half += s[i].count;
            cut = i + 1;
            if (half * 2 >= total) break;
        }
        *worst = makeBox(s, b.begin, cut);
        boxes.push_back(makeBox(s, cut, b.end));
    }
    // Centres, then k-means rounds within each kind.
    struct Centre {
        double sum[4];
        double w;
        float v[4];
        bool opaque;
    };
    std::vector<Centre> centres;
    std::vector<uint32_t> owner(s.size());
    for (auto& b : boxes) {
        for (size_t i = b.begin; i < b.end; ++i) owner[i] = uint32_t(centres.size());
        centres.push_back({{}, 0, {}, (s[b.begin].rgba & 255) == 255});
    }
    auto settle = [&] {
        for (auto& c : centres) std::fill(c.sum, c.sum + 4, 0.0), c.w = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            Centre& c = centres[owner[i]];
            for (int k = 0; k < 4; ++k) c.sum[k] += double(s[i].v[k]) * s[i].count;
            c.w += s[i].count;
        }
        for (auto& c : centres)
            if (c.w > 0)
                for (int k = 0; k < 4; ++k) c.v[k] = float(c.sum[k] / c.w);
    };
    settle();
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < s.size(); ++i) {
            bool opaque = (s[i].rgba & 255) == 255;
            float best = dist2(s[i].v, centres[owner[i]].v);
            for (uint32_t j = 0; j < centres.size(); ++j)
                if (centres[j].opaque == opaque && centres[j].w > 0) {
                    float d = dist2(s[i].v, centres[j].v);
                    if (d < best) best = d, owner[i] = j;
                }
        }
        settle();
    }
    // Each centre as a straight-alpha colour; opaque ones exactly opaque.
    std::vector<uint32_t> colour(centres.size());
    std::vector<float> shown(centres.size() * 4);
    for (size_t j = 0; j < centres.size(); ++j) {
        const Centre& c = centres[j];
        int a = c.opaque ? 255 : std::clamp(int(std::lround(c.v[3])), 1, 254);
        uint32_t rgba = uint32_t(a);
        for (int k = 0; k < 3; ++k)
            rgba |= uint32_t(std::clamp(int(std::lround(c.v[k] * 255 / float(a))), 0, 255)) << (24 - 8 * k);
        colour[j] = rgba;
        Swatch back = swatch(rgba, 0);
        std::copy(back.v, back.v + 4, &shown[j * 4]);
    }
    // The look: how far each pixel moved, in levels of what it shows.
    double pixels = 0, far = 0;
    float worst = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float e = 0;
        for (int k = 0; k < 4; ++k) e = std::max(e, std::fabs(s[i].v[k] - shown[owner[i] * 4 + k]));
        pixels += s[i].count;
        if (e > 2.0f) far += s[i].count;
        worst = std::max(worst, e);
    }
    const Fit fit = far <= pixels * 0.002 && worst <= 24 ? Fit::Close : far <= pixels * 0.35 ? Fit::Gradients : Fit::Far;

    // Entries used, ordered as an exact palette is: translucent first, commonest first.
    std::vector<std::pair<uint32_t, double>> order;
    for (size_t j = 0; j < centres.size(); ++j)
        if (centres[j].w > 0) order.push_back({uint32_t(j), centres[j].w});
    std::sort(order.begin(), order.end(), [&](auto& a, auto& b) {
        bool ao = centres[a.first].opaque, bo = centres[b.first].opaque;
        if (ao != bo) return bo;
        if (a.second != b.second) return a.second > b.second;
        return colour[a.first] < colour[b.first];
    });
    std::vector<uint8_t> entry(centres.size());
    q->palette.clear();
    if (clear) q->palette.push_back(0);
    for (auto& [j, w] : order) {
        entry[j] = uint8_t(q->palette.size());
        q->palette.push_back(colour[j]);
    }
    q->index.clear();
    if (clear) q->index[0] = 0;
    for (size_t i = 0; i < s.size(); ++i) q->index[s[i].rgba] = entry[owner[i]];
    return fit;
}

// Floyd-Steinberg error diffusion over serpentine rows, in premultiplied space: each pixel takes
// the nearest entry of its own kind (clear, translucent, opaque) to its colour plus the error
// its neighbours left, so that a gradient the palette cannot follow keeps its average colour
// everywhere instead of breaking into bands. Error never crosses into another kind of pixel.
std::vector<uint8_t> dither(const std::vector<uint32_t>& px, int w, int h, const std::vector<uint32_t>& palette) {
    constexpr float kCarry = 6;  // levels
    std::vector<float> entries;
    std::vector<uint8_t> opaqueEntries, translucentEntries;
    uint8_t clearEntry = 0;
    for (size_t j = 0; j < palette.size(); ++j) {
        Swatch e = swatch(palette[j], 0);
        entries.insert(entries.end(), e.v, e.v + 4);
        uint32_t a = palette[j] & 255;
        if (a == 255) opaqueEntries.push_back(uint8_t(j));
        else if (a > 0) translucentEntries.push_back(uint8_t(j));
        else clearEntry = uint8_t(j);
    }
    auto kind = [](uint32_t c) { return (c & 255) == 255 ? 2 : c == 0 ? 0 : 1; };
    // The nearest entry by the target rounded to whole levels, in a direct-mapped table: a
    // slot holds the last key that fell in it (the answer depends on the key alone).
    constexpr size_t kSlots = 1 << 16;
    std::vector<uint32_t> slotKey(kSlots, 0);
    std::vector<int16_t> slotEntry(kSlots, -1);
    std::vector<uint8_t> out(px.size());
    std::vector<float> err(size_t(w + 2) * 4 * 2, 0.f);  // this row and the next, one pixel of margin each side
    auto at = [&](int row, int x) { return &err[(size_t(row & 1) * (w + 2) + size_t(x + 1)) * 4]; };
    for (int y = 0; y < h; ++y) {
        const bool rtl = y & 1;
        std::fill(err.begin() + long(size_t((y + 1) & 1) * (w + 2) * 4), err.begin() + long(size_t(((y + 1) & 1) + 1) * (w + 2) * 4), 0.f);
        for (int i = 0; i < w; ++i) {
            const int x = rtl ? w - 1 - i : i, dir = rtl ? -1 : 1;
            const uint32_t c = px[size_t(y) * w + x];
            const int k = kind(c);
            if (k == 0) {
                out[size_t(y) * w + x] = clearEntry;
                continue;
            }
            Swatch sw = swatch(c, 0);
            float* e = at(y, x);
            float t[4];
            // The carried error is bounded, so no pixel strays far from its own colour (no odd
            // dots where the palette has nothing near).
            for (int ch = 0; ch < 4; ++ch) t[ch] = sw.v[ch] + std::clamp(e[ch], -kCarry, kCarry);
            t[3] = k == 2 ? 255.f : std::clamp(t[3], 1.f, 254.f);
            for (int ch = 0; ch < 3; ++ch) t[ch] = std::clamp(t[ch], 0.f, t[3]);
            uint32_t key = 0;
            for (int ch = 0; ch < 4; ++ch) key = key << 8 | uint32_t(std::lround(t[ch]));
            const size_t slot = (key * 2654435761u) >> 16;
            uint8_t best;
            if (slotEntry[slot] >= 0 && slotKey[slot] == key) {
                best = uint8_t(slotEntry[slot]);
            } else {
                const auto& pool = k == 2 ? opaqueEntries : translucentEntries;
                float r[4];
                for (int ch = 0; ch < 4; ++ch) r[ch] = float((key >> (24 - 8 * ch)) & 255);
                float bestD = 1e30f;
                best = pool.empty() ? clearEntry : pool[0];
                for (uint8_t j : pool) {
                    float d = dist2(r, &entries[size_t(j) * 4]);
                    if (d < bestD) bestD = d, best = j;
                }
                slotKey[slot] = key;
                slotEntry[slot] = best;
            }
            out[size_t(y) * w + x] = best;
            float q[4];
            for (int ch = 0; ch < 4; ++ch) q[ch] = t[ch] - entries[size_t(best) * 4 + ch];
            auto spread = [&](int row, int xx, float f) {
                if (xx < 0 || xx >= w || row >= h || kind(px[size_t(row) * w + xx]) != k) return;
                float* n = at(row, xx);
                for (int ch = 0; ch < 4; ++ch) n[ch] += q[ch] * f;
            };
            spread(y, x + dir, 7.f / 16);
            spread(y + 1, x - dir, 3.f / 16);
            spread(y + 1, x, 5.f / 16);
            spread(y + 1, x + dir, 1.f / 16);
        }
    }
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

    std::unordered_map<uint32_t, uint32_t> counts;
    for (uint32_t c : px) ++counts[c];
    Quantised q;
    std::vector<uint8_t> dithered;
    PngForm form = PngForm::Palette;
    if (counts.size() <= 256) {
        // Exact: translucent entries first (the transparency chunk then stops early), the
        // commonest first within each group; ties by colour, never by the hash map's order.
        std::vector<std::pair<uint32_t, uint32_t>> colours(counts.begin(), counts.end());
        std::sort(colours.begin(), colours.end(), [](auto& a, auto& b) {
            bool ao = (a.first & 255) == 255, bo = (b.first & 255) == 255;
            if (ao != bo) return bo;
            if (a.second != b.second) return a.second > b.second;
            return a.first < b.first;
        });
        for (size_t i = 0; i < colours.size(); ++i) {
            q.index[colours[i].first] = uint8_t(i);
            q.palette.push_back(colours[i].first);
        }
    } else if (Fit fit = quantise(counts, &q); fit == Fit::Close) {
        form = PngForm::Quantised;
    } else if (fit == Fit::Gradients) {
        form = PngForm::Dithered;
        dithered = dither(px, w, h, q.palette);
    } else {
        form = opaque ? PngForm::Rgb : PngForm::Rgba;
    }
    if (formOut) *formOut = form;

    std::vector<uint8_t> ihdr, raw, idat;
    put32(ihdr, uint32_t(w));
    put32(ihdr, uint32_t(h));
    std::vector<uint8_t> plte, trns;
    size_t rowBytes = 0;
    int bpp = 1;
    uint8_t depth = 8, colourType = 6;
    bool indexed = form == PngForm::Palette || form == PngForm::Quantised || form == PngForm::Dithered;
    if (indexed) {
        size_t lastTranslucent = 0;
        for (size_t i = 0; i < q.palette.size(); ++i) {
            uint32_t c = q.palette[i];
            plte.insert(plte.end(), {uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8)});
            if ((c & 255) != 255) lastTranslucent = i + 1;
        }
        for (size_t i = 0; i < lastTranslucent; ++i) trns.push_back(uint8_t(q.palette[i] & 255));
        size_t used = q.palette.size();
        depth = used <= 2 ? 1 : used <= 4 ? 2 : used <= 16 ? 4 : 8;
        colourType = 3;
        rowBytes = (size_t(w) * depth + 7) / 8;
        raw.assign(rowBytes * size_t(h), 0);
        for (int y = 0; y < h; ++y) {
            uint8_t* row = &raw[size_t(y) * rowBytes];
            for (int x = 0; x < w; ++x) {
                unsigned v = dithered.empty() ? q.index[px[size_t(y) * w + x]] : dithered[size_t(y) * w + x];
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
    idat = deflate(filterRows(raw, rowBytes, h, bpp, !indexed));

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
