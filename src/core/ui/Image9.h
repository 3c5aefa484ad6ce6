// A nine-slice picture: its centre stretches to any content size while its corners keep theirs.
#pragma once

#include "core/ui/Picture.h"

namespace moonharbor {

class Image9 : public Picture {
public:
    explicit Image9(const SkinPtr& skin);

    void clear() override;

private:
    void show(const StateSkin& record) override;
    void showNothing() override;

    Vec2 offset_;  // of the record shown
};

}  // namespace moonharbor
