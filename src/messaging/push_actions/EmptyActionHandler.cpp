#include "messaging/push_actions/EmptyActionHandler.h"

#include "moc_EmptyActionHandler.cpp"
