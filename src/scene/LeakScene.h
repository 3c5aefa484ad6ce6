// The developer scene "leak". It is empty, so that the memory still in use is what the screens left behind:
// a tap on the left logs that, a tap on the right goes back to the login scene.
#pragma once

#include "core/base/Scene.h"

namespace moonharbor {

class LeakScene : public Scene {
public:
    LeakScene();

    void init() override;

private:
    void onRelease(const TouchRecord& touch);
};

}  // namespace moonharbor
