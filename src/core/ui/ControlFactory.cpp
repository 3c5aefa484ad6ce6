#include "core/ui/ControlFactory.h"

#include "core/ui/CheckBox.h"
#include "core/ui/Controls.h"
#include "core/ui/DragBar.h"
#include "core/ui/FocusList.h"

namespace moonharbor {

namespace {

template <class T>
DisplayObjectPtr build(const SkinPtr& skin) {
    return make<T>(skin);
}

struct ControlType {
    std::string_view name;
    DisplayObjectPtr (*build)(const SkinPtr&);
};

constexpr ControlType kTypes[] = {
    {"Image", build<Image>},
    {"Image9", build<Image9>},
    {"Label", build<Label>},
    {"LabelAtlas", build<LabelAtlas>},
    {"Button", build<Button>},
    {"RadioButton", build<RadioButton>},
    {"RadioButtonGroup", build<RadioButtonGroup>},
    {"Progress", build<Progress>},
    {"ScrollView", build<ScrollView>},
    {"List", build<List>},
    {"PageView", build<PageView>},
    {"FocusList", build<FocusList>},
    {"CheckBox", build<CheckBox>},
    {"DragBar", build<DragBar>},
};

}  // namespace

DisplayObjectPtr buildControl(const SkinPtr& skin) {
    for (const auto& type : kTypes) {
        if (type.name == skin->type) return type.build(skin);
    }
    return build<Control>(skin);
}

}  // namespace moonharbor
