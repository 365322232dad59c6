/*
 * Reports a raise without listeners as a console error naming the channel.
 */
#include "framework/channels/EventChannel.h"

#include "engine/core/Console.h"

void EventChannel::ReportNoListeners() const {
  Console::Error(objectName() + " has no listeners", this);
}

#include "moc_EventChannel.cpp"
