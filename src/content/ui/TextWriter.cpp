/*
 * Looks the text up at each write; with none there, nothing happens.
 */
#include "content/ui/TextWriter.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace grue {

void TextWriter::Write(const std::string& value) {
    if (auto* text = GetComponent<Text>()) text->SetText(value);
}

}  // namespace grue
