#include "messaging/chains/DeepLinkEventProcessorConfig.h"

#include "moc_DeepLinkEventProcessorConfig.cpp"
