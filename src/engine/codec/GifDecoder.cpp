/*
 * Decodes a whole GIF from memory by walking its records in file order with giflib. Extension
 * records fill a frame control block and the loop count, and an image record draws its rows onto
 * one canvas that lives across frames. The finished canvas is copied out as a frame, then disposal
 * prepares it for the next image, so the order draw, copy, dispose matters. An error returns
 * nullopt and discards frames already decoded, except when the input simply runs out after at
 * least one frame.
 */
#include "engine/codec/GifDecoder.h"

#include <algorithm>
#include <cstring>

#include <gif_lib.h>

#include "engine/Log.h"

namespace vz {

namespace {

struct InputCursor {
    ByteView bytes;
    size_t offset = 0;
};

// Called by giflib whenever it needs bytes; UserData is the cursor handed to DGifOpen. At the end
// of the input it copies fewer bytes than asked and returns that count, which giflib reports as a
// read error. A negative length counts as zero.
int ReadFromBuffer(GifFileType* gif, GifByteType* out, int length) {
    auto* cursor = static_cast<InputCursor*>(gif->UserData);
    size_t count = std::min(static_cast<size_t>(std::max(length, 0)), cursor->bytes.size() - cursor->offset);
    if (count > 0) std::memcpy(out, cursor->bytes.data() + cursor->offset, count);
    cursor->offset += count;
    return static_cast<int>(count);
}

// Closes the giflib handle on every way out of Decode, including the early error returns.
struct GifHandle {
    GifFileType* gif = nullptr;
    ~GifHandle() {
        if (gif != nullptr) {
            int error = 0;
            DGifCloseFile(gif, &error);
        }
    }
};

std::optional<GifAnimation> Fail(const char* what, int error) {
    Log::Error("GifDecoder: {}: {}", what, error != 0 ? GifErrorString(error) : "invalid data");
    return std::nullopt;
}

// Rows of an interlaced image arrive in four passes.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(static_cast<size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    // With height 10 the passes give rows 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. A pass
    // whose start lies beyond a small image adds nothing.
    static constexpr int kStart[4] = {0, 4, 2, 1};
    static constexpr int kStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
    }
    return order;
}

}  // namespace

