/*
 * Builds a GIF in a memory buffer through giflib. The constructor writes the header and loop
 * block, each AddFrame appends one complete frame with its own palette, and Finish closes the file
 * and moves the bytes out. All state sits in Impl, whose `failed` flag is never cleared once set,
 * so after an error or a Finish later calls are refused.
 */
#include "engine/codec/GifEncoder.h"

#include <algorithm>
#include <cstring>

#include <gif_lib.h>

#include "engine/Log.h"
#include "engine/codec/ColorQuantizer.h"

namespace vz {

namespace {

// Giflib's output callback: appends to the ByteBuffer given to EGifOpen. Returning the full length
// tells giflib that the write succeeded.
int WriteToBuffer(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<ByteBuffer*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// GIF colour tables hold a power of two entries, at least two.
int TableBits(size_t entries) {
    // 2 entries need 1 bit, 5 entries need 3 bits (a table of 8), and 256 entries need 8.
    int bits = 1;
    while ((size_t(1) << bits) < entries) ++bits;
    return bits;
}

}  // namespace

// Giflib holds the address of `bytes` while the file is open, so this struct must stay in one
// place; the encoder keeps it on the heap.
struct GifEncoder::Impl {
    int width = 0;
    int height = 0;
    int loopCount = 0;
    ByteBuffer bytes;
    GifFileType* gif = nullptr;
    int frames = 0;
    bool failed = false;

    ~Impl() { Close(); }

    // Closing also writes the GIF trailer into `bytes`, so the file is complete only afterwards.
    // The handle is cleared whatever the result, which makes the destructor's call after Finish a
    // no-op.
    bool Close() {
        if (gif == nullptr) return true;
        int error = 0;
        bool ok = EGifCloseFile(gif, &error) == GIF_OK;
        gif = nullptr;
        if (!ok) Log::Error("GifEncoder: cannot finish file: {}", GifErrorString(error));
        return ok;
    }

    // Marks the encoder unusable and returns false, so that callers can return its result
    // directly.
    bool Fail(const char* step) {
        Log::Error("GifEncoder: {} failed: {}", step, GifErrorString(gif != nullptr ? gif->Error : 0));
        failed = true;
        return false;
    }

    bool Start() {
        int error = 0;
        gif = EGifOpen(&bytes, WriteToBuffer, &error);
        if (gif == nullptr) {
            Log::Error("GifEncoder: cannot start file: {}", GifErrorString(error));
            failed = true;
            return false;
        }
        // The version must be set before the screen descriptor, because giflib writes the file
        // signature together with it.
        EGifSetGifVersion(gif, true);
        if (EGifPutScreenDesc(gif, width, height, 8, 0, nullptr) != GIF_OK) return Fail("screen descriptor");
        if (loopCount >= 0) {
            int loops = std::min(loopCount, 0xFFFF);
            // The count is written low byte first after the sub-block id 1: 300 becomes {1, 44,
            // 1}. Counts above 65535 were cut to fit the two bytes.
            const GifByteType loop[3] = {1, GifByteType(loops & 0xFF), GifByteType(loops >> 8)};
            if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
                EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") != GIF_OK ||
                EGifPutExtensionBlock(gif, 3, loop) != GIF_OK || EGifPutExtensionTrailer(gif) != GIF_OK) {
                return Fail("loop block");
            }
        }
        return true;
    }
};

GifEncoder::GifEncoder(int width, int height, int loopCount) : impl_(std::make_unique<Impl>()) {
    impl_->width = width;
    impl_->height = height;
    impl_->loopCount = loopCount;
    // GIF stores width and height in 16 bits each.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) {
        Log::Error("GifEncoder: invalid size {}x{}", width, height);
        impl_->failed = true;
        return;
    }
    // The result needs no check here, because Start records a failure in `failed` and AddFrame and
    // Finish test that.
    impl_->Start();
}

GifEncoder::~GifEncoder() = default;

