/*
 * Turns encoded image bytes into pixels and pixels back into PNG bytes, with SDL_image doing the
 * format work. SDL surfaces run from the top row down while the pixels here start with the bottom
 * row, so DecodeImage and EncodePng both reverse the rows. Encoding writes through a custom SDL
 * stream whose callbacks reach one VectorSink and grow the result vector. Decode failures return
 * false with a reason in error; encode failures are logged and give an empty vector.
 */
#include "engine/render/detail/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/Log.h"

namespace vz::detail {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL stream that appends everything written to a byte vector.
struct VectorSink {
    std::vector<uint8_t>* bytes;
    Sint64 pos = 0;
};

// Writes at the current position, overwriting bytes already there and growing the vector when the
// end is passed. A position moved beyond the end by SinkSeek leaves a gap that resize fills with
// zeros.
size_t SinkWrite(SDL_RWops* rw, const void* ptr, size_t size, size_t num) {
    auto* sink = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    size_t n = size * num;
    auto end = static_cast<size_t>(sink->pos) + n;
    if (sink->bytes->size() < end) sink->bytes->resize(end);
    std::memcpy(sink->bytes->data() + sink->pos, ptr, n);
    sink->pos = static_cast<Sint64>(end);
    // SDL counts whole objects here, not bytes: 3 objects of 4 bytes store 12 bytes and return 3.
    return num;
}

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* sink = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? sink->pos : static_cast<Sint64>(sink->bytes->size());
    Sint64 p = base + offset;
    if (p < 0) return -1;
    sink->pos = p;
    return p;
}

Sint64 SinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<VectorSink*>(rw->hidden.unknown.data1)->bytes->size());
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int SinkClose(SDL_RWops*) { return 0; }

}  // namespace

// Reads the size without decoding: after the 8-byte signature and a 4-byte length, the type must
// be IHDR at byte 12, followed by the width at 16 and the height at 20. On false, w and h keep
// their old values.
bool PngHeaderSize(std::span<const uint8_t> b, uint32_t& w, uint32_t& h) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return false;
    auto be32 = [&](size_t o) {
        return (uint32_t{b[o]} << 24) | (uint32_t{b[o + 1]} << 16) | (uint32_t{b[o + 2]} << 8) | uint32_t{b[o + 3]};
    };
    w = be32(16);
    h = be32(20);
    return true;
}

bool DecodeImage(std::span<const uint8_t> bytes, int maxSide, DecodedImage& out, std::string& error) {
    out = {};
    if (bytes.empty()) {
        error = "no bytes";
        return false;
    }
    // Refuse an oversized picture before the decoder allocates room for it.
    uint32_t declaredW = 0, declaredH = 0;
    // Other formats fail the header test and pass on; their size is checked after decoding.
    if (PngHeaderSize(bytes, declaredW, declaredH) &&
        (declaredW > static_cast<uint32_t>(maxSide) || declaredH > static_cast<uint32_t>(maxSide))) {
        error = "image size " + std::to_string(declaredW) + "x" + std::to_string(declaredH) + " out of range";
        return false;
    }
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "too many bytes";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // The 1 hands the stream to IMG_Load_RW, which closes it on success and on failure.
    SurfacePtr loaded(IMG_Load_RW(rw, 1));
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    if (loaded->w < 1 || loaded->h < 1 || loaded->w > maxSide || loaded->h > maxSide) {
        error = "image size " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) + " out of range";
        return false;
    }
    // RGBA32 means R, G, B, A in memory order on either endianness, so rows can be copied as
    // bytes.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Pitch may exceed width * 4 through row padding, so rows are copied one at a time. With
    // height 3, source row 0 lands in output row 2.
    for (int row = 0; row < out.height; ++row)
        std::memcpy(&out.pixels[static_cast<size_t>(out.height - 1 - row) * out.width], src + row * rgba->pitch,
                    static_cast<size_t>(out.width) * 4);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return true;
}

std::vector<uint8_t> EncodePng(int width, int height, std::span<const Color32> bottomUp, bool withAlpha) {
    std::vector<uint8_t> png;
    if (width < 1 || height < 1 || bottomUp.size() != static_cast<size_t>(width) * height) {
        Log::Error("PNG encode: {} pixels do not make a {}x{} image", bottomUp.size(), width, height);
        return png;
    }
    const int channels = withAlpha ? 4 : 3;
    std::vector<uint8_t> topDown(static_cast<size_t>(width) * height * channels);
    for (int row = 0; row < height; ++row) {
        const Color32* src = &bottomUp[static_cast<size_t>(height - 1 - row) * width];
        uint8_t* dst = &topDown[static_cast<size_t>(row) * width * channels];
        for (int x = 0; x < width; ++x) {
            dst[x * channels + 0] = src[x].r;
            dst[x * channels + 1] = src[x].g;
            dst[x * channels + 2] = src[x].b;
            if (withAlpha) dst[x * channels + 3] = src[x].a;
        }
    }
    // The surface borrows topDown instead of copying it, so topDown is declared first and outlives
    // it.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, channels * 8, width * channels,
                                                          withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
    if (!surface) {
        Log::Error("PNG encode: {}", SDL_GetError());
        return png;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        Log::Error("PNG encode: {}", SDL_GetError());
        return png;
    }
    VectorSink sink{&png};
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    rw->write = SinkWrite;
    rw->read = SinkRead;
    rw->seek = SinkSeek;
    rw->size = SinkSize;
    rw->close = SinkClose;
    // With 0 the stream stays open, and SDL_FreeRW then frees just the SDL_RWops; sink and png are
    // not its to release.
    int rc = IMG_SavePNG_RW(surface.get(), rw, 0);
    SDL_FreeRW(rw);
    if (rc != 0) {
        Log::Error("PNG encode: {}", IMG_GetError());
        png.clear();
    }
    return png;
}

}  // namespace vz::detail
