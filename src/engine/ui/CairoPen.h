#pragma once

#include <cairo.h>

#include <memory>

#include "engine/ui/Bitmap.h"

using CairoPen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A Cairo context that draws straight into the bitmap, which must outlive it.
inline CairoPen PenOn(Bitmap& bitmap) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
        bitmap.width * static_cast<int>(sizeof(std::uint32_t)));
    CairoPen pen(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return pen;
}
