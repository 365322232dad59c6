/*
 * Writes the platform's name into its label, if there is one.
 */
#include "cashout/Platform.h"

void Platform::SetPlatformName(const QString& text) {
  if (platformName) platformName->setProperty("text", text);
}

#include "moc_Platform.cpp"
