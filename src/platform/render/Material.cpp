/*
 * Keeps a material's values in three separate lists of name and value, one per type, which the
 * getters and setters reach through a shared linear search. The same name can therefore hold a
 * float and a colour at once.
 */
#include "platform/render/Material.h"

namespace grue {
namespace {

// The pointer leads into the vector itself, so it holds only until a Store adds an entry.
template <class T>
const T* Find(const std::vector<std::pair<std::string, T>>& values, std::string_view name) {
    for (const auto& [key, value] : values) {
        if (key == name) return &value;
    }
    return nullptr;
}

// Overwrites in place, so a name appears once per list. The key is copied because the view may not
// outlive the call.
template <class T>
void Store(std::vector<std::pair<std::string, T>>& values, std::string_view name, T value) {
    for (auto& [key, stored] : values) {
        if (key == name) {
            stored = std::move(value);
            return;
        }
    }
    values.emplace_back(std::string(name), std::move(value));
}

}  // namespace

Material::Material() : Material(glm::vec4(1.0f)) {}

// The main texture gets no entry, so GetTexture returns null for it until one is set.
Material::Material(const glm::vec4& colour) {
    SetColor(kColor, colour);
    SetFloat(kDissolveOffset, 0.0f);
    SetFloat(kAlphaOffset, 1.0f);
    SetFloat(kSmoothness, 0.3f);
    SetColor(kSpecularColor, glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
    SetColor(kEmissionColor, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    SetColor(kDissolveEdgeColor, glm::vec4(1.0f, 0.45f, 0.1f, 1.0f));
}

float Material::GetFloat(std::string_view name) const {
    const float* v = Find(floats_, name);
    return v ? *v : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    Store(floats_, name, value);
}

glm::vec4 Material::GetColor(std::string_view name) const {
    const glm::vec4* v = Find(colours_, name);
    return v ? *v : glm::vec4(0.0f);
}

void Material::SetColor(std::string_view name, const glm::vec4& colour) {
    Store(colours_, name, colour);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto* v = Find(textures_, name);
    return v ? *v : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Store(textures_, name, std::move(texture));
}

}  // namespace grue
