// The engine's services for one run of the game, each declared after those it needs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/base/LogRate.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/skeleton/ArmatureCache.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace moonharbor::engine {

struct EngineSetup {
    std::string resourceRoot;  // the directory that holds "res/"
    std::string writablePath;
    Size frameSize;  // pixels
    std::uint64_t seed = 0;
    WallClock::Source wallClock;
    AudioOutput audioOutput = AudioOutput::None;
};

class Engine {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();

private:
    Files files_;
    Random random_;
    WallClock wallClock_;
    LogRate logRate_{[this] { return wallClock_.seconds(); }};  // before all that may log
    Scheduler scheduler_;
    Font font_;  // before the audio device, whose driver may bury the news of a missing font
    Audio audio_;
    TextureCache textures_;
    SpriteFrameCache spriteFrames_;
    ArmatureCache armatures_;
    GlyphAtlas glyphs_;
    Director director_;
    KeyValueStore store_{files_.getWritablePath()};
    Http http_;
};

}  // namespace moonharbor::engine