std::optional<GifAnimation> GifDecoder::Decode(ByteView bytes, const Limits& limits) {
    InputCursor cursor{bytes, 0};
    int error = 0;
    GifHandle handle;
    handle.gif = DGifOpen(&cursor, ReadFromBuffer, &error);
    if (handle.gif == nullptr) return Fail("not a readable GIF", error);
    GifFileType* gif = handle.gif;

    GifAnimation animation;
    animation.width = gif->SWidth;
    animation.height = gif->SHeight;
    // Stays -1 unless a loop block is found, which keeps "no loop block" apart from 0, "repeat
    // forever".
    animation.loopCount = -1;
    if (animation.width <= 0 || animation.height <= 0 ||
        int64_t(animation.width) * animation.height > limits.maxCanvasPixels) {
        Log::Error("GifDecoder: canvas {}x{} is out of bounds", animation.width, animation.height);
        return std::nullopt;
    }
    const size_t area = size_t(animation.width) * size_t(animation.height);
    const size_t frameBytes = area * sizeof(Color32);

    // Starts fully transparent and carries over from frame to frame, since a GIF image may cover
    // just part of the canvas.
    std::vector<Color32> canvas(area, Color32(0, 0, 0, 0));
    std::vector<Color32> saved;
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    bool pendingLoopBlock = false;
    std::vector<GifPixelType> line;

    while (true) {
        GifRecordType record;
        if (DGifGetRecordType(gif, &record) != GIF_OK) {
            // Running out of input is forgiven once a frame is complete. A bad record with bytes
            // still unread is treated as damage.
            if (!animation.frames.empty() && cursor.offset >= bytes.size()) {
                Log::Warning("GifDecoder: file ends without a trailer after {} frames", animation.frames.size());
                break;
            }
            return Fail("damaged record", gif->Error);
        }
        if (record == TERMINATE_RECORD_TYPE) break;

        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) != GIF_OK) return Fail("damaged extension", gif->Error);
            bool first = true;
            while (block != nullptr) {
                // Each block starts with its own length byte.
                int length = block[0];
                const GifByteType* data = block + 1;
                // The control block comes before the image it describes, so it is kept in
                // `control` until that image has been drawn.
                if (code == GRAPHICS_EXT_FUNC_CODE && first) {
                    if (DGifExtensionToGCB(static_cast<size_t>(length), data, &control) != GIF_OK) {
                        return Fail("damaged frame control", gif->Error);
                    }
                } else if (code == APPLICATION_EXT_FUNC_CODE && first) {
                    // The identifier fills the first block and the loop count comes in a later
                    // block of the same extension, so the match has to be remembered between
                    // blocks.
                    pendingLoopBlock = length == 11 && (std::memcmp(data, "NETSCAPE2.0", 11) == 0 ||
                                                        std::memcmp(data, "ANIMEXTS1.0", 11) == 0);
                } else if (code == APPLICATION_EXT_FUNC_CODE && pendingLoopBlock && length >= 3 && data[0] == 1) {
                    // The count is stored low byte first: bytes 44 and 1 give 44 + 256 = 300.
                    animation.loopCount = data[1] | data[2] << 8;
                    pendingLoopBlock = false;
                }
                first = false;
                if (DGifGetExtensionNext(gif, &block) != GIF_OK) return Fail("damaged extension", gif->Error);
            }
            pendingLoopBlock = false;
            continue;
        }

        if (record != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif) != GIF_OK) return Fail("damaged frame header", gif->Error);
        const GifImageDesc& desc = gif->Image;
        if (desc.Width <= 0 || desc.Height <= 0 ||
            int64_t(desc.Width) * desc.Height > limits.maxCanvasPixels) {
            Log::Error("GifDecoder: frame {}x{} is out of bounds", desc.Width, desc.Height);
            return std::nullopt;
        }
        // Checked before decoding, so the coming frame is counted as well. Each frame stores a
        // full canvas, however small its image is.
        if (static_cast<int>(animation.frames.size()) >= limits.maxFrames ||
            (animation.frames.size() + 1) * frameBytes > limits.maxTotalBytes) {
            Log::Error("GifDecoder: more frames than the limit allows");
            return std::nullopt;
        }
        // A frame's own colour table takes precedence over the one shared by the file.
        const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
        if (map == nullptr) {
            Log::Error("GifDecoder: frame has no colour table");
            return std::nullopt;
        }

        // The copy must be taken before drawing, because the rows below overwrite the pixels that
        // disposal has to bring back.
        if (control.DisposalMode == DISPOSE_PREVIOUS) saved = canvas;
        line.resize(static_cast<size_t>(desc.Width));
        for (int row : RowOrder(desc.Height, desc.Interlace)) {
            // Each row is read even if it falls outside the canvas: the pixels are one compressed
            // stream, and skipping a read would shift the rows after it.
            if (DGifGetLine(gif, line.data(), desc.Width) != GIF_OK) return Fail("damaged frame pixels", gif->Error);
            int y = desc.Top + row;
            if (y < 0 || y >= animation.height) continue;  // rows outside the canvas are dropped
            for (int x = 0; x < desc.Width; ++x) {
                int cx = desc.Left + x;
                if (cx < 0 || cx >= animation.width) continue;
                int index = line[size_t(x)];
                // Transparent pixels, and indexes beyond the colour table, leave what the canvas
                // already shows.
                if (index == control.TransparentColor || index >= map->ColorCount) continue;
                const GifColorType& c = map->Colors[index];
                canvas[size_t(y) * size_t(animation.width) + size_t(cx)] = Color32(c.Red, c.Green, c.Blue, 255);
            }
        }
        // Stored before disposal, which changes just the background for the next frame and not
        // this picture.
        animation.frames.push_back({canvas, control.DelayTime});

        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            // The image rectangle is clipped to the canvas: on a canvas 100 wide, an image at Left
            // 90 with Width 20 clears columns 90 to 99.
            for (int y = std::max(desc.Top, 0); y < std::min(desc.Top + desc.Height, animation.height); ++y) {
                for (int x = std::max(desc.Left, 0); x < std::min(desc.Left + desc.Width, animation.width); ++x) {
                    canvas[size_t(y) * size_t(animation.width) + size_t(x)] = Color32(0, 0, 0, 0);
                }
            }
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = saved;
        }
        // A control block applies to the next frame only.
        control = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }

    if (animation.frames.empty()) {
        Log::Error("GifDecoder: file holds no frames");
        return std::nullopt;
    }
    return animation;
}

}  // namespace vz
