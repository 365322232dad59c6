#include "devtools/menu/DeveloperMenuOpener.h"

#include "moc_DeveloperMenuOpener.cpp"
