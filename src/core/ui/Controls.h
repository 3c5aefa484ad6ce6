// The controls that screens commonly look up in their layouts.
#pragma once

#include "core/ui/Button.h"
#include "core/ui/Image.h"
#include "core/ui/Image9.h"
#include "core/ui/Label.h"
#include "core/ui/LabelAtlas.h"
#include "core/ui/List.h"
#include "core/ui/PageView.h"
#include "core/ui/Progress.h"
#include "core/ui/RadioButton.h"
#include "core/ui/RadioButtonGroup.h"
#include "core/ui/ScrollView.h"
