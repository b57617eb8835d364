// The two material records that live for the whole run.
#include "settings/DesignAttributes.h"

DesignAttributes CurrentDesignAttributes;
DesignAttributes SavedDesignAttributes;
