/*
 * Converts between GIF bytes in memory and pictures, with giflib reading and writing through
 * callbacks instead of files. Decoding draws the frames in order onto one shared canvas, stores a
 * copy after each, then applies that frame's disposal, so a stored picture depends on those before
 * it. Encoding writes a fixed sequence: screen and palette, loop block, then a control block and
 * pixel rows for each frame. Playback time is mapped to a frame by walking the stored durations.
 */
#include "platform/render/GifAnimation.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace grue {
namespace {

// Viewers show frames with no delay (or 1/100 s) at a tenth of a second; so does the game.
constexpr int kShortestDelayCentiseconds = 2;
constexpr float kDefaultFrameSeconds = 0.1f;

// A cursor over bytes it does not own: they must outlive the decoding.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

// Near the end of the data fewer bytes than asked for are copied, and the returned count tells
// giflib so; at the end it is 0.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int length) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(length), reader->bytes.size() - reader->position);
    std::memcpy(out, reader->bytes.data() + reader->position, n);
    reader->position += n;
    return static_cast<int>(n);
}

// giflib takes a count other than `length` as a failed write.
int WriteToMemory(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

[[noreturn]] void Fail(const char* what, int error) {
    // Null for a code giflib does not know, and a std::string must not be built from null.
    const char* reason = GifErrorString(error);
    throw std::runtime_error(std::string(what) + ": " + (reason ? reason : "unknown error"));
}

// Closing also frees the saved images and colour maps, so pointers to them hold only while the
// owning unique_ptr lives, and a throw midway leaks nothing.
struct DecoderCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Clears a rectangle of the canvas to transparent, clipped to the canvas.
void ClearRect(Image& canvas, const GifImageDesc& d) {
    for (int y = std::max(0, d.Top); y < std::min(canvas.height(), d.Top + d.Height); ++y) {
        for (int x = std::max(0, d.Left); x < std::min(canvas.width(), d.Left + d.Width); ++x) {
            canvas.Set(x, y, {0, 0, 0, 0});
        }
    }
}

// Skipped pixels keep what the canvas already shows. With no transparent colour `transparent` is
// -1, which no raster byte (0 to 255) can equal.
void DrawFrame(Image& canvas, const SavedImage& frame, const ColorMapObject* map, int transparent) {
    const GifImageDesc& d = frame.ImageDesc;
    for (int y = 0; y < d.Height; ++y) {
        int cy = d.Top + y;
        if (cy < 0 || cy >= canvas.height()) continue;
        for (int x = 0; x < d.Width; ++x) {
            int cx = d.Left + x;
            if (cx < 0 || cx >= canvas.width()) continue;
            int index = frame.RasterBits[static_cast<std::size_t>(y) * d.Width + x];
            if (index == transparent || index >= map->ColorCount) continue;
            const GifColorType& c = map->Colors[index];
            canvas.Set(cx, cy, {c.Red, c.Green, c.Blue, 255});
        }
    }
}

}  // namespace

GifAnimation GifAnimation::Decode(std::span<const std::uint8_t> bytes) {
    MemoryReader reader{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, DecoderCloser> gif(DGifOpen(&reader, &ReadFromMemory, &error));
    if (!gif) Fail("GIF cannot be opened", error);
    if (DGifSlurp(gif.get()) != GIF_OK) Fail("GIF cannot be decoded", gif->Error);
    if (gif->ImageCount < 1) throw std::runtime_error("GIF holds no frame");

    GifAnimation animation;
    animation.width_ = gif->SWidth;
    animation.height_ = gif->SHeight;
    Image canvas(gif->SWidth, gif->SHeight, {0, 0, 0, 0});
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& frame = gif->SavedImages[i];
        // A frame without a control block keeps these values: no transparency, no disposal and a
        // delay of 0, which becomes 0.1 s below.
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif.get(), i, &gcb);
        // A frame's own colour map wins over the shared one.
        const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        if (!map) throw std::runtime_error("GIF frame has no colour map");

        // Must be taken before the frame is drawn, since this disposal mode brings back the canvas
        // as it was. Other modes skip the copy.
        Image before = gcb.DisposalMode == DISPOSE_PREVIOUS ? canvas : Image();
        DrawFrame(canvas, frame, map, gcb.TransparentColor);
        // A delay of 1 becomes 0.1 s, while 5 stays 0.05 s.
        float seconds =
            gcb.DelayTime < kShortestDelayCentiseconds ? kDefaultFrameSeconds : gcb.DelayTime / 100.0f;
        // Stored before the disposal, which changes only what the next frame is drawn onto.
        animation.frames_.push_back({std::make_shared<const Image>(canvas), seconds});
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) ClearRect(canvas, frame.ImageDesc);
        if (gcb.DisposalMode == DISPOSE_PREVIOUS) canvas = std::move(before);
    }
    return animation;
}

