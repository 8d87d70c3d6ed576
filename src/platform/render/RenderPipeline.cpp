/*
 * Defines the shared pipeline settings pointer and gives GlobalReset a function that empties it.
 */
#include "platform/render/RenderPipeline.h"

#include "platform/core/Globals.h"

namespace grue {

std::shared_ptr<RenderPipelineAsset> GraphicsSettings::renderPipelineAsset;

namespace {
const GlobalReset resetPipeline([] { GraphicsSettings::renderPipelineAsset = nullptr; });
}  // namespace

}  // namespace grue
