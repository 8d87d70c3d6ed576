#include "content/terrain/ThemePostEffects.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/PostProcessing.h"

namespace grue {
namespace {

struct ThemeGrade {
    const char* theme;
    PostProcessProfile profile;
};

// tint, saturation, contrast, vignette
// clang-format off
const ThemeGrade kGrades[] = {
    // A warm spring afternoon: a touch more colour.
    {"Meadow", {{1.03f, 1.01f, 0.95f}, 1.12f, 1.05f, 0.28f}},
    // Hot and bleached: golden and contrasty.
    {"Desert", {{1.06f, 0.99f, 0.88f}, 1.04f, 1.1f, 0.34f}},
    // Cold and clear: bluer, softer colour.
    {"Snow", {{0.94f, 0.99f, 1.07f}, 0.9f, 1.04f, 0.24f}},
};
// clang-format on

}  // namespace

std::shared_ptr<SceneObject> MakeThemePostEffect(std::string_view theme) {
    auto object = SceneObject::Create(std::string(theme) + "PostEffect");
    auto* volume = object->AddComponent<PostProcessVolume>();
    for (const ThemeGrade& grade : kGrades) {
        if (theme == grade.theme) volume->profile = grade.profile;
    }
    return object;
}

}  // namespace grue
