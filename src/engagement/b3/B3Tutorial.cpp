#include "engagement/b3/B3Tutorial.h"

#include "moc_B3Tutorial.cpp"
