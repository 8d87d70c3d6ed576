#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/HeadlessRenderer.h"
#include "platform/render/Image.h"
#include "support/TestEngine.h"

namespace grue::testing {

// A headless game with a data folder of its own on disk and a small screen, so that captures
// encode quickly. The folder goes with the test.
class ScreenShotFolder {
public:
    static constexpr int kScreenWidth = 108;
    static constexpr int kScreenHeight = 234;

    ScreenShotFolder()
        : data_(std::filesystem::temp_directory_path() / ("grue-shots-" + std::to_string(getpid()))),
          t(1, DateTime::FromCivil(2026, 1, 1, 12, 0, 0), MakeFolder(data_)),
          renderer(t.engine(), {kScreenWidth, kScreenHeight}) {}
    ~ScreenShotFolder() {
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    std::filesystem::path folder() const { return data_ / "Screenshots"; }
    std::filesystem::path File(const std::string& name) const { return folder() / name; }
    void MakePictureFolder() const { std::filesystem::create_directories(folder()); }

    void WritePicture(const std::string& name, glm::u8vec4 colour = {0, 0, 0, 255}) const {
        MakePictureFolder();
        Image(4, 8, colour).WritePng(File(name));
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        MakePictureFolder();
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    // The names in the folder, in text order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder(), ec)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Steps until the condition holds; false when it still does not after some seconds. Encoding
    // and decoding run beside the game, so they take real time, however fast frames go here.
    bool StepUntil(const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            t.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }

private:
    static std::filesystem::path MakeFolder(const std::filesystem::path& path) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }

    std::filesystem::path data_;

public:
    TestEngine t;
    HeadlessRenderer renderer;
};

}  // namespace grue::testing
