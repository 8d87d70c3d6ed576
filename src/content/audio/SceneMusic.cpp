/*
 * Turns tunes written as text into looping clips, one per scene. A tune holds a tempo, a melody
 * and a bass line with a voice for each, and a drum pattern; these parts are added into one buffer
 * that runs past the loop's end, and the overhang is then folded onto the start. A melody or bass
 * line that misses sixteen beats, or a non-empty drum pattern without 32 steps, throws
 * std::logic_error while the clip is built. Voice and drum gains matter only relative to one
 * another, because the finished mix is scaled to a fixed peak.
 */
#include "content/audio/SceneMusic.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "content/audio/Synth.h"

namespace grue {

using namespace synth;

namespace {

constexpr float kBeats = 16.0f;  // four bars of four beats per loop
constexpr float kPeak = 0.6f;
// Must cover the longest release of a voice, 0.6 s for kMusicBox; a shorter tail would cut a note
// that ends on the last beat, and the cut would be heard at the start of the loop.
constexpr float kTail = 1.0f;  // seconds rendered past the loop for the last notes to ring out

// The decay already runs while a note is held, so long notes fade by themselves; the release is a
// straight fade multiplied on top of it.
struct Instrument {
    Wave wave;
    float gain;
    float attack;   // seconds
    float decay;    // time constant of the fall after the attack
    float release;  // fade after the note's length
};

constexpr Instrument kLead{Wave::Square, 0.35f, 0.005f, 0.25f, 0.05f};
constexpr Instrument kSoftLead{Wave::Triangle, 0.5f, 0.01f, 0.4f, 0.08f};
constexpr Instrument kFlute{Wave::Sine, 0.5f, 0.04f, 0.8f, 0.1f};
constexpr Instrument kMusicBox{Wave::Bell, 0.5f, 0.002f, 0.5f, 0.6f};
constexpr Instrument kBass{Wave::Triangle, 0.6f, 0.01f, 0.6f, 0.05f};
constexpr Instrument kSoftBass{Wave::Sine, 0.5f, 0.03f, 1.0f, 0.2f};

struct Tune {
    const char* name;
    float tempo;  // beats per minute
    const char* melody;
    Instrument lead;
    const char* bass;
    Instrument bassVoice;
    const char* drums;  // one step per half beat: k kick, h hat, - rest
};

// A line is "E5:1 G5:0.5 -:0.5": a note name (or "-" for a rest) and its length in beats.
void AddLine(Samples& out, std::string_view line, float beat, const Instrument& voice) {
    float at = 0.0f;
    while (!line.empty()) {
        std::size_t end = line.find(' ');
        std::string_view token = line.substr(0, end);
        // After the last token `find` gives npos, and npos + 1 wraps to 0, so without this case
        // the same token would be read again for ever.
        line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
        if (token.empty()) continue;
        std::size_t colon = token.find(':');
        // Beats become seconds here: at 130 beats per minute a beat is about 0.46 s, so "E5:0.5"
        // sounds for about 0.23 s.
        float length = std::stof(std::string(token.substr(colon + 1))) * beat;
        std::string_view note = token.substr(0, colon);
        if (note != "-") {
            float frequency = NoteFrequency(note);
            double phase = 0.0;
            Pluck envelope(voice.attack, voice.decay);
            Add(out, at, length + voice.release, [&](float t) {
                phase += frequency / kRate;
                // Full level up to the note's length, then down to zero at the end of the release:
                // with kLead's 0.05 s the factor is 0.5 at 0.025 s past the length.
                float held = t < length ? 1.0f : 1.0f - (t - length) / voice.release;
                return voice.gain * held * envelope.Next() * Oscillate(voice.wave, phase);
            });
        }
        // The release is not counted, so a note's fade overlaps the start of the next one and the
        // beat stays exact.
        at += length;
    }
    // A line shorter or longer than the loop would drift against the others on every repeat.
    if (std::abs(at - kBeats * beat) > 1e-3f) throw std::logic_error("a tune line does not fill four bars");
}

void AddDrums(Samples& out, std::string_view steps, float beat, Noise& noise) {
    if (!steps.empty() && steps.size() != static_cast<std::size_t>(kBeats * 2)) {
        throw std::logic_error("a drum line does not fill four bars");
    }
    float step = beat * 0.5f;
    // One filter and one noise stream serve the whole pattern, so successive hats differ slightly
    // instead of repeating the same samples.
    Filter hatFilter;
    hatFilter.Set(6000.0f);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        float at = step * static_cast<float>(i);
        if (steps[i] == 'k') {
            double phase = 0.0;
            Pluck envelope(0.002f, 0.06f);
            Add(out, at, 0.2f, [&](float t) {
                // The kick's pitch drops from 150 Hz towards 50 Hz and is near 87 Hz after 0.03 s.
                // The phase is summed step by step because the frequency changes with each sample.
                phase += (50.0f + 100.0f * std::exp(-t / 0.03f)) / kRate;
                return 0.7f * envelope.Next() * Oscillate(Wave::Sine, phase);
            });
        } else if (steps[i] == 'h') {
            Pluck envelope(0.001f, 0.015f);
            Add(out, at, 0.06f,
                [&](float) { return 0.15f * envelope.Next() * hatFilter.Process(noise.Next()).high; });
        }
    }
}

const Tune& TuneOf(SceneTune tune) {
    static const Tune kStart{"music_start",
                             100.0f,
                             "E5:1 G5:1 C6:2 B5:1 G5:1 E5:2 F5:1 A5:1 C6:1 A5:1 G5:3 -:1",
                             kSoftLead,
                             "C3:4 E3:4 F3:4 G3:4",
                             kSoftBass,
                             ""};
    static const Tune kPlay{"music_play",
                            130.0f,
                            "C5:0.5 E5:0.5 G5:0.5 E5:0.5 A5:1 G5:1 F5:0.5 A5:0.5 C6:0.5 A5:0.5 G5:2 "
                            "E5:0.5 G5:0.5 C6:1 B5:0.5 G5:0.5 A5:1 G5:0.5 E5:0.5 D5:1 C5:2",
                            kLead,
                            "C3:1 C3:1 G2:1 G2:1 F2:1 F2:1 C3:1 C3:1 A2:1 A2:1 F2:1 F2:1 G2:1 G2:1 C3:2",
                            kBass,
                            "k-h-k-h-k-h-k-h-k-h-k-h-k-h-k-hh"};
    static const Tune kGacha{
        "music_gacha",
        140.0f,
        "A4:0.5 C5:0.5 E5:0.5 A5:0.5 G5:0.5 E5:0.5 C5:1 F4:0.5 A4:0.5 C5:0.5 F5:0.5 E5:1 "
        "C5:1 G4:0.5 B4:0.5 D5:0.5 G5:0.5 F5:0.5 D5:0.5 B4:1 E5:0.5 G#5:0.5 B5:0.5 "
        "E6:0.5 D6:1 B5:1",
        kLead,
        "A2:2 A2:2 F2:2 F2:2 G2:2 G2:2 E2:2 E2:2",
        kBass,
        "khhhkhhhkhhhkhhhkhhhkhhhkhhhkhkh"};
    static const Tune kSkin{"music_skin_gallery",
                            90.0f,
                            "D5:1.5 B4:0.5 G4:1 B4:1 C5:1.5 A4:0.5 F#4:2 G4:1 B4:1 D5:1 G5:1 F#5:1 E5:1 D5:2",
                            kFlute,
                            "G2:4 D3:4 E3:2 C3:2 D3:4",
                            kSoftBass,
                            "--h---h---h---h---h---h---h---h-"};
    static const Tune kPhoto{"music_photo_album",
                             80.0f,
                             "F5:1 A5:1 C6:1 A5:1 Bb5:1 D6:1 C6:2 A5:1 F5:1 G5:1 A5:1 G5:3 -:1",
                             kMusicBox,
                             "F3:4 Bb2:4 F3:4 C3:4",
                             kSoftBass,
                             ""};
    switch (tune) {
        case SceneTune::Start:
            return kStart;
        case SceneTune::Play:
            return kPlay;
        case SceneTune::Gacha:
            return kGacha;
        case SceneTune::SkinGallery:
            return kSkin;
        case SceneTune::PhotoAlbum:
            return kPhoto;
    }
    // Reached only by a value that is none of the enumerators.
    return kStart;
}

}  // namespace

std::shared_ptr<AudioClip> BuildSceneMusic(SceneTune which) {
    const Tune& tune = TuneOf(which);
    float beat = 60.0f / tune.tempo;
    float loop = kBeats * beat;
    // For the start tune a beat is 0.6 s and the loop 9.6 s, so 10.6 s are rendered.
    Samples s(SampleCount(loop + kTail));
    Noise noise(200 + static_cast<std::uint32_t>(which));
    AddLine(s, tune.melody, beat, tune.lead);
    AddLine(s, tune.bass, beat, tune.bassVoice);
    AddDrums(s, tune.drums, beat, noise);
    // Folding comes before the scaling in MakeClip, since the added tail can raise the loudest
    // sample.
    return MakeClip(tune.name, FoldedLoop(std::move(s), loop), kPeak);
}

}  // namespace grue
