#pragma once

// Everything that a view function builds with. docs/screens.md shows how.
#include "ui/common/kit/Buttons.h"
#include "ui/common/kit/Containers.h"
#include "ui/common/kit/Indicators.h"
#include "ui/common/kit/Inputs.h"
#include "ui/common/kit/Screens.h"
#include "ui/common/kit/Tabs.h"
#include "ui/common/kit/Texts.h"