bool GifEncoder::AddFrame(std::span<const Color32> pixels, int delayCentiseconds) {
    Impl& s = *impl_;
    if (s.failed) {
        Log::Error("GifEncoder: encoder is not usable");
        return false;
    }
    size_t area = size_t(s.width) * size_t(s.height);
    if (pixels.size() != area) {
        Log::Error("GifEncoder: frame has {} pixels, expected {}", pixels.size(), area);
        s.failed = true;
        return false;
    }

    // Just the pixels that will be visible shape the palette, so colours under transparent pixels
    // take no entries.
    std::vector<Color32> opaque;
    opaque.reserve(area);
    for (Color32 c : pixels) {
        if (c.a >= 128) opaque.push_back(c);
    }
    bool hasTransparency = opaque.size() != area;
    // One index is kept back for transparency when the frame needs it.
    int maxColors = hasTransparency ? 255 : 256;
    ColorQuantizer quantizer(ColorQuantizer::BuildPalette(opaque, maxColors));
    const std::vector<Color32>& palette = quantizer.palette();
    // The transparent index sits right after the real colours: with 200 colours it is 200, entries
    // is 201, and the table is padded with black to 256. Nearest therefore cannot return it for a
    // visible pixel.
    int transparentIndex = hasTransparency ? static_cast<int>(palette.size()) : NO_TRANSPARENT_COLOR;
    size_t entries = palette.size() + (hasTransparency ? 1 : 0);

    int bits = TableBits(std::max<size_t>(entries, 2));
    std::vector<GifColorType> colours(size_t(1) << bits, GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    if (map == nullptr) return s.Fail("colour table");

    GraphicsControlBlock control{};
    // A frame with holes must not show the previous frame through them.
    control.DisposalMode = hasTransparency ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    // The delay field is 16 bits wide; negative delays become 0.
    control.DelayTime = std::clamp(delayCentiseconds, 0, 0xFFFF);
    control.TransparentColor = transparentIndex;
    GifByteType controlBytes[4];
    size_t controlLength = EGifGCBToExtension(&control, controlBytes);

    // The control extension must come directly before the image it applies to. EGifPutImageDesc
    // makes its own copy of the map, so the map is freed right after, before the result is tested.
    bool ok = EGifPutExtension(s.gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(controlLength), controlBytes) ==
                  GIF_OK &&
              EGifPutImageDesc(s.gif, 0, 0, s.width, s.height, false, map) == GIF_OK;
    GifFreeMapObject(map);
    if (!ok) return s.Fail("frame header");

    std::vector<GifPixelType> row(static_cast<size_t>(s.width));
    for (int y = 0; y < s.height; ++y) {
        const Color32* source = pixels.data() + size_t(y) * size_t(s.width);
        for (int x = 0; x < s.width; ++x) {
            Color32 c = source[x];
            row[size_t(x)] = c.a >= 128 ? quantizer.Nearest(c) : static_cast<GifPixelType>(transparentIndex);
        }
        if (EGifPutLine(s.gif, row.data(), s.width) != GIF_OK) return s.Fail("frame pixels");
    }
    ++s.frames;
    return true;
}

std::optional<ByteBuffer> GifEncoder::Finish() {
    Impl& s = *impl_;
    if (s.failed || s.gif == nullptr) {
        Log::Error("GifEncoder: encoder is not usable");
        return std::nullopt;
    }
    if (s.frames == 0) {
        Log::Error("GifEncoder: no frames to write");
        s.failed = true;
        return std::nullopt;
    }
    // Set before closing, so a later AddFrame stops at this flag and does not use the closed
    // handle.
    s.failed = true;  // spent either way
    if (!s.Close()) return std::nullopt;
    return std::move(s.bytes);
}

// A bad size shows up as a failure of the first AddFrame, and an animation without frames as a
// failure of Finish; both give nullopt.
std::optional<ByteBuffer> GifEncoder::Encode(const GifAnimation& animation) {
    GifEncoder encoder(animation.width, animation.height, animation.loopCount);
    for (const GifFrame& frame : animation.frames) {
        if (!encoder.AddFrame(frame.pixels, frame.delayCentiseconds)) return std::nullopt;
    }
    return encoder.Finish();
}

}  // namespace vz
