/*
 * Turns a layout node into a control through a fixed table of type names and build functions.
 * buildControl compares the node's type with the names in order and calls the function beside the
 * first match. To make another type buildable from layouts, include its header and add a row.
 */
#include "core/ui/ControlFactory.h"

#include "core/ui/CheckBox.h"
#include "core/ui/Controls.h"
#include "core/ui/DragBar.h"
#include "core/ui/FocusList.h"
#include "core/ui/Panel.h"
#include "core/ui/RichText.h"
#include "core/ui/RichText2.h"

namespace moonharbor {

namespace {

template <class T>
DisplayObjectPtr build(const SkinPtr& skin) {
    return make<T>(skin);
}

// Takes the skin only to share the signature that ControlType::build points to; the control gets
// none of the layout's values here.
template <class T>
DisplayObjectPtr buildWithoutSkin(const SkinPtr&) {
    return make<T>();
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
    {"Panel", build<Panel>},
    {"RichText", buildWithoutSkin<RichText>},
    {"RichText2", buildWithoutSkin<RichText2>},
};

}  // namespace

DisplayObjectPtr buildControl(const SkinPtr& skin) {
    for (const auto& type : kTypes) {
        if (type.name == skin->type) return type.build(skin);
    }
    return build<Control>(skin);
}

}  // namespace moonharbor
