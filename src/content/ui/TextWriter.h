#pragma once

#include <string>

#include "platform/core/Component.h"

namespace grue {

// Writes what it is handed into the text on its object. A localized text's listener is bound to
// it rather than to the text itself, so a copy of the widget (a button placed from a template)
// writes its own text.
class TextWriter : public Cloneable<TextWriter> {
public:
    void Write(const std::string& value);
};

}  // namespace grue
