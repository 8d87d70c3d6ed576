#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RawPicture.h"
#include "platform/ui/Text.h"

namespace grue {

// The widgets of one album cell, which the album fills with a picture and its death's record.
class PhotoCell : public Cloneable<PhotoCell> {
public:
    Ref<Text> description;
    Ref<Text> date;
    Ref<Text> deathCount;
    Ref<Text> causeOfDeath;
    Ref<RawPicture> picture;
};

}  // namespace grue
