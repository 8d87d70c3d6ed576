#pragma once

#include "state/GameEnums.h"
#include "state/PlayerSkinTemplates.h"

namespace grue {

// The gallery's view of one kind: its templates in catalogue order, and how many are owned.
// Any other kind is "WTF!?".
const PlayerSkinTemplates::TemplateList& TemplatesOf(GrueType type);
int OwnedCountOf(GrueType type);

}  // namespace grue
