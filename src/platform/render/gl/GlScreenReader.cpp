#include "platform/render/gl/GlScreenReader.h"

#include <algorithm>

namespace grue {
namespace {

// A copy still not reported done this many frames after the read is waited for: a slow driver
// then costs one long frame rather than a picture that never comes.
constexpr std::int64_t kPatienceFrames = 4;
// Copying a full screen into fresh memory costs the frame several milliseconds of page faults;
// in stripes it costs each of a few frames little.
constexpr int kStripes = 8;

std::size_t RowBytes(glm::ivec2 size) {
    return static_cast<std::size_t>(size.x) * 4;
}

}  // namespace

GlScreenReader::~GlScreenReader() {
    Drop();
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void GlScreenReader::Reserve(glm::ivec2 size) {
    if (!reading_) Allocate(size);
}

void GlScreenReader::Start(GLuint framebuffer, glm::ivec2 size, std::int64_t frame) {
    Drop();
    Allocate(size);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    reading_ = true;
    frame_ = frame;
}

std::optional<Image> GlScreenReader::TryTake(std::int64_t frame) {
    if (!reading_ || frame <= frame_) return std::nullopt;
    if (!mapped_) {
        if (frame - frame_ < kPatienceFrames && !CopyDone()) return std::nullopt;
        if (!Map()) return Finish();
    }
    frame_ = frame;
    if (!CopyRows((size_.y + kStripes - 1) / kStripes)) return std::nullopt;
    return Finish();
}

Image GlScreenReader::Take() {
    if (!reading_) return Image();
    if (mapped_ || Map()) CopyRows(size_.y);
    return Finish();
}

bool GlScreenReader::CopyDone() const {
    if (!fence_) return true;
    GLenum state = glClientWaitSync(fence_, GL_SYNC_FLUSH_COMMANDS_BIT, 0);
    return state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED;
}

void GlScreenReader::Allocate(glm::ivec2 size) {
    if (buffer_ && size == size_) return;
    if (!buffer_) glGenBuffers(1, &buffer_);
    size_ = size;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(RowBytes(size) * size.y), nullptr,
                 GL_STREAM_READ);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

// Opens the buffer, which waits for a copy not yet done; false when the GL cannot.
bool GlScreenReader::Map() {
    std::size_t bytes = RowBytes(size_) * size_.y;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
    mapped_ = static_cast<const std::uint8_t*>(
        glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT));
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    rows_.clear();
    if (mapped_) rows_.reserve(bytes);
    return mapped_ != nullptr;
}

bool GlScreenReader::CopyRows(int rows) {
    std::size_t rowBytes = RowBytes(size_);
    auto done = static_cast<int>(rows_.size() / rowBytes);
    for (int y = done; y < std::min(size_.y, done + rows); ++y) {
        const std::uint8_t* row = mapped_ + static_cast<std::size_t>(size_.y - 1 - y) * rowBytes;
        rows_.insert(rows_.end(), row, row + rowBytes);
    }
    return rows_.size() == rowBytes * size_.y;
}

Image GlScreenReader::Finish() {
    Image picture = mapped_ ? Image::FromPixels(size_.x, size_.y, std::move(rows_)) : Image();
    Drop();
    return picture;
}

void GlScreenReader::Drop() {
    if (mapped_) {
        glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    }
    if (fence_) glDeleteSync(fence_);
    mapped_ = nullptr;
    fence_ = nullptr;
    rows_ = {};
    reading_ = false;
}

}  // namespace grue
