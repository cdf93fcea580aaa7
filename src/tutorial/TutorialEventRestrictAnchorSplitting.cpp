#include "tutorial/TutorialEventRestrictAnchorSplitting.h"
