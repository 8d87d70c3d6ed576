#include "content/skins/SkinCatalogue.h"

#include "content/terrain/TerrainThemes.h"
#include "content/audio/GameSounds.h"
#include "content/player/GrueEffects.h"
#include "content/player/PlayerTuning.h"
#include "content/skins/SkinLooks.h"
#include "platform/core/Globals.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "player/PlayerModel.h"
#include "state/PlayerSkinTemplates.h"

namespace grue {
namespace {

// The three skin folders share one set of themes, built once until the next global reset (the
// strip changes its templates at run time, so a test must not inherit another's).
std::vector<std::shared_ptr<TerrainPattern>>& ThemeCache() {
    static std::vector<std::shared_ptr<TerrainPattern>> themes;
    return themes;
}
const GlobalReset resetThemes([] { ThemeCache().clear(); });

const std::vector<std::shared_ptr<TerrainPattern>>& SharedThemes() {
    if (ThemeCache().empty()) ThemeCache() = AllTerrainPatterns();
    return ThemeCache();
}

// Grue Ridadazuv thresholds of the special Grues, in unlock order.
constexpr int kUnlockGrueCoins[] = {3, 6, 10, 15, 21, 28, 36};

GrueType KindOf(PlayerSkin skin) {
    int value = static_cast<int>(skin);
    return value >= 200 ? GrueType::Special : value >= 100 ? GrueType::Season : GrueType::Normal;
}

// A Grue whose figure wears an aura also sheds sparks of its colours.
void AddAura(SceneObject& model, const GrueRecipe& recipe) {
    for (const GruePart& part : recipe.parts) {
        if (part.kind != PartKind::Aura) continue;
        MakeAuraEffect(part.a, part.b.a > 0.0f ? part.b : part.a)->SetParent(&model, false);
        return;
    }
}

std::shared_ptr<SceneObject> MakeSkin(PlayerSkin skin, int indexInKind, std::shared_ptr<TerrainPattern> theme) {
    std::string code(ToString(skin));
    auto root = SceneObject::Create(code);
    auto* model = root->AddComponent<PlayerModel>();
    model->name = "skin_name_" + code;
    model->message = "skin_message_" + code;
    model->deathMessage = "death_" + code;
    // A placeholder picture until the gallery's skin pictures are drawn; the name identifies it.
    model->skinImage.name = "skin_image_" + code;
    model->grueType = KindOf(skin);
    // Within a kind the catalogue follows the skin codes' values.
    model->sortPriority = static_cast<int>(skin);
    model->terrainPattern = std::move(theme);
    if (model->grueType == GrueType::Season) model->gachaMonth = indexInKind + 1;
    if (model->grueType == GrueType::Special) model->unlockGrueCoins = kUnlockGrueCoins[indexInKind];
    model->moveAudio1 = GameSounds().hop;
    // Every Grue cries out the same way: the first cry for blasts and crashes, the second when run over.
    model->deathAudio1 = DeathSound(CauseOfDeath::Accident);
    model->deathAudio2 = DeathSound(CauseOfDeath::Flattened);
    AddHopBody(*root);
    // The voxel figure stands on its pivot; the hop body's origin is its centre, half a unit up.
    auto look = MakeSkinLook(skin);
    look->localPosition = glm::vec3(0.0f, -0.5f, 0.0f);
    look->SetParent(root.get(), false);
    AddAura(*root, SkinRecipe(skin));
    return root;
}

PlayerSkinTemplates::TemplateList BuildKind(GrueType kind) {
    PlayerSkinTemplates::TemplateList list;
    std::vector<PlayerSkin> skins;
    for (const auto& member : EnumMembers<PlayerSkin>()) {
        if (KindOf(member.value) == kind) skins.push_back(member.value);
    }
    std::sort(skins.begin(), skins.end(), [](PlayerSkin a, PlayerSkin b) { return a < b; });
    // Skins take the terrain themes in turn.
    const auto& themes = SharedThemes();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        list.push_back(MakeSkin(skins[i], static_cast<int>(i), themes[i % themes.size()]));
    }
    return list;
}

}  // namespace

void RegisterSkinTemplates() {
    Resources::RegisterFolder(PlayerSkinTemplates::kNormalFolder, [] { return BuildKind(GrueType::Normal); });
    Resources::RegisterFolder(PlayerSkinTemplates::kSeasonFolder, [] { return BuildKind(GrueType::Season); });
    Resources::RegisterFolder(PlayerSkinTemplates::kSpecialFolder, [] { return BuildKind(GrueType::Special); });
}

}  // namespace grue
