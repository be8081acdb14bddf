// librsvg draws the document onto a cairo image surface; its premultiplied BGRA words are
// turned into straight RGBA bytes.
#include "Render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace mg::assets::art {

namespace {

// GLib's message, without the line break librsvg's parser leaves at its end.
std::string message(const GError* err, const char* otherwise) {
    // GLib may report failure without setting an error, so `otherwise` stands in and the caller
    // gets a non-empty reason, which is how failure is told from success.
    std::string m = err && err->message ? err->message : otherwise;
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    return m;
}

}  // namespace

std::string renderSvg(const std::string& svg, int width, int height, Pixels* out) {
    if (width <= 0 || height <= 0) return "empty size";
    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
    if (!handle) {
        std::string why = message(err, "unreadable SVG");
        if (err) g_error_free(err);
        return why;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    // The viewport scales the drawing into width x height whatever size the SVG itself declares.
    gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
    std::string why;
    if (!ok) why = message(err, "librsvg could not draw it");
    if (err) g_error_free(err);
    cairo_destroy(cr);
    // Cairo may hold back drawing; flushing is required before the surface's memory is read
    // directly.
    cairo_surface_flush(surface);
    if (why.empty()) {
        out->width = width;
        out->height = height;
        // Zeroed first, so the pixels skipped below for alpha 0 are transparent black and never
        // divide by zero.
        out->rgba.assign(size_t(width) * height * 4, 0);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Rows may be padded, so they are stepped by cairo's stride and not by width * 4.
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
            for (int x = 0; x < width; ++x) {
                uint32_t p = row[x];
                uint32_t a = p >> 24;
                uint8_t* o = &out->rgba[(size_t(y) * width + x) * 4];
                if (a == 0) continue;
                // Undoes the premultiplication, rounded to nearest: colour 64 under alpha 128
                // gives (16320 + 64) / 128 = 128. Premultiplied colour is at most alpha, so the
                // result fits a byte.
                auto un = [a](uint32_t c) { return uint8_t((c * 255 + a / 2) / a); };
                o[0] = un((p >> 16) & 255);
                o[1] = un((p >> 8) & 255);
                o[2] = un(p & 255);
                o[3] = uint8_t(a);
            }
        }
    }
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return why;
}

}  // namespace mg::assets::art
