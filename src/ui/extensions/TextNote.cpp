#include "ui/extensions/TextNote.h"

#include "moc_TextNote.cpp"
