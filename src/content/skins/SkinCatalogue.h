#pragma once

namespace grue {

// Registers the three skin template folders (normal, season, special) with the resources.
void RegisterSkinTemplates();

}  // namespace grue
