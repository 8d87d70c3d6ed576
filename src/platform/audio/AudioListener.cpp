/*
 * Holds one master volume for the program and pushes each change to the open device; a card that
 * comes up later reads the value itself.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Globals.h"

namespace grue {
namespace {

float listenerVolume = 1.0f;
// Resetting through SetVolume lets an open device follow too.
const GlobalReset resetVolume([] { AudioListener::SetVolume(1.0f); });

}  // namespace

float AudioListener::volume() {
    return listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = AudioDevice::Current()) device->ApplyListenerVolume();
}

}  // namespace grue
