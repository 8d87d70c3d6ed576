#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace grue {

class SceneObject;

// The catalogue of every skin the game ships, as templates grouped by kind in display order.
class PlayerSkinTemplates : public Cloneable<PlayerSkinTemplates> {
public:
    static constexpr const char* kNormalFolder = "Template/Player/Normal";
    static constexpr const char* kSeasonFolder = "Template/Player/Season";
    static constexpr const char* kSpecialFolder = "Template/Player/Special";

    using TemplateList = std::vector<std::shared_ptr<SceneObject>>;
    TemplateList playerSkinTemplates;
    TemplateList playerNormalSkinTemplates;
    TemplateList playerSeasonSkinTemplates;
    TemplateList playerSpecialSkinTemplates;

    static inline PlayerSkinTemplates* Instance = nullptr;

    // Built once by the first catalogue; later scenes' copies remove themselves.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace grue
