/*
 * Each override writes its text to the console at its own level and calls no listeners.
 */
#include "framework/channels/LogChannels.h"

#include "engine/core/Console.h"

void LogChannelDebug::Raise(const QString& text) {
  Console::Log(text);
}

void LogChannelWarning::Raise(const QString& text) {
  Console::Warning(text);
}

void LogChannelError::Raise(const QString& text) {
  Console::Error(text);
}

#include "moc_LogChannels.cpp"
