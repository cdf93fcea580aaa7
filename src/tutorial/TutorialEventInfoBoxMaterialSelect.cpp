#include "tutorial/TutorialEventInfoBoxMaterialSelect.h"
