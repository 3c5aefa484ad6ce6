// A touch layer built from a layout. In multi-touch mode it hears every finger, and raises "multiTouch"
// before it routes each.
// No layout or screen of this client builds a panel yet, so nothing reads `isMultiTouches`, `multiTouches` or
// `multiCount` but their tests. A screen that takes gestures of two fingers, as pinching to zoom, would build
// it in multi-touch mode and read them from its "multiTouch" listener.
#pragma once

#include <map>

#include "core/base/Layer.h"

namespace moonharbor {

class Panel : public Layer {
public:
    explicit Panel(SkinPtr skin, const Sheets& sheets = {}, bool multiTouch = false);

    bool isMultiTouches() const { return isMultiTouches_; }

    /// The latest record of every finger seen so far, by its id.
    const std::map<int, TouchRecord>& multiTouches() const { return multiTouches_; }

    /// The fingers that are down.
    int multiCount() const;

protected:
    void onTouch(TouchRecord record) override;

private:
    bool isMultiTouches_;
    std::map<int, TouchRecord> multiTouches_;
};

}  // namespace moonharbor
