/*
 * Reduces an image's colours to a palette of at most 256 and maps colours to palette indices.
 * BuildPalette counts distinct colours, repeatedly splits boxes of them at the pixel median, and
 * averages each box into one entry. Nearest tries an exact match first, then a cache of coarse
 * colour cells that it fills as colours are asked for. Alpha plays no part in matching, and built
 * palettes are fully opaque.
 */
#include "engine/codec/ColorQuantizer.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace vz {

namespace {

uint32_t Key(Color32 c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

struct Entry {
    std::array<uint8_t, 3> rgb;
    uint32_t count;
};

// A half-open run of the entry list. Boxes never overlap, so sorting inside one leaves the others'
// ranges valid.
struct Box {
    size_t begin, end;  // range in the entry list
    uint64_t pixels;
    int widestChannel;
    int range;
};

Box MakeBox(const std::vector<Entry>& entries, size_t begin, size_t end) {
    std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
    uint64_t pixels = 0;
    for (size_t i = begin; i < end; ++i) {
        for (int ch = 0; ch < 3; ++ch) {
            lo[ch] = std::min<int>(lo[ch], entries[i].rgb[ch]);
            hi[ch] = std::max<int>(hi[ch], entries[i].rgb[ch]);
        }
        pixels += entries[i].count;
    }
    // The range starts at -1 so that channel 0 is accepted even when its spread is 0. Equal
    // spreads keep the lower channel.
    Box box{begin, end, pixels, 0, -1};
    for (int ch = 0; ch < 3; ++ch) {
        if (hi[ch] - lo[ch] > box.range) {
            box.range = hi[ch] - lo[ch];
            box.widestChannel = ch;
        }
    }
    return box;
}

}  // namespace

std::vector<Color32> ColorQuantizer::BuildPalette(std::span<const Color32> pixels, int maxColors) {
    maxColors = std::clamp(maxColors, 1, 256);
    std::unordered_map<uint32_t, uint32_t> histogram;
    for (Color32 c : pixels) ++histogram[Key(c)];

    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (auto [key, count] : histogram) {
        entries.push_back({{uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)}, count});
    }
    // Hash order differs between library builds; sorting keeps palettes reproducible.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.rgb < b.rgb; });

    std::vector<Color32> palette;
    // With few enough distinct colours the palette is exact and no averaging happens. No pixels at
    // all gives an empty palette.
    if (entries.size() <= static_cast<size_t>(maxColors)) {
        for (const Entry& e : entries) palette.emplace_back(e.rgb[0], e.rgb[1], e.rgb[2], 255);
        return palette;
    }

    std::vector<Box> boxes{MakeBox(entries, 0, entries.size())};
    while (boxes.size() < static_cast<size_t>(maxColors)) {
        // Split the box whose spread weighs most, so busy regions of colour get more entries.
        size_t pick = boxes.size();
        uint64_t bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // A box with a single colour cannot be divided.
            if (boxes[i].end - boxes[i].begin < 2) continue;
            uint64_t score = boxes[i].pixels * static_cast<uint64_t>(boxes[i].range);
            if (pick == boxes.size() || score > bestScore) {
                pick = i;
                bestScore = score;
            }
        }
        if (pick == boxes.size()) break;
        Box box = boxes[pick];
        int ch = box.widestChannel;
        auto first = entries.begin() + static_cast<std::ptrdiff_t>(box.begin);
        auto last = entries.begin() + static_cast<std::ptrdiff_t>(box.end);
        // Ties on the channel fall back to the whole colour, which gives a total order. Without
        // it, equal values could land on either side of the split depending on the sort
        // implementation.
        std::sort(first, last, [ch](const Entry& a, const Entry& b) {
            return a.rgb[ch] != b.rgb[ch] ? a.rgb[ch] < b.rgb[ch] : a.rgb < b.rgb;
        });
        // Median by pixel count, keeping at least one entry on each side.
        uint64_t half = box.pixels / 2, seen = 0;
        size_t split = box.begin + 1;
        // Stopping before the last entry keeps the right side non-empty. Counts 5, 1, 1, 1 have
        // half = 4 and split after the first entry; counts 1, 1, 1, 5 reach only 3 and split
        // before the last.
        for (size_t i = box.begin; i < box.end - 1; ++i) {
            seen += entries[i].count;
            split = i + 1;
            if (seen >= half) break;
        }
        boxes[pick] = MakeBox(entries, box.begin, split);
        boxes.push_back(MakeBox(entries, split, box.end));
    }

    for (const Box& box : boxes) {
        uint64_t sum[3] = {0, 0, 0};
        for (size_t i = box.begin; i < box.end; ++i) {
            for (int ch = 0; ch < 3; ++ch) sum[ch] += uint64_t(entries[i].rgb[ch]) * entries[i].count;
        }
        // Adding half the divisor rounds to nearest: one pixel of 3 and one of 4 give (7 + 1) / 2
        // = 4. The divisor is never 0, because each box holds at least one counted colour.
        auto mean = [&](int ch) { return static_cast<uint8_t>((sum[ch] + box.pixels / 2) / box.pixels); };
        palette.emplace_back(mean(0), mean(1), mean(2), 255);
    }
    return palette;
}

ColorQuantizer::ColorQuantizer(std::vector<Color32> palette) : palette_(std::move(palette)) {
    exactKeys_.reserve(palette_.size());
    // Packs the 24-bit colour above an 8-bit index, so the palette must not exceed 256 entries.
    // Sorting then groups equal colours with the lowest index first.
    for (size_t i = 0; i < palette_.size(); ++i) exactKeys_.push_back(Key(palette_[i]) << 8 | uint32_t(i));
    std::sort(exactKeys_.begin(), exactKeys_.end());
}

uint8_t ColorQuantizer::Nearest(Color32 c) {
    if (palette_.empty()) return 0;
    uint32_t key = Key(c);
    // Searching with index bits 0 lands on the first entry of that colour. Colour (1, 2, 3) at
    // index 5 is stored as 0x01020305 and sought from 0x01020300.
    auto exact = std::lower_bound(exactKeys_.begin(), exactKeys_.end(), key << 8);
    if (exact != exactKeys_.end() && (*exact >> 8) == key) return static_cast<uint8_t>(*exact & 0xFF);
    // -1 means not yet computed, which is why the cells are wider than the 8-bit index they hold.
    if (cellCache_.empty()) cellCache_.assign(32 * 32 * 32, -1);
    // Five bits per channel: red 200 to 207 all fall in step 25, whose centre is 204. The exact
    // lookup has to come first, or a palette colour could be answered with its cell's neighbour.
    size_t cell = size_t(c.r >> 3) << 10 | size_t(c.g >> 3) << 5 | size_t(c.b >> 3);
    if (cellCache_[cell] >= 0) return static_cast<uint8_t>(cellCache_[cell]);
    // The cell's centre stands for every colour in it.
    int r = (c.r & 0xF8) | 4, g = (c.g & 0xF8) | 4, b = (c.b & 0xF8) | 4;
    int best = 0;
    // Larger than any possible distance, as three channels give at most 3 * 255 * 255 = 195075.
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < palette_.size(); ++i) {
        int dr = palette_[i].r - r, dg = palette_[i].g - g, db = palette_[i].b - b;
        int d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index when distances tie.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    cellCache_[cell] = static_cast<int16_t>(best);
    return static_cast<uint8_t>(best);
}

}  // namespace vz
