#include "cashout/survey/EmojiSelection.h"

#include "moc_EmojiSelection.cpp"
