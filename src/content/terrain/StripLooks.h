#pragma once

#include <map>
#include <memory>
#include <utility>

#include "content/terrain/ThemeLook.h"
#include "platform/render/Mesh.h"

namespace grue {

class SceneObject;

// Dresses the templates of one theme with their looks: children that only draw (no colliders,
// no tags), so the rows and what travels on them play exactly as before. Each model's mesh is
// built once and shared by every template and copy that shows it, so they draw in batches.
class StripLooks {
public:
    explicit StripLooks(ThemeLook look);

    void DressSafeFloor(SceneObject& row) const;
    // Vehicles drive a marked road; the tank stands on rough, unmarked ground.
    void DressDangerFloor(SceneObject& row, bool road) const;
    void DressRiver(SceneObject& row) const;
    void DressLog(SceneObject& log, int length) const;
    void DressVehicle(SceneObject& vehicle, VehicleStyle style, int length, const glm::vec4& paint) const;
    // Ground past both ends of the strip, so the view never looks off its edge.
    std::shared_ptr<SceneObject> MakeBackdrop() const;
    // The theme's light for the play scene: its ambient colours and a soft tinted fill light.
    std::shared_ptr<SceneObject> MakeLight() const;

private:
    void AddFloor(SceneObject& row, const std::shared_ptr<const Mesh>& mesh) const;
    void AddObstacleLooks(SceneObject& row) const;
    const std::shared_ptr<const Mesh>& ObstacleMesh(ObstacleStyle style, int variant) const;

    ThemeLook look_;
    std::shared_ptr<const Mesh> ground_;
    std::shared_ptr<const Mesh> road_;
    std::shared_ptr<const Mesh> track_;
    std::shared_ptr<const Mesh> water_;
    std::map<std::pair<ObstacleStyle, int>, std::shared_ptr<const Mesh>> obstacles_;  // by style and variant
};

// Looks shared by every theme.
// `which` is the character's turn on the mark rows.
void DressMarkCharacter(SceneObject& character, int which);

}  // namespace grue