std::vector<std::uint8_t> GifAnimation::Encode(int width, int height, const std::vector<glm::u8vec3>& palette,
                                               const std::vector<IndexedFrame>& frames) {
    if (palette.empty() || palette.size() > 256)
        throw std::invalid_argument("GIF palette needs 1 to 256 colours");
    // giflib wants a power-of-two colour count.
    std::vector<GifColorType> colours(std::size_t{1}
                                      << std::max(1, GifBitSize(static_cast<int>(palette.size()))));
    // Entries past the palette stay zero: 5 colours get a map of 8, the last three unused.
    for (std::size_t i = 0; i < palette.size(); ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(static_cast<int>(colours.size()), colours.data()), &GifFreeMapObject);

    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, &WriteToMemory, &error);
    if (!gif) Fail("GIF cannot be started", error);
    // The encoder handle is a plain pointer, so each failure has to close it before throwing. The
    // error code is read first because closing frees `gif`.
    auto check = [&](int result) {
        if (result == GIF_OK) return;
        int code = gif->Error;
        EGifCloseFile(gif, &error);
        Fail("GIF cannot be written", code);
    };
    // Has to come before the screen descriptor, which writes the version into the header.
    EGifSetGifVersion(gif, true);
    check(EGifPutScreenDesc(gif, width, height, 8, 0, map.get()));
    // The application block that makes viewers loop forever.
    static const char kLoopName[] = "NETSCAPE2.0";
    static const std::uint8_t kLoopForever[] = {1, 0, 0};
    // Leader, blocks and trailer form one extension and must stay in this order.
    check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(gif, 11, kLoopName));
    check(EGifPutExtensionBlock(gif, 3, kLoopForever));
    check(EGifPutExtensionTrailer(gif));

    // EGifPutLine takes a writable row and may mask its pixels in place, so it gets a copy and the
    // caller's frame stays untouched.
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    for (const IndexedFrame& frame : frames) {
        // Checked before the frame is written, as the row copies below read width × height
        // indices.
        if (frame.indices.size() != static_cast<std::size_t>(width) * height) {
            EGifCloseFile(gif, &error);
            throw std::invalid_argument("GIF frame size differs from the canvas");
        }
        GraphicsControlBlock gcb{frame.clearAfter ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT, false,
                                 frame.delayCentiseconds, frame.transparentIndex};
        GifByteType extension[4];
        std::size_t length = EGifGCBToExtension(&gcb, extension);
        // A control block applies to the image that follows it, so it goes first.
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension));
        // No colour map of its own: the frame uses the screen's palette.
        check(EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr));
        for (int y = 0; y < height; ++y) {
            std::memcpy(row.data(), &frame.indices[static_cast<std::size_t>(y) * width], row.size());
            check(EGifPutLine(gif, row.data(), width));
        }
    }
    // Closing writes the end of the stream, so `out` is complete only after this succeeds.
    if (EGifCloseFile(gif, &error) != GIF_OK) Fail("GIF cannot be finished", error);
    return out;
}

float GifAnimation::loopDuration() const {
    float total = 0.0f;
    for (const Frame& f : frames_) total += f.duration;
    return total;
}

std::size_t GifAnimation::FrameAt(double seconds) const {
    double loop = loopDuration();
    if (frames_.size() < 2 || loop <= 0.0) return 0;
    double t = std::fmod(std::max(0.0, seconds), loop);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        t -= frames_[i].duration;
        if (t < 0.0) return i;
    }
    // Reached only through rounding: the loop length is summed in float, the subtraction runs in
    // double.
    return frames_.size() - 1;
}

}  // namespace grue
