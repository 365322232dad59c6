#include "messaging/push_actions/OpenNotificationCenterFromPushHandler.h"

#include "moc_OpenNotificationCenterFromPushHandler.cpp"
